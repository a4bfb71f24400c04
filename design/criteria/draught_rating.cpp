/*
 * Rates the draught for an air velocity, temperature and turbulence, and searches for the highest
 * stepped velocity whose rating stays below a limit. The search calls Draught_Rating at each step,
 * and callers can take the limit from DraughtCategoryLimit.
 */
#include "design/criteria/draught_rating.h"

#include <cmath>
#include <limits>

namespace mur5::criteria {
namespace {

constexpr float kDraughtLimits[] = {15.0f, 20.0f, 25.0f};  // %, categories A, B, C

}  // namespace

int DraughtCategoryLimit(int category, float& limit) {
  if (category < 0 || category > 2) return kDraughtBadCategory;
  limit = kDraughtLimits[category];
  return kDraughtFound;
}

int Draught_Rating(float v, float ta, float tu, float& rating) {
  // NaN would slip through both later comparisons and be stored.
  if (!std::isfinite(v) || !std::isfinite(ta) || !std::isfinite(tu)) return kDraughtOutOfDomain;
  const double excess = static_cast<double>(v) - 0.05;
  // A negative base with the exponent 0.62 would make pow return NaN.
  if (excess < 0.0) return kDraughtOutOfDomain;
  const double value =
      (34.0 - ta) * std::pow(excess, 0.62) * (0.37 * v * static_cast<double>(tu) + 3.14);
  if (std::fabs(value) > std::numeric_limits<float>::max()) return kDraughtOutOfDomain;
  rating = static_cast<float>(value);
  return kDraughtFound;
}

int FindDraughtVelocity(const DraughtInputs& inputs, float limit, DraughtResult& result) {
  for (int i = 0; i < kDraughtSearchSteps; ++i) {
    // Computing each velocity from the index keeps rounding errors from adding up; i = 5 gives
    // 0.35.
    const float v = static_cast<float>(0.40 - 0.01 * i);
    float rating = 0;
    if (Draught_Rating(v, inputs.localTemperature, inputs.turbulence, rating) != kDraughtFound) {
      continue;
    }
    // A rating equal to the limit is not accepted.
    if (rating < limit) {
      // The rest of the search could change nothing: the first admissible velocity is the result.
      result = DraughtResult{v, rating};
      return kDraughtFound;
    }
  }
  return kDraughtNoAdmissible;
}

}  // namespace mur5::criteria
