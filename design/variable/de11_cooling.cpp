/*
 * Each public function checks the size, turns the design into two stage 1 keys (−dtz and allowed
 * over outlet velocity), and bands them on the grids below. CoolingKeys does this for all of them
 * and must run first, because the bands exist only while the status is still kVarFound. The keys
 * then go with kCooling into the shared throw or angle search code, except that the ceiling
 * variant does its own stage 2 read. Refusals come back as int statuses, while a table that cannot
 * be opened comes back as an error.
 */
#include "design/variable/de11_cooling.h"

#include <array>
#include <optional>

#include "design/lookup/table_lookup.h"
#include "design/variable/de11_tables.h"
#include "design/variable/de11_throw.h"
#include "design/variable/variable_status.h"

namespace mur5::variable {
namespace {

// dtz is keyed by −dtz: the rows 0, −2, −5, −10, −15 K become an ascending grid whose
// half-open bands are the bands −2 < dtz ≤ 0 … of the table, with the same weights.
constexpr double kDtzGrid[] = {0, 2, 5, 10, 15};
// The steps are uneven at the top, so a weight depends on its own band's width: q = 0.149 gives
// (0.149 − 0.12) / 0.03 = 0.967.
constexpr double kRatioGrid[] = {0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.12, 0.15};
constexpr double kStageOneGrid[] = {1, 1.5, 2, 2.5, 3,  3.5, 4,  4.5, 5, 6,
                                    7, 8,   9, 10,  12, 15,  20, 25,  30};
constexpr double kAngleGrid[] = {30, 35, 40, 45, 50};
// The search limits equal the ends of kAngleGrid, so no angle tried between them falls outside the
// stage 2 fields.
constexpr float kHighestAngle = 50;
constexpr float kLowestAngle = 30;
constexpr double kCeilingEffect = 1.417;

constexpr ThrowStages kCooling = {
    "UB11c", 1, 2, kStageOneGrid, kCoolStageOneOutside, kAngleGrid, kCoolAngleOutside};

// The bands of dtz and q, or the status: kCoolDtzOutside, then `ratioBelow` / `ratioAbove`
// over it.
std::optional<StageOneKeys> CoolingKeys(const ProjectState& s, float dtz, int ratioBelow,
                                        int ratioAbove, int& status) {
  StageOneKeys keys;
  keys.rowKey = -dtz;
  // One status serves both sides: a supply 0.5 K warmer than the room gives the key −0.5, below
  // the grid. A failure does not return yet, so that the ratio check can still overwrite it.
  std::optional<lookup::Band> dtzBand =
      BandOrStatus(kDtzGrid, keys.rowKey, kCoolDtzOutside, kCoolDtzOutside, status);
  const float veff = De11OutletVelocity(s);
  std::optional<lookup::Band> ratioBand;
  // Guards the division.
  if (veff > 0) {
    keys.fieldKey = static_cast<float>(static_cast<double>(s.Room_AllowedVelocity) / veff);
    ratioBand = BandOrStatus(kRatioGrid, keys.fieldKey, ratioBelow, ratioAbove, status);
  } else {
    status = ratioAbove;  // no outlet velocity: far too low
  }
  if (!dtzBand || !ratioBand) return std::nullopt;
  keys.rows = *dtzBand;
  keys.fields = *ratioBand;
  return keys;
}

// The search of the two searching variants, once the keys are in their bands.
platform::Result<int> SearchCoolingAngle(const ProjectState& s, const StageOneKeys& keys,
                                         const lookup::TableSource& tables, float& angle,
                                         float& h1) {
  AngleSearch search;
  auto status = SearchAngle(kCooling, s, keys, kHighestAngle, kLowestAngle, tables, search);
  if (!status || *status != kVarFound) return status;
  if (!search.found) return kCoolNoAngle;
  angle = search.angle;
  h1 = search.h;
  return kVarFound;
}

}  // namespace

platform::Result<int> Diffuser_Cooling(const ProjectState& s, float angle, float& h1,
                                       const lookup::TableSource& tables) {
  if (!IsDe11Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  std::optional<StageOneKeys> keys =
      CoolingKeys(s, DesignDtz(s), kCoolRatioLow, kCoolRatioHigh, status);
  // Missing keys are passed on with their status instead of returning here, so the angle is still
  // checked: dtz −20 K, q 0.02 and 55° end as kCoolAngleOutside.
  return ThrowAt(kCooling, s, keys, status, angle, tables, h1);
}

platform::Result<int> Diffuser_Cooling_Ceileff(const ProjectState& s, float& h1,
                                               const lookup::TableSource& tables) {
  if (!IsDe11Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  std::optional<StageOneKeys> keys =
      CoolingKeys(s, DesignDtz(s), kCoolRatioLow, kCoolRatioLow, status);
  // Must precede the dereference of keys, which is empty after a failed check.
  if (status != kVarFound) return status;
  float sValue = 0;
  lookup::Band sBand;
  auto read = ThrowStageOne(kCooling, s, *keys, tables, sValue, sBand);
  if (!read || *read != kVarFound) return read;
  // The 30° field alone, interpolated in s and multiplied in one expression.
  lookup::TableLookup table(tables, kCooling.base,
                            De11TableName(s.VarDiffuser_SizeIndex, kCooling.stageTwoKind));
  if (auto opened = table.Open(); !opened) return std::unexpected(opened.error());
  const std::array<int, 1> field = {0};
  std::array<float, 1> g0{}, g1{};
  const bool found = lookup::ReadBand(table, sBand, field, g0, g1, lookup::EmptyCells::ReadZero);
  // Closed before the result is tested, so both outcomes release the table.
  table.Close();
  if (!found) return kVarNoData;
  // With s = 6.5 between the rows 6 and 7 holding 1.4 and 1.5, the weight is 0.5 and h1 = 1.45 ·
  // 1.417 = 2.055. The arithmetic stays in double and is rounded to float once.
  h1 = static_cast<float>((g0[0] + (static_cast<double>(g1[0]) - g0[0]) *
                                       (static_cast<double>(sValue) - sBand.lo) / sBand.width) *
                          kCeilingEffect);
  return kVarFound;
}

platform::Result<int> Diffuser_Cooling_Auto(const ProjectState& s, float& angle, float& h1,
                                            const lookup::TableSource& tables) {
  if (!IsDe11Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  std::optional<StageOneKeys> keys =
      CoolingKeys(s, DesignDtz(s), kCoolRatioLow, kCoolRatioHigh, status);
  if (status != kVarFound) return status;
  return SearchCoolingAngle(s, *keys, tables, angle, h1);
}

platform::Result<int> Diffuser_Cooling_Fdtz(const ProjectState& s, float dtz, float& angle,
                                            float& h1, const lookup::TableSource& tables) {
  if (!IsDe11Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  // With kCoolRatioLow passed for both sides, a design without outlet velocity also reports that
  // status here, whereas Diffuser_Cooling_Auto reports kCoolRatioHigh.
  std::optional<StageOneKeys> keys = CoolingKeys(s, dtz, kCoolRatioLow, kCoolRatioLow, status);
  if (status != kVarFound) return status;
  return SearchCoolingAngle(s, *keys, tables, angle, h1);
}

}  // namespace mur5::variable
