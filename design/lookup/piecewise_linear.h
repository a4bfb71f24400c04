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

// The same curve for points that lie 1 / `perStep` apart in x, where the data sheet applies the
// step as that factor: y(k) + (y(k+1) − y(k)) · (x − x(k)) · perStep, in this order.
float PiecewiseLinearByFactor(std::span<const CurvePoint> points, float x, double perStep);

}  // namespace mur5::lookup
