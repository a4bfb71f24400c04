/*
 * Evaluates a curve given by points, with one shared segment search and two formulas for the value
 * on a segment. The search settles empty input, NaN and the outside ranges itself, so a formula
 * only sees a.x ≤ v < b.x.
 */
#include "design/lookup/piecewise_linear.h"

#include <cmath>

namespace mur5::lookup {
namespace {

// The curve with `between(a, b, x)` on the segment a … b that holds x.
template <typename Between>
float Piecewise(std::span<const CurvePoint> points, float x, Between between) {
  if (points.empty()) return 0.0f;
  const double v = x;
  if (std::isnan(v) || v < points.front().x) return static_cast<float>(points.front().y);
  // A single point gives no segment: its y is returned on either side.
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const CurvePoint& a = points[k];
    const CurvePoint& b = points[k + 1];
    if (v >= a.x && v < b.x) return static_cast<float>(between(a, b, v));
  }
  return static_cast<float>(points.back().y);
}

}  // namespace

float PiecewiseLinear(std::span<const CurvePoint> points, float x) {
  return Piecewise(points, x, [](const CurvePoint& a, const CurvePoint& b, double v) {
    // Between (10, 4) and (20, 6) at 15: 4 + 5 · 2 / 10 = 5.
    return a.y + (v - a.x) * (b.y - a.y) / (b.x - a.x);
  });
}

float PiecewiseLinearByFactor(std::span<const CurvePoint> points, float x, double perStep) {
  return Piecewise(points, x, [perStep](const CurvePoint& a, const CurvePoint& b, double v) {
    return a.y + (b.y - a.y) * (v - a.x) * perStep;
  });
}

}  // namespace mur5::lookup
