/*
 * Works out how far the warm jet of the VA-8 reaches, at the set blade angle or at one found by
 * search. Both entries check the size, find the table bands of V and dT once and hand them to a
 * shared interpolation that reads the tables of two neighbouring angles. A key outside its range
 * comes back as a status in the result's value, a table that cannot be read as the result's error.
 */
#include "design/variable/va8_heating.h"

#include <array>
#include <optional>

#include "design/lookup/band.h"
#include "design/variable/de11_tables.h"
#include "design/variable/de11_throw.h"
#include "design/variable/va8_tables.h"
#include "design/variable/variable_status.h"

namespace mur5::variable::va8 {
namespace {

constexpr std::array<double, 4> kDtGrid = {0, 5, 10, 15};
constexpr std::array<double, 4> kAngleGrid = {45, 60, 75, 90};

struct HeatingKeys {
  lookup::Band flow;
  lookup::Band dt;
  float dtValue = 0;
};

// The bands of V and dT, or the status of the later one that fails.
std::optional<HeatingKeys> FlowAndDt(const ProjectState& s, int& status) {
  const float dt = DesignDtz(s);
  std::optional<lookup::Band> flow =
      BandOrStatus(ThrowFlows(s.VarDiffuser_SizeIndex), s.VarDiffuser_FlowPerDiffuser,
                   kHeatingFlowOutside, kHeatingFlowOutside, status);
  // Looked up even after V has failed: returning earlier would report V's status instead of dT's.
  std::optional<lookup::Band> dtBand =
      BandOrStatus(kDtGrid, dt, kHeatingDtOutside, kHeatingDtOutside, status);
  if (!flow || !dtBand) return std::nullopt;
  return HeatingKeys{*flow, *dtBand, dt};
}

platform::Result<int> ReadAngleTable(const ProjectState& s, const HeatingKeys& keys, int kind,
                                     const lookup::TableSource& tables, float& h) {
  auto read = ReadVa8Cells(tables, "HM8h1", Va8TableName(s.VarDiffuser_SizeIndex, kind), keys.flow,
                           s.VarDiffuser_FlowPerDiffuser, keys.dt, keys.dtValue,
                           lookup::EmptyCells::ReadZero, h);
  if (!read) return std::unexpected(read.error());
  return *read ? kVarFound : kVarNoData;
}

// h1(a) between the tables of the angles around a (inside 45 … 90°).
platform::Result<int> ThrowAtAngle(const ProjectState& s, const HeatingKeys& keys,
                                   const lookup::Band& angle, float a,
                                   const lookup::TableSource& tables, float& h1) {
  float low = 0, high = 0;
  // The row of the angle band picks the kind: a = 70 lies in row 1 (60 … 75), so kinds 2 and 3 are
  // read.
  auto read = ReadAngleTable(s, keys, 1 + angle.row, tables, low);
  if (!read || *read != kVarFound) return read;
  read = ReadAngleTable(s, keys, 2 + angle.row, tables, high);
  if (!read || *read != kVarFound) return read;
  // With 2.0 m at 45° and 3.2 m at 60°, a = 50 gives 2.0 + 1.2 · 5 / 15 = 2.4 m. The 1/15 is the
  // step of kAngleGrid, so the two must change together.
  h1 = static_cast<float>(low + (static_cast<double>(high) - low) * (a - angle.lo) * (1.0 / 15));
  return kVarFound;
}

}  // namespace

double HeatingHeight(const ProjectState& s) {
  return static_cast<double>(s.VarDiffuser_MountHeight) - s.Room_OccupiedZoneHeight;
}

platform::Result<int> Diffuser_Heating(const ProjectState& s, float& h1,
                                       const lookup::TableSource& tables) {
  if (!IsVa8Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  std::optional<HeatingKeys> keys = FlowAndDt(s, status);
  const float a = s.VarDiffuser_BladeAngle;
  std::optional<lookup::Band> angle =
      BandOrStatus(kAngleGrid, a, kHeatingAngleOutside, kHeatingAngleOutside, status);
  // Past this test no key has failed, so both optionals dereferenced below hold a value.
  if (status != kVarFound) return status;
  return ThrowAtAngle(s, *keys, *angle, a, tables, h1);
}

platform::Result<int> Diffuser_Heating_Auto(const ProjectState& s, float& angle, float& h1,
                                            const lookup::TableSource& tables) {
  if (!IsVa8Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  int status = kVarFound;
  std::optional<HeatingKeys> keys = FlowAndDt(s, status);
  if (!keys) return status;
  const double height = HeatingHeight(s);
  // Going down from 90°, the first angle that fits is the largest. A read error or missing data at
  // one angle ends the search instead of moving on to the next.
  for (int a = 90; a >= 45; --a) {
    const auto at = static_cast<float>(a);
    float h = 0;
    auto read = ThrowAtAngle(s, *keys, *lookup::FindHalfOpenBand(kAngleGrid, at), at, tables, h);
    if (!read || *read != kVarFound) return read;
    if (height >= h) {
      angle = at;
      h1 = h;
      return kVarFound;
    }
  }
  return kHeatingNoAngle;
}

}  // namespace mur5::variable::va8
