#include "design/variable/va8_velocity.h"

#include <algorithm>
#include <array>
#include <optional>

#include "design/lookup/band.h"
#include "design/variable/va8_tables.h"
#include "design/variable/var_diffuser_lookup.h"
#include "design/variable/variable_status.h"

namespace mur5::variable::va8 {
namespace {

constexpr std::array<double, 4> kWallSpacingGrid = {2, 3, 4, 5};
constexpr std::array<double, 8> kWallStageOneGrid = {1, 1.5, 2, 2.5, 3, 3.5, 4, 5};

struct Stage {
  const char* base;
  int kind;
};

// Stage 1 at V (rows) and the distance `d` (fields): u, or kVelocityNoData.
platform::Result<int> StageOne(const ProjectState& s, const Stage& stage, const lookup::Band& flow,
                               const lookup::Band& distance, float d,
                               const lookup::TableSource& tables, float& u) {
  auto read =
      ReadVa8Cells(tables, stage.base, Va8TableName(s.VarDiffuser_SizeIndex, stage.kind), flow,
                   s.VarDiffuser_FlowPerDiffuser, distance, d, lookup::EmptyCells::NoData, u);
  if (!read) return std::unexpected(read.error());
  return *read ? kVarFound : kVelocityNoData;
}

// Stage 2 at `rowKey` over `rowGrid` and u over `uGrid`, both keys inside their grids (a key
// that is not a number finds no band: no data).
platform::Result<int> StageTwo(const ProjectState& s, const Stage& stage,
                               std::span<const double> rowGrid, float rowKey,
                               std::span<const double> uGrid, float u,
                               const lookup::TableSource& tables, float& v) {
  std::optional<lookup::Band> rows = lookup::FindHalfOpenBand(rowGrid, rowKey);
  std::optional<lookup::Band> fields = lookup::FindHalfOpenBand(uGrid, u);
  if (!rows || !fields) return kVelocityNoData;
  float value = 0;
  auto read = ReadVa8Cells(tables, stage.base, Va8TableName(s.VarDiffuser_SizeIndex, stage.kind),
                           *rows, rowKey, *fields, u, lookup::EmptyCells::NoData, value);
  if (!read) return std::unexpected(read.error());
  if (!*read) return kVelocityNoData;
  v = value;
  return kVarFound;
}

}  // namespace

float Va8AcrossSpacing(const ProjectState& s) {
  return s.VarDiffuser_nb == 1 ? s.VarDiffuser_dl : s.VarDiffuser_db;
}

bool Va8StoresAcrossSpacing(int status) {
  return status != kVarUnknownSize && status != kVelocityFlowOutside;
}

platform::Result<int> Diffuser_Cooling_vH1(const ProjectState& s, float& vH1,
                                           const lookup::TableSource& tables) {
  if (!IsVa8Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  std::optional<lookup::Band> flow = lookup::FindHalfOpenBand(
      VelocityFlows(s.VarDiffuser_SizeIndex), s.VarDiffuser_FlowPerDiffuser);
  if (!flow) return kVelocityFlowOutside;
  // One row of diffusers: the spacing across the room is the one along it.
  const float d = Va8AcrossSpacing(s);
  std::optional<lookup::Band> spacing = lookup::FindHalfOpenBand(kVa8SpacingGrid, d);
  if (!spacing) return kVelocityDistanceOutside;

  float u = 0;
  const Stage one{"HM8vh1", 10};
  auto status = StageOne(s, one, *flow, *spacing, d, tables, u);
  if (!status || *status != kVarFound) return status;
  u = std::clamp(u, 0.5f, 4.5f);
  const float h1 = std::clamp(static_cast<float>(static_cast<double>(s.VarDiffuser_MountHeight) -
                                                 s.Room_OccupiedZoneHeight),
                              1.0f, 5.0f);
  return StageTwo(s, {"HM8vh1", 11}, kVa8HeightGrid, h1, kVa8StageOneGrid, u, tables, vH1);
}

platform::Result<int> Diffuser_Cooling_vL(const ProjectState& s, float& vL,
                                          const lookup::TableSource& tables) {
  if (!IsVa8Size(s.VarDiffuser_SizeIndex)) return kVarUnknownSize;
  std::optional<lookup::Band> flow = lookup::FindHalfOpenBand(
      VelocityFlows(s.VarDiffuser_SizeIndex), s.VarDiffuser_FlowPerDiffuser);
  if (!flow) return kVelocityFlowOutside;
  // The nearest wall of the outer diffusers, plus the drop from the ceiling to the zone.
  const float nearest =
      std::min({s.VarDiffuser_X1, s.VarDiffuser_X2, s.VarDiffuser_X3, s.VarDiffuser_X4});
  const auto path =
      static_cast<float>(static_cast<double>(nearest) +
                         (static_cast<double>(s.Room_Height) - s.Room_OccupiedZoneHeight));
  std::optional<lookup::Band> distance = lookup::FindHalfOpenBand(kVa8SpacingGrid, path);
  if (!distance) return kVelocityDistanceOutside;

  float u = 0;
  auto status = StageOne(s, {"HM8vl", 5}, *flow, *distance, path, tables, u);
  if (!status || *status != kVarFound) return status;
  if (!(u >= 1.0f && u <= 5.0f)) return kVelocityStageOneOutside;
  const float spacing =
      std::clamp(s.VarDiffuser_nb == 1 ? s.VarDiffuser_dl : s.VarDiffuser_db, 2.0f, 5.0f);
  return StageTwo(s, {"HM8vl", 6}, kWallSpacingGrid, spacing, kWallStageOneGrid, u, tables, vL);
}

}  // namespace mur5::variable::va8
