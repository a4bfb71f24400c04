#include "design/plan/dimension_lines.h"

#include "platform/core/picture_text.h"

namespace mur5::plan {

void TriangleOutline(platform::Canvas& canvas, double x1, double y1, double x2, double y2,
                     double x3, double y3) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
  canvas.LineTo(x3, y3);
  canvas.LineTo(x1, y1);
}

void HorizontalDimension(platform::Canvas& canvas, double x1, double x2, double y, double a) {
  canvas.MoveTo(x1 + a, y);
  canvas.LineTo(x2 - a, y);
  TriangleOutline(canvas, x1, y, x1 + a, y - a, x1 + a, y + a);
  TriangleOutline(canvas, x2, y, x2 - a, y - a, x2 - a, y + a);
}

void VerticalDimension(platform::Canvas& canvas, double x, double y1, double y2, double a) {
  canvas.MoveTo(x, y1 - a);
  canvas.LineTo(x, y2 + a);
  TriangleOutline(canvas, x, y1, x - a, y1 - a, x + a, y1 - a);
  TriangleOutline(canvas, x, y2, x - a, y2 + a, x + a, y2 + a);
}

void SetSketchLabelFont(platform::Canvas& canvas) {
  constexpr double kLegacyHeight = 7, kLegacyWidth = 262;
  platform::SetPictureFont(canvas, kLegacyHeight, kLegacyWidth);
}

}  // namespace mur5::plan
