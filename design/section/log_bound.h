#pragma once
// A cheap upper bound of a logarithm, for the tests that only need to know that a jet's edge
// cannot reach a wall: the exact value costs a logarithm at every 0.01 m of a march, the bound a
// few integer operations.

#include <bit>
#include <cstdint>
#include <limits>
#include <numbers>

namespace mur5::section {

// At least max(0, ln x) as a computed logarithm gives it: a normal x > 1 lies below 2^e, e from
// its exponent bits, so ln x < e · ln 2; the factor covers the last-place error of the computed
// logarithm. 0 for x ≤ 1; infinite for x = ∞ or not a number.
inline double LogBound(double x) {
  if (!(x > 1)) return x <= 1 ? 0 : std::numeric_limits<double>::infinity();
  if (x == std::numeric_limits<double>::infinity()) return x;
  const int e = static_cast<int>((std::bit_cast<uint64_t>(x) >> 52) & 0x7ff) - 1022;
  return e * std::numbers::ln2 * (1 + 1e-12);
}

}  // namespace mur5::section
