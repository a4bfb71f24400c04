/*
 * Locates a key in an ascending grid and blends the values read at the two ends of its interval.
 * Each finder returns a Band or nothing, and InterpolateRows later turns that Band and the two
 * rows' values into one float. No state is kept between the calls.
 */
#include "design/lookup/band.h"

#include <cassert>
#include <cmath>

namespace mur5::lookup {

std::optional<Band> FindBand(std::span<const double> grid, float key) {
  if (grid.empty() || !std::isfinite(key)) return std::nullopt;
  const double x = key;
  for (size_t k = 0; k < grid.size(); ++k) {
    if (x == grid[k]) return Band{static_cast<int>(k), grid[k], 0, true};
    if (k + 1 < grid.size() && grid[k] < x && x < grid[k + 1]) {
      assert(grid[k] < grid[k + 1]);
      return Band{static_cast<int>(k), grid[k], grid[k + 1] - grid[k], false};
    }
  }
  return std::nullopt;
}

std::optional<Band> FindHalfOpenBand(std::span<const double> grid, float key) {
  if (grid.size() < 2 || !std::isfinite(key)) return std::nullopt;
  const double x = key;
  const size_t last = grid.size() - 1;
  if (x < grid[0] || x > grid[last]) return std::nullopt;
  // Stopping at `last - 1` keeps grid[k + 1] in range for a key on the last value: grid {0, 6}
  // with key 6 gives row 0, width 6.
  size_t k = 0;
  while (k + 1 < last && x >= grid[k + 1]) ++k;
  assert(grid[k] < grid[k + 1]);
  return Band{static_cast<int>(k), grid[k], grid[k + 1] - grid[k], false};
}

std::optional<Band> FindClampedBand(std::span<const double> grid, float key) {
  if (grid.empty() || std::isnan(key)) return std::nullopt;
  const double x = key;
  // Only NaN was refused above, so an infinite key also lands on an end row here.
  if (x < grid.front()) return Band{0, grid.front(), 0, true};
  if (x > grid.back()) return Band{static_cast<int>(grid.size()) - 1, grid.back(), 0, true};
  return FindBand(grid, key);
}

float InterpolateRows(float low, float high, float key, const Band& band, Interpolation form) {
  // Returning here avoids dividing by the zero width of an exact band, and `high` need not have
  // been read.
  if (band.exact) return low;
  // Widened before subtracting, so rounding to 32 bits happens once, in the final cast.
  const double difference = static_cast<double>(high) - low;
  const double offset = static_cast<double>(key) - band.lo;
  if (form == Interpolation::ProductFirst) {
    return static_cast<float>(low + difference * offset / band.width);
  }
  return static_cast<float>(low + difference * (offset / band.width));
}

float BetweenColumns(float atU0, float atU1, float u, double u0, double step) {
  return static_cast<float>(atU0 + (static_cast<double>(atU1) - atU0) * (u - u0) * step);
}

float BetweenOpenings(float at25, float at50, float at100, float u) {
  assert(u >= 25 && u <= 100);
  if (u < 50) return BetweenColumns(at25, at50, u, 25, kStep25To50);
  if (u == 50) return at50;
  if (u < 100) return BetweenColumns(at50, at100, u, 50, kStep50To100);
  return at100;
}

}  // namespace mur5::lookup
