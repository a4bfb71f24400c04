/*
 * Evaluates closed formulas for plane jets and, for the vertical warm jet, walks down a depth grid
 * until the velocity drops below a limit. WarmJetDepths joins both: WarmJetThrow steps
 * WarmJetVelocity from the core length on, and WarmJetRestDepth caps the result. The functions
 * keep no state, and those returning bool write their output only on success.
 */
#include "design/section/plane_jet.h"

#include <algorithm>
#include <cmath>

namespace mur5::section {
namespace {

constexpr float kWarmSpread = 0.15f;
constexpr double kWarmStep = 0.025;        // m of depth
constexpr double kStepsPerMetre = 40;      // 1 / kWarmStep, for the first step
constexpr double kRestExponent = 0.66666;  // as the product data were fitted, not 2/3
constexpr double kBuoyantFactor = 2.83;

}  // namespace

double PlaneJetVelocity(double k, double v0, double b, double c, double s) {
  return k * v0 * std::sqrt(b / (c * s));
}

double TrajectoryCoefficient(float c) { return 0.09 * std::sqrt(static_cast<double>(c)); }

JetAngle::JetAngle(double alpha) : tan(std::tan(alpha)), cos(std::cos(alpha)) {}

double PlaneJetHeight(double x, double alpha, double coefficient, double ar, double b) {
  return PlaneJetHeight(x, JetAngle(alpha), coefficient, ar, b);
}

double PlaneJetHeight(double x, const JetAngle& angle, double coefficient, double ar, double b) {
  const double reach = x / b / angle.cos;
  return x * angle.tan + coefficient * ar * b * reach * reach * reach;
}

bool PlaneJetHalfWidth(double c, double s, double profile, double u, double vLimit, double& w) {
  // The negated comparisons also refuse NaN. At u = vLimit the logarithm is 0, so the half-width
  // is 0 and still valid.
  if (!(vLimit > 0) || !(u >= vLimit)) return false;
  w = c * s * std::sqrt(profile * std::log(u / vLimit));
  return true;
}

bool WarmJetRestDepth(double b, double ar, double& h1max) {
  if (ar == 0 || !std::isfinite(ar)) return false;
  h1max = b / std::pow(std::fabs(ar), kRestExponent);
  return true;
}

float WarmJetCoreLength(float b) { return static_cast<float>(b / kWarmSpread); }

double WarmJetVelocity(double v0, double ar, float m, double t) {
  // At t = m the root is 1.83, so with buoyancy the velocity is already below v0 at the core's
  // end.
  const double root = kBuoyantFactor * std::sqrt(t / m) - 1;
  return v0 * std::sqrt(m / t) - v0 * std::sqrt(std::fabs(ar) / kWarmSpread * root);
}

bool WarmJetThrow(float b, double v0, double ar, double vAllowed, float& h1) {
  if (!(vAllowed > 0)) return false;
  const float m = WarmJetCoreLength(b);
  if (!(m > 0)) return false;
  float found = 0;
  double u = v0;
  // For b = 0.026 the core is 0.1733 m, 40 · m is 6.93 and the walk starts at i = 7, a depth of
  // 0.175 m. Multiplying the index by the step keeps rounding errors from adding up.
  const long long first = static_cast<long long>(std::ceil(kStepsPerMetre * m));
  for (long long i = first; u >= vAllowed; ++i) {
    if (i - first >= kMaxWalkSteps) return false;
    const double t = static_cast<double>(i) * kWarmStep;
    u = WarmJetVelocity(v0, ar, m, t);
    // The step that ends the loop is too slow and is not recorded, so found keeps the depth before
    // it.
    if (u >= vAllowed) found = static_cast<float>(t);
  }
  h1 = found;
  return true;
}

bool WarmJetDepths(float b, double v0, double ar, double vAllowed, float& h1, float& h1max) {
  double rest = 0;
  float depth = 0;
  if (!WarmJetRestDepth(b, ar, rest) || !WarmJetThrow(b, v0, ar, vAllowed, depth)) return false;
  // The throw on its 0.025 m grid can step past the rest depth; a jet goes no deeper than that.
  h1max = static_cast<float>(rest);
  h1 = std::min(depth, h1max);
  return true;
}

bool BuoyantIncrease(double vref, double depth, double k, double lr, double arTau, double& dv) {
  if (!(depth >= 0)) return false;
  // With depth 1.2, k 0.2 and lr 0.015 the inner root is √16 = 4, giving 10.32; a negative value
  // would make the next square root NaN.
  const double root = kBuoyantFactor * std::sqrt(depth * k / lr) - 1;
  if (!(root >= 0)) return false;
  dv = vref * std::sqrt(root * std::fabs(arTau) / k);
  return true;
}

}  // namespace mur5::section
