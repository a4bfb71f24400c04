/*
 * Computes a throw by chaining two table reads: the first yields an intermediate value s, which
 * then serves as row key of the second, next to the blade angle. ThrowAt runs the chain for one
 * angle, SearchAngle runs it for falling angles until the throw fits. The ThrowStages argument
 * supplies tables, grids and status codes, so the same code serves differing throws. Errors and
 * statuses other than kVarFound end the chain at once.
 */
#include "design/variable/de11_throw.h"

#include <optional>

#include "design/variable/de11_tables.h"
#include "design/variable/variable_status.h"

namespace mur5::variable {

float DesignDtz(const ProjectState& s) {
  // The subtraction runs in double and is rounded to float once: 289 K against 22 °C gives 289 −
  // 295 = −6.
  return static_cast<float>(static_cast<double>(s.Supply_TemperatureK) -
                            (static_cast<double>(s.Room_Temperature) + 273));
}

platform::Result<int> ThrowStageOne(const ThrowStages& stages, const ProjectState& s,
                                    const StageOneKeys& keys, const lookup::TableSource& tables,
                                    float& value, lookup::Band& band) {
  auto status =
      ReadTwoKeys(tables, stages.base, De11TableName(s.VarDiffuser_SizeIndex, stages.stageOneKind),
                  keys.rows, keys.rowKey, keys.fields, keys.fieldKey, value);
  if (!status || *status != kVarFound) return status;
  int outside = kVarFound;
  std::optional<lookup::Band> found =
      BandOrStatus(stages.sGrid, value, stages.sOutside, stages.sOutside, outside);
  // At this point `value` already holds s, while `band` is still untouched.
  if (!found) return outside;
  band = *found;
  return kVarFound;
}

platform::Result<int> ThrowStageTwo(const ThrowStages& stages, const ProjectState& s,
                                    const lookup::Band& sBand, float sValue, float angle,
                                    const lookup::TableSource& tables, float& h) {
  int status = kVarFound;
  std::optional<lookup::Band> angleBand =
      BandOrStatus(stages.angleGrid, angle, stages.angleOutside, stages.angleOutside, status);
  if (!angleBand) return status;
  return ReadTwoKeys(tables, stages.base,
                     De11TableName(s.VarDiffuser_SizeIndex, stages.stageTwoKind), sBand, sValue,
                     *angleBand, angle, h);
}

platform::Result<int> ThrowAt(const ThrowStages& stages, const ProjectState& s,
                              const std::optional<StageOneKeys>& keys, int status, float angle,
                              const lookup::TableSource& tables, float& h1) {
  // Only the status matters here; the band is dropped and ThrowStageTwo finds it again.
  BandOrStatus(stages.angleGrid, angle, stages.angleOutside, stages.angleOutside, status);
  if (status != kVarFound) return status;
  float sValue = 0, h = 0;
  lookup::Band sBand;
  // `keys` is dereferenced unchecked: a caller that passes kVarFound must also pass filled keys.
  auto read = ThrowStageOne(stages, s, *keys, tables, sValue, sBand);
  if (!read || *read != kVarFound) return read;
  read = ThrowStageTwo(stages, s, sBand, sValue, angle, tables, h);
  if (!read || *read != kVarFound) return read;
  h1 = h;
  return kVarFound;
}

platform::Result<int> SearchAngle(const ThrowStages& stages, const ProjectState& s,
                                  const StageOneKeys& keys, float first, float last,
                                  const lookup::TableSource& tables, AngleSearch& result) {
  float sValue = 0;
  lookup::Band sBand;
  // s does not depend on the blade angle, so stage 1 is read once for the whole search.
  auto status = ThrowStageOne(stages, s, keys, tables, sValue, sBand);
  if (!status || *status != kVarFound) return status;
  const auto limit = static_cast<float>(static_cast<double>(s.VarDiffuser_MountHeight) -
                                        s.Room_OccupiedZoneHeight);
  result.found = false;
  // If `first` lies below `last`, no angle is tried and `angle` and `h` keep the caller's values.
  for (float a = first; a >= last; a -= 1) {
    float h = 0;
    status = ThrowStageTwo(stages, s, sBand, sValue, a, tables, h);
    if (!status || *status != kVarFound) return status;
    // Stored before the comparison, so that an unsuccessful search still reports the last angle
    // tried.
    result.angle = a;
    result.h = h;
    // With H1 = 1.43 m and a throw of 1 + 0.05 (a − 30°), 39° gives 1.45 m and 38° gives 1.40 m,
    // so the search stops at 38°.
    if (limit >= h) {
      result.found = true;
      break;
    }
  }
  return kVarFound;
}

}  // namespace mur5::variable
