#include "design/grille/grille_pressure_drop.h"

#include <array>
#include <optional>

#include "design/grille/grille_product_status.h"
#include "design/lookup/table_lookup.h"

namespace mur5::grille {
namespace {

using lookup::Band;

// Rows 0 … 10 of both tables, m/s.
constexpr double kVelocityGrid[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 10};

// The highest velocity the data cover at each opening range: 25 ≤ u < 50, 50 ≤ u < 100, 100 %.
struct VelocityLimits {
  double below50;
  double below100;
  double at100;
};
constexpr VelocityLimits kLimitsF{5, 7, 10};
constexpr VelocityLimits kLimitsE{6, 8, 10};

// The columns an opening reads: one column at 50 % and 100 %, else the two around it with the
// column step.
struct ColumnChoice {
  int first;
  int second;  // == first: that column alone
  double u0;
  double step;
};

// Columns of the openings 25, 50, 100 % are `columnOf(0)`, `columnOf(1)`, `columnOf(2)`.
// Nothing for an opening outside 25 … 100 % (from an edited project file), which no column
// holds.
template <typename ColumnOf>
std::optional<ColumnChoice> ChooseColumns(float u, ColumnOf columnOf) {
  if (u >= 25 && u < 50) return ColumnChoice{columnOf(0), columnOf(1), 25, lookup::kStep25To50};
  if (u == 50) return ColumnChoice{columnOf(1), columnOf(1), 50, 0};
  if (u > 50 && u < 100) return ColumnChoice{columnOf(1), columnOf(2), 50, lookup::kStep50To100};
  if (u == 100) return ColumnChoice{columnOf(2), columnOf(2), 100, 0};
  return std::nullopt;
}

bool BeyondLimit(float u, float veff, const VelocityLimits& limits) {
  if (u >= 25 && u < 50) return veff > limits.below50;
  if (u >= 50 && u < 100) return veff > limits.below100;
  return u == 100 && veff > limits.at100;
}

// The value of one row at the opening.
float AtOpening(const std::array<float, 2>& cells, const ColumnChoice& c, float u) {
  if (c.first == c.second) return cells[0];
  return lookup::BetweenColumns(cells[0], cells[1], u, c.u0, c.step);
}

// Both routines: band, range checks, open, read one or two rows, close, interpolate.
platform::Result<int> GrilleDrop(const lookup::TableSource& tables, const char* table, float u,
                                 float veff, const VelocityLimits& limits,
                                 std::optional<ColumnChoice> columns, float& dpt) {
  lookup::TableLookup lookup(tables, "PNdpt", table);
  std::optional<Band> band = lookup::FindBand(kVelocityGrid, veff);
  if (!band || !columns || BeyondLimit(u, veff, limits)) return kGrilleOutOfRange;

  if (auto opened = lookup.Open(); !opened) return std::unexpected(opened.error());
  const std::array<int, 2> fields = {columns->first, columns->second};
  std::array<float, 2> low{}, high{};
  bool read = lookup::ReadBand(lookup, *band, fields, low, high);
  lookup.Close();
  if (!read) return kGrilleNoData;

  float atLow = AtOpening(low, *columns, u);
  float atHigh = band->exact ? atLow : AtOpening(high, *columns, u);
  dpt = lookup::InterpolateRows(atLow, atHigh, veff, *band, lookup::Interpolation::ProductFirst);
  return kGrilleValueFound;
}

}  // namespace

platform::Result<int> SupplyGrilleF_dpt(float u, float veff, float& dpt,
                                        const lookup::TableSource& tables) {
  auto columns = ChooseColumns(u, [](int opening) { return opening; });
  return GrilleDrop(tables, "dpt_supply_F", u, veff, kLimitsF, columns, dpt);
}

// Column 3 · j + d holds opening j (0 = 25 %, 1 = 50 %, 2 = 100 %) at duct velocity class d.
platform::Result<int> SupplyGrilleE_dpt(const ProjectState& s, float u, float veff, float& dpt,
                                        const lookup::TableSource& tables) {
  const int d = s.Grille_DuctVelocity;
  std::optional<ColumnChoice> columns;
  if (d >= 0 && d <= 2) columns = ChooseColumns(u, [d](int opening) { return 3 * opening + d; });
  return GrilleDrop(tables, "dpt_supply_E", u, veff, kLimitsE, columns, dpt);
}

}  // namespace mur5::grille
