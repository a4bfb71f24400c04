#pragma once
// Curves given as points of a product's data sheet (directivity factors, area corrections):
// linear between neighbouring points, constant outside them.

#include <span>

namespace mur5::lookup {

struct CurvePoint {
  double x;
  double y;
};

// For x0 ≤ x < x(n): y(k) + (x − x(k)) · (y(k+1) − y(k)) / (x(k+1) − x(k)) on the segment that
// holds x (each segment includes its left point); y0 below x0, y(n) from x(n) on; stored as a
// 32-bit float. The points ascend strictly in x; a NaN reads as below the first point.
float PiecewiseLinear(std::span<const CurvePoint> points, float x);

}  // namespace mur5::lookup
