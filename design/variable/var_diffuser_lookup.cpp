/*
 * Looks up a minimum distance, a velocity vH1 and a thermostat blade angle in the product tables.
 * Each lookup checks its size or washer index, finds the grid band around its key, then reads and
 * interpolates the table there. Outcomes come in two layers: an unexpected value when the reading
 * itself fails, and a status code for input outside the grids or missing data. The output argument
 * is written only together with kVarLookupFound, so callers must test the status before using it.
 */
#include "design/variable/var_diffuser_lookup.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_lookup.h"

namespace mur5::variable {
namespace {

constexpr std::array<double, 21> kThermostatTemperatureGrid = {
    20.0, 20.5, 21.0, 21.5, 22.0, 22.5, 23.0, 23.5, 24.0, 24.5, 25.0,
    25.5, 26.0, 26.5, 27.0, 27.5, 28.0, 28.5, 29.0, 29.5, 30.0};

// Column `column` of the band's two rows at `key`; kVarLookupShortTable when a
// row or the column is missing.
platform::Result<int> ReadColumnAt(lookup::TableLookup& table, const lookup::Band& band, int column,
                                   float key, float& out) {
  const std::array<int, 1> fields = {column};
  std::array<float, 1> value{};
  // Asks for an empty cell to count as zero, unlike ReadBilinear, where it means no data.
  auto found = lookup::ReadAtBand(table, band, key, fields, value, lookup::EmptyCells::ReadZero,
                                  lookup::Interpolation::ProductFirst);
  if (!found) return std::unexpected(found.error());
  if (*found != lookup::KeyLookup::Found) return kVarLookupShortTable;
  out = value[0];
  return kVarLookupFound;
}

struct Va8Tables {
  std::span<const double> flowGrid;
  const char* stem;  // "HM8425" …
};
// Indexed by the VA-8 size index 0 to 3, in the order of its size list: 425, 600, 775, 1050.
constexpr std::array<Va8Tables, 4> kVa8Tables = {{{kVa8FlowGrid425, "HM8425"},
                                                  {kVa8FlowGrid600, "HM8600"},
                                                  {kVa8FlowGrid775, "HM8775"},
                                                  {kVa8FlowGrid1050, "HM81050"}}};

// Columns c and c + 1 of rows k and k + 1 of the bands, interpolated in each
// row at the column key and then at the row key; nothing when a cell is empty
// or missing.
platform::Result<std::optional<float>> ReadBilinear(lookup::TableLookup& table,
                                                    const lookup::Band& rows, float rowKey,
                                                    const lookup::Band& columns, float columnKey) {
  float value = 0;
  auto found = lookup::ReadAtBands(table, rows, rowKey, columns, columnKey, value,
                                   lookup::EmptyCells::NoData, lookup::Interpolation::ProductFirst);
  if (!found) return std::unexpected(found.error());
  if (*found != lookup::KeyLookup::Found) return std::nullopt;
  return value;
}

}  // namespace

platform::Result<int> Diffuser_MinimumDistance(const ProjectState& s, float& distance,
                                               const lookup::TableSource& tables) {
  // A size index from a damaged project must not reach the area table or pick a
  // column.
  const int size = s.VarDiffuser_SizeIndex;
  if (size < 0 || size >= static_cast<int>(kDe11OutletArea.size())) return kVarLookupOutside;
  // The factor 0.001 turns l/s into m³/s: 100 l/s through an area of 0.05 m² gives 2 m/s.
  const auto v = static_cast<float>(s.VarDiffuser_FlowPerDiffuser /
                                    kDe11OutletArea[static_cast<size_t>(size)] * 0.001);
  // The negated comparison also refuses a NaN, which a plain v < 0.5f would let through. Exactly
  // 0.5 passes this line and exactly 10 does not.
  if (!(v >= 0.5f) || v >= 10.0f) return kVarLookupOutside;
  std::optional<lookup::Band> band = lookup::FindHalfOpenBand(kMinimumDistanceVelocityGrid, v);
  if (!band) return kVarLookupOutside;
  lookup::TableLookup table(tables, "UB11mind", "UB11mind");
  return ReadColumnAt(table, *band, size, v, distance);
}

// Works in two stages: flow and spacing give d from the first table, then d and the height above
// the occupied zone give the velocity from the second. Flow or spacing outside its grid ends the
// lookup with its own status, whereas d and the height are pulled into fixed ranges.
platform::Result<int> Diffuser_Placement_vH1(const ProjectState& s, float& vH1, float spacingLength,
                                             float spacingWidth,
                                             const lookup::TableSource& tables) {
  const int size = s.VarDiffuser_SizeIndex;
  if (size < 0 || size >= static_cast<int>(kVa8Tables.size())) return kVarPlacementFlowOutside;
  const Va8Tables& sizeTables = kVa8Tables[static_cast<size_t>(size)];
  const float x = s.VarDiffuser_FlowPerDiffuser;
  std::optional<lookup::Band> flowBand = lookup::FindHalfOpenBand(sizeTables.flowGrid, x);
  if (!flowBand) return kVarPlacementFlowOutside;
  // The closer of the two spacings decides: 2 m by 3 m is looked up at 2.
  const float y = std::min(spacingLength, spacingWidth);
  std::optional<lookup::Band> spacingBand = lookup::FindHalfOpenBand(kVa8SpacingGrid, y);
  if (!spacingBand) return kVarPlacementSpacingOutside;

  const std::string stem = sizeTables.stem;
  lookup::TableLookup stageOne(tables, "HM8vh1", stem + "_10");
  lookup::TableLookup stageTwo(tables, "HM8vh1", stem + "_11");
  auto d = ReadBilinear(stageOne, *flowBand, x, *spacingBand, y);
  if (!d) return std::unexpected(d.error());
  if (!*d) return kVarPlacementNoData;
  const float dKey = std::clamp(**d, 0.5f, 4.5f);
  // A diffuser at 3 m over a 1.8 m zone gives 1.2; at 2.5 m the difference of 0.7 is raised to 1.
  const float h = std::clamp(s.VarDiffuser_MountHeight - s.Room_OccupiedZoneHeight, 1.0f, 5.0f);
  std::optional<lookup::Band> heightBand = lookup::FindHalfOpenBand(kVa8HeightGrid, h);
  std::optional<lookup::Band> dBand = lookup::FindHalfOpenBand(kVa8StageOneGrid, dKey);
  if (!heightBand || !dBand) return kVarPlacementNoData;  // a height that is not a number
  auto v = ReadBilinear(stageTwo, *heightBand, h, *dBand, dKey);
  if (!v) return std::unexpected(v.error());
  if (!*v) return kVarPlacementNoData;
  float velocity = **v;
  // Any nonzero flag raises the velocity by 41.7 %, so 0.2 becomes about 0.2834.
  if (s.VarDiffuser_AttachedJet != 0) velocity = static_cast<float>(velocity * 1.417);
  vH1 = velocity;
  return kVarLookupFound;
}

platform::Result<int> Diffuser_AngleBlades(const ProjectState& s, float& angle,
                                           const lookup::TableSource& tables) {
  // The washer count picks both the lowest temperature and the table column, so the two must keep
  // the same order.
  const int washers = s.VarDiffuser_WasherCount;
  if (washers < 0 || washers >= kThermostatWasherCounts) return kVarLookupOutside;
  float t = s.Supply_TemperatureK - 273.0f;
  // Negated so that a NaN also falls back to the lowest temperature instead of reaching the grid
  // search. With the cap that follows, a supply of 35 °C is read at 30.
  if (!(t >= kThermostatLowestTemperature[static_cast<size_t>(washers)])) {
    t = kThermostatLowestTemperature[static_cast<size_t>(washers)];
  }
  t = std::min(t, 30.0f);
  std::optional<lookup::Band> band = lookup::FindHalfOpenBand(kThermostatTemperatureGrid, t);
  if (!band) return kVarLookupOutside;
  lookup::TableLookup table(tables, "UB11nx", "UB11nx");
  float a = 0;
  auto status = ReadColumnAt(table, *band, washers, t, a);
  if (!status || *status != kVarLookupFound) return status;
  // The thermostat never turns the blades below the initial angle.
  angle = std::max(a, s.VarDiffuser_InitialAngle);
  return kVarLookupFound;
}

}  // namespace mur5::variable
