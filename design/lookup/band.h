#pragma once
// Keys of product tables: the band of a key among the grid values of a table's rows (or
// columns), and the interpolation between two grid values. The grids are written in the
// routine that reads the table; the table holds no key column.

#include <optional>
#include <span>

namespace mur5::lookup {

// Where a key lies in a grid g0 < g1 < ... < gn.
struct Band {
  int row = 0;         // k: the grid value at or below the key
  double lo = 0;       // gk, the band start
  double width = 0;    // g(k+1) − gk; 0 on an exact hit
  bool exact = false;  // the key equals gk: row k alone is read, also for the last value gn
};

// The band of `key` (a 32-bit value compared with the decimal grid values, as the stored keys
// always were); nothing when the key lies below g0, above gn, or is not a number.
std::optional<Band> FindBand(std::span<const double> grid, float key);

// The band of `key` by half-open intervals gk ≤ key < g(k+1), the last band closed at gn, so
// that a key on a grid value still reads the next row (with weight 0) and the last value reads
// the last two rows (with weight 1); never exact. Nothing below g0, above gn, for a key that
// is not a number, or for a grid of fewer than two values.
std::optional<Band> FindHalfOpenBand(std::span<const double> grid, float key);

// The band of `key` where a key outside the grid is taken as the grid's nearest end value:
// below g0 row 0 alone, above gn row n alone (both as exact hits). Nothing for an empty grid or
// a key that is not a number.
std::optional<Band> FindClampedBand(std::span<const double> grid, float key);

// How a routine's interpolation is written, down to the last bit: the weight (key − lo) / w
// formed first and the difference scaled by it, or the difference times (key − lo), divided by
// w, in the order the nozzle tables write it.
enum class Interpolation { WeightFirst, ProductFirst };

// v(k) + (v(k+1) − v(k)) · (key − lo) / w, stored as a 32-bit float; v(k) on an exact hit.
float InterpolateRows(float low, float high, float key, const Band& band,
                      Interpolation form = Interpolation::WeightFirst);

// Steps between the regulator-opening columns 25 %, 50 % and 100 %, as the factors 1 / 25 and
// 1 / 50 that the tables are interpolated with.
inline constexpr double kStep25To50 = 0.04;
inline constexpr double kStep50To100 = 0.02;

// c(u0) + (c(u1) − c(u0)) · (u − u0) · step, stored as a 32-bit float: between two columns of
// one row, with `step` = 1 / (u1 − u0).
float BetweenColumns(float atU0, float atU1, float u, double u0, double step);

// The value at the opening u (25 … 100 %) of values given at 25, 50 and 100 %: BetweenColumns
// from 25 up to below 50 and from above 50 up to below 100; the 50 % and the 100 % value
// themselves at those openings.
float BetweenOpenings(float at25, float at50, float at100, float u);

}  // namespace mur5::lookup
