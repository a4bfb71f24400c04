#include "design/lookup/piecewise_linear.h"

#include <cmath>

namespace mur5::lookup {

float PiecewiseLinear(std::span<const CurvePoint> points, float x) {
  if (points.empty()) return 0.0f;
  const double v = x;
  if (std::isnan(v) || v < points.front().x) return static_cast<float>(points.front().y);
  for (size_t k = 0; k + 1 < points.size(); ++k) {
    const CurvePoint& a = points[k];
    const CurvePoint& b = points[k + 1];
    if (v >= a.x && v < b.x) return static_cast<float>(a.y + (v - a.x) * (b.y - a.y) / (b.x - a.x));
  }
  return static_cast<float>(points.back().y);
}

}  // namespace mur5::lookup
