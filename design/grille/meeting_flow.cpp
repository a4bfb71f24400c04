/*
 * Computes how a flow slows exponentially over a distance K from its starting velocity vM, and how
 * far from its centre a Gaussian profile with peak uF still reaches va.
 */
#include "design/grille/meeting_flow.h"

#include <cmath>
#include <iterator>

#include "design/section/jet_march.h"

namespace mur5 {
namespace {

struct Curve {
  double v, a, lambda, c;
};
constexpr Curve kCurves[] = {
    {0.2, 0.2, 1, 0},
    {0.3, 0.3, 1, 0},
    {0.4, 0.4, 1, 0},
    {0.5, 0.45224, 0.92653, 0.04763},
    {0.6, 0.55145, 1.0223, 0.04816},
    {0.8, 0.73255, 1.06635, 0.06674},
    {1.0, 0.92392, 1.12859, 0.07521},
    {1.2, 1.1157, 1.16437, 0.0831},
    {1.5, 1.40358, 1.30299, 0.08977},
    {2.0, 1.9062, 1.603, 0.09244},
    {2.5, 2.39104, 1.67953, 0.10672},
};

float CurveAt(const Curve& c, float K) {
  return static_cast<float>(c.a * std::exp(-static_cast<double>(K) / c.lambda) + c.c);
}

}  // namespace

float FallVelocity(float vM, float K) {
  if (vM < 0.2) return static_cast<float>(0.2 * std::exp(-static_cast<double>(K)));
  if (vM >= 2.5) {
    // Continues the last table row without a jump: at vM = 2.5 the factor is 2.5 - 0.10896 =
    // 2.39104, that row's a.
    return static_cast<float>((vM - 0.10896) * std::exp(-static_cast<double>(K) / 1.67953) + 0.10672);
  }
  for (int i = 0; i + 1 < static_cast<int>(std::size(kCurves)); ++i) {
    const Curve& lo = kCurves[i];
    const Curve& hi = kCurves[i + 1];
    if (vM >= lo.v && vM < hi.v) {
      // Blends the neighbouring curves linearly in vM: for vM = 0.9 and K = 0, halfway between
      // 0.79929 and 0.99913 gives 0.89921.
      const float gLow = CurveAt(lo, K), gHigh = CurveAt(hi, K);
      return static_cast<float>(gLow + (static_cast<double>(gHigh) - gLow) * (vM - lo.v) / (hi.v - lo.v));
    }
  }
  return 0;
}

float FallHalfWidth(float uF, float sM, float K, float va) {
  // Keeps the logarithm from going negative under the root; the negated tests also catch NaN.
  if (!(uF >= va) || !(va > 0)) return 0;
  return static_cast<float>(section::kSpread * (static_cast<double>(sM) + K) *
                            std::sqrt(0.5 * std::log(static_cast<double>(uF) / va)));
}

}  // namespace mur5
