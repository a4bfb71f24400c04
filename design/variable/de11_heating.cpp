/*
 * Looks up the heating throw of a diffuser for a given blade angle, or searches for the angle that
 * gives an allowed throw. The three entry points check the size first, since the outlet velocity
 * and the tables depend on it, then place dtz and veff in their bands through HeatingKeys. The
 * fixed-angle call hands these bands to ThrowAt, and the two searches hand them to SearchAngle.
 * One status variable is passed through the checks, so their order decides which failure the
 * caller sees.
 */
#include "design/variable/de11_heating.h"

#include <optional>

#include "design/variable/de11_tables.h"
#include "design/variable/de11_throw.h"
#include "design/variable/variable_status.h"

namespace mur5::variable {
namespace {

constexpr double kDtzGrid[] = {0, 5, 10, 15};
constexpr double kVelocityGrid[] = {1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0};
constexpr double kStageOneGrid[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr double kAngleGrid[] = {45, 50, 60, 70, 90};
// Both limits are the ends of kAngleGrid, so a whole degree between them has a band.
constexpr float kHighestAngle = 90;
constexpr float kLowestAngle = 45;

constexpr ThrowStages kHeating = {
    "UB11h", 3, 4, kStageOneGrid, kHeatStageOneOutside, kAngleGrid, kHeatAngleOutside};

// The bands of dtz and veff, or the status: kHeatDtzOutside, then `velocityBelow` /
// `velocityAbove` over it.
std::optional<StageOneKeys> HeatingKeys(const ProjectState& s, float dtz, int velocityBelow,
                                        int velocityAbove, int& status) {
  StageOneKeys keys;
  keys.rowKey = dtz;
  keys.fieldKey = De11OutletVelocity(s);
  std::optional<lookup::Band> dtzBand =
      BandOrStatus(kDtzGrid, dtz, kHeatDtzOutside, kHeatDtzOutside, status);
  std::optional<lookup::Band> velocityBand =
      BandOrStatus(kVelocityGrid, keys.fieldKey, velocityBelow, velocityAbove, status);
  // Tested only after both look-ups, so that veff can overwrite the status of dtz: 16 K with 1.4
  // m/s gives kHeatVelocityLow.
  if (!dtzBand || !velocityBand) return std::nullopt;
  keys.rows = *dtzBand;
  keys.fields = *velocityBand;
  return keys;
}

}  // namespace

platform::Result<int> Diffuser_Heating(const ProjectState& s, float angle, float& h1,
                                       const lookup::TableSource& tables) {
  if (!IsDe11Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  std::optional<StageOneKeys> keys =
      HeatingKeys(s, DesignDtz(s), kHeatVelocityLow, kHeatVelocityHigh, status);
  // Empty keys are passed on, not returned early, because an angle outside its grid still has to
  // replace their status.
  return ThrowAt(kHeating, s, keys, status, angle, tables, h1);
}

platform::Result<int> Diffuser_Heating_Auto(const ProjectState& s, float& angle, float& h1,
                                            const lookup::TableSource& tables) {
  if (!IsDe11Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  std::optional<StageOneKeys> keys =
      HeatingKeys(s, DesignDtz(s), kHeatVelocityLow, kHeatVelocityHigh, status);
  if (status != kVarFound) return status;
  AngleSearch search;
  auto read = SearchAngle(kHeating, s, *keys, kHighestAngle, kLowestAngle, tables, search);
  if (!read || *read != kVarFound) return read;
  // Not even 45° keeps the jet out of the occupied zone: 45° is still the answer shown.
  angle = search.angle;
  h1 = search.h;
  return search.found ? kVarFound : kHeatNoAngle;
}

platform::Result<int> Diffuser_Heating_Fdtz(const ProjectState& s, float dtz, float& angle,
                                            float& h1, const lookup::TableSource& tables) {
  if (!IsDe11Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  // Both sides share kHeatVelocityLow because kHeatVelocityHigh is 3, which here means
  // kHeatFdtzNoAngle.
  std::optional<StageOneKeys> keys =
      HeatingKeys(s, dtz, kHeatVelocityLow, kHeatVelocityLow, status);
  if (status != kVarFound) return status;
  AngleSearch search;
  auto read = SearchAngle(kHeating, s, *keys, kHighestAngle, kLowestAngle, tables, search);
  if (!read || *read != kVarFound) return read;
  // Returns before the outputs are assigned, unlike Diffuser_Heating_Auto.
  if (!search.found) return kHeatFdtzNoAngle;
  angle = search.angle;
  h1 = search.h;
  return kVarFound;
}

}  // namespace mur5::variable
