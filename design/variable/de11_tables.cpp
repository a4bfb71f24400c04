/*
 * Resolves a size index to its table names, outlet area and outlet velocity, and wraps the band
 * search and the two-key table read so that both report a plain status code. A caller bands its
 * keys with BandOrStatus first and hands the bands to ReadTwoKeys. A failed database access
 * travels separately, as the error of the result.
 */
#include "design/variable/de11_tables.h"

#include <array>
#include <cmath>

#include "design/lookup/table_lookup.h"
#include "design/variable/var_diffuser_lookup.h"
#include "design/variable/variable_status.h"

namespace mur5::variable {
namespace {

constexpr std::array<int, 9> kNominalSizes = {125, 160, 200, 250, 315, 400, 500, 630, 800};

}  // namespace

bool IsDe11Size(int sizeIndex) {
  return sizeIndex >= 0 && sizeIndex < static_cast<int>(kNominalSizes.size());
}

// The index is not checked here or in De11TableName, so it must already satisfy IsDe11Size; index
// 4 gives 315.
int De11NominalSize(int sizeIndex) { return kNominalSizes[static_cast<size_t>(sizeIndex)]; }

std::string De11TableName(int sizeIndex, int kind) {
  return "UB11" + std::to_string(De11NominalSize(sizeIndex)) + "_" + std::to_string(kind);
}

float De11Area(int sizeIndex) {
  if (!IsDe11Size(sizeIndex)) return 0;
  // The areas are 32-bit constants.
  return static_cast<float>(kDe11OutletArea[static_cast<size_t>(sizeIndex)]);
}

float De11OutletVelocity(const ProjectState& s) {
  const float area = De11Area(s.VarDiffuser_SizeIndex);
  // An unknown size has area 0 and leaves here, before the division.
  if (!(area > 0)) return 0;
  return static_cast<float>(static_cast<double>(s.VarDiffuser_FlowPerDiffuser) / area * 0.001);
}

std::optional<lookup::Band> BandOrStatus(std::span<const double> grid, float key, int below,
                                         int above, int& status) {
  // When a band is found, `status` stays as it was, so an earlier failed check is not cleared by a
  // later good one.
  std::optional<lookup::Band> band = lookup::FindHalfOpenBand(grid, key);
  // A key that is not a number counts as above, without a signalling comparison.
  if (!band) status = std::isless(key, grid.front()) ? below : above;
  return band;
}

platform::Result<int> ReadTwoKeys(const lookup::TableSource& tables, const std::string& base,
                                  const std::string& table, const lookup::Band& rows, float rowKey,
                                  const lookup::Band& fields, float fieldKey, float& value) {
  lookup::TableLookup lookup(tables, base, table);
  auto found =
      lookup::ReadAtBands(lookup, rows, rowKey, fields, fieldKey, value,
                          lookup::EmptyCells::ReadZero, lookup::Interpolation::ProductFirst);
  if (!found) return std::unexpected(found.error());
  return *found == lookup::KeyLookup::Found ? kVarFound : kVarNoData;
}

}  // namespace mur5::variable
