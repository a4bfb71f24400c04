/*
 * Reads a family of exponential curves in two steps: the curves are first evaluated at the given
 * depth, then the resulting points, placed at their levels, are interpolated at the key. The
 * points stay in double until the piecewise-linear read rounds its result.
 */
#include "design/lookup/curve_family.h"

#include <cmath>
#include <vector>

#include "design/lookup/piecewise_linear.h"

namespace mur5::lookup {
namespace {

std::vector<CurvePoint> CurvesAt(std::span<const DecayCurve> family, DecayForm form, double depth) {
  std::vector<CurvePoint> points;
  points.reserve(family.size());
  for (const DecayCurve& curve : family) {
    points.push_back({curve.level, DecayCurveValue(curve, form, depth)});
  }
  return points;
}

}  // namespace

double DecayCurveValue(const DecayCurve& curve, DecayForm form, double depth) {
  // A decay of 0.5 at depth 2 gives the exponent −1 as a rate and −4 as a length.
  const double exponent = form == DecayForm::Rate ? -curve.decay * depth : -depth / curve.decay;
  return curve.amplitude * std::exp(exponent) + curve.offset;
}

float CurveFamilyValue(std::span<const DecayCurve> family, DecayForm form, float key,
                       double depth) {
  return PiecewiseLinear(CurvesAt(family, form, depth), key);
}

float CurveFamilyValueByFactor(std::span<const DecayCurve> family, DecayForm form, float key,
                               double depth, double perLevel) {
  return PiecewiseLinearByFactor(CurvesAt(family, form, depth), key, perLevel);
}

}  // namespace mur5::lookup
