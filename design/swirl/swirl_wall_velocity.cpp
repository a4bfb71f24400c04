#include "design/swirl/swirl_wall_velocity.h"

#include <array>
#include <optional>
#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"
#include "design/swirl/swirl_tables.h"

namespace mur5::swirl {
namespace {

constexpr double kSlowest = 0.10;        // m/s: below it vL is 0
constexpr double kVelocityStep = 0.05;   // m/s, the rows of kind 7
constexpr double kSpacingStep = 0.5;     // m, the columns of kind 7
constexpr double kNarrowestSpacing = 1;  // m
constexpr double kWidestSpacing = 5.5;   // m, also the spacing of a single diffuser

// The step of the series' path-length rows: 0.2 m, ZA-8 0.5 m.
double WallDistanceStep(SwirlSeries series) { return series == SwirlSeries::ZA8 ? 0.5 : 0.2; }

// The value at (rowKey, columnKey) from rows `rows.row`, `rows.row + 1` and columns
// `columns.row`, `columns.row + 1` of a table, each band carrying the width it is interpolated
// over: along the columns in both rows, then between the rows, each step
// a + (b − a) · (key − lo) / w with the difference scaled first. Nothing when a cell is empty or
// missing; the error when the table cannot be opened.
platform::Result<std::optional<float>> ReadBlock(lookup::TableLookup& table,
                                                 const lookup::Band& rows, float rowKey,
                                                 const lookup::Band& columns, float columnKey) {
  if (auto opened = table.Open(); !opened) return std::unexpected(opened.error());
  const std::array<int, 2> fields = {columns.row, columns.row + 1};
  std::array<float, 2> low{}, high{};
  bool read = lookup::ReadBand(table, rows, fields, low, high);
  table.Close();
  if (!read) return std::optional<float>();
  constexpr auto kForm = lookup::Interpolation::ProductFirst;
  float atRow = lookup::InterpolateRows(low[0], low[1], columnKey, columns, kForm);
  float atNextRow = lookup::InterpolateRows(high[0], high[1], columnKey, columns, kForm);
  return lookup::InterpolateRows(atRow, atNextRow, rowKey, rows, kForm);
}

// The spacing of the second stage, m, inside the columns.
float SecondStageSpacing(const ProjectState& s) {
  if (s.Diffuser_nl == 1 && s.Diffuser_nb == 1) return static_cast<float>(kWidestSpacing);
  float spacing = s.Diffuser_nb == 1 ? s.Diffuser_dl : s.Diffuser_db;
  if (!(spacing >= kNarrowestSpacing)) return static_cast<float>(kNarrowestSpacing);
  if (spacing > kWidestSpacing) return static_cast<float>(kWidestSpacing);
  return spacing;
}

// vL from the kind-7 table at vL1 (0.10 … the series' limit): a status.
platform::Result<int> SecondStage(const ProjectState& s, const SwirlSize& size, float vL1,
                                  const lookup::TableSource& tables, float& vL) {
  lookup::TableLookup table(tables, std::string(SwirlDatabase(kSwirlWallSecondStage)),
                            SwirlTableName(size, kSwirlWallSecondStage));
  const float spacing = SecondStageSpacing(s);
  std::optional<lookup::Band> column = lookup::FindHalfOpenBand(SwirlWallSpacingColumns(), spacing);
  std::optional<lookup::Band> row =
      lookup::FindHalfOpenBand(SwirlWallVelocityRows(size.series), vL1);
  if (!column || !row) return kSwirlWallNoData;  // not reached: both keys lie inside
  column->width = kSpacingStep;
  row->width = kVelocityStep;
  auto value = ReadBlock(table, *row, vL1, *column, spacing);
  if (!value) return std::unexpected(value.error());
  if (!*value) return kSwirlWallNoData;
  vL = **value;
  return kSwirlFound;
}

}  // namespace

platform::Result<int> SwirlWallVelocity(const ProjectState& s, const SwirlSize& size, float& vL,
                                        float& pathLength, const lookup::TableSource& tables) {
  lookup::TableLookup first(tables, std::string(SwirlDatabase(kSwirlWallFirstStage)),
                            SwirlTableName(size, kSwirlWallFirstStage));
  const float q = SwirlFlowKey(s.Diffuser_FlowPerDiffuser);
  std::optional<lookup::Band> flow = lookup::FindHalfOpenBand(size.FlowGrid, q);
  if (!flow) return kSwirlFlowOutside;

  const float length = SwirlWallPathLength(s);
  pathLength = length;
  std::optional<lookup::Band> distance =
      lookup::FindHalfOpenBand(SwirlWallDistanceRows(size.series), length);
  if (!distance) return kSwirlWallPathOutside;
  distance->width = WallDistanceStep(size.series);

  auto vL1 = ReadBlock(first, *distance, length, *flow, q);
  if (!vL1) return std::unexpected(vL1.error());
  if (!*vL1) return kSwirlWallNoData;

  if (**vL1 < kSlowest) {
    vL = 0;
    return kSwirlFound;
  }
  if (!(**vL1 <= SwirlWallVelocityRows(size.series).back())) return kSwirlWallVelocityAbove;
  return SecondStage(s, size, **vL1, tables, vL);
}

}  // namespace mur5::swirl
