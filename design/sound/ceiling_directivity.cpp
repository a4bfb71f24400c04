#include "design/sound/ceiling_directivity.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mur5::sound {
namespace {

// The lower bound of every step after the first, Hz·m^½, and the factor of each step: the
// first factor holds below 30.
constexpr double kLowerBounds[] = {30,  40,  50,  70,  80,  100,  200,
                                   300, 400, 500, 700, 900, 2000, 3000};
constexpr float kFactors[] = {2.0f, 2.1f, 2.2f, 2.3f, 2.4f, 2.5f, 2.6f, 3.0f,
                              3.3f, 3.5f, 3.6f, 3.7f, 3.8f, 3.9f, 4.0f};
static_assert(std::size(kFactors) == std::size(kLowerBounds) + 1);

}  // namespace

float smerni_faktor_strop(float x) {
  // The number of bounds that x reaches is its step; a NaN reaches none (and is not compared,
  // which would raise the invalid-operation flag).
  if (std::isnan(x)) return kFactors[0];
  const double key = x;
  auto reached = std::ranges::count_if(kLowerBounds, [key](double bound) { return key >= bound; });
  return kFactors[reached];
}

}  // namespace mur5::sound
