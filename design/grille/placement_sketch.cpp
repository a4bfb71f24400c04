#include "design/grille/placement_sketch.h"

#include "design/plan/dimension_lines.h"
#include "design/plan/plan_view_frame.h"
#include "platform/core/text.h"

namespace mur5::grille {
namespace {

using platform::colors::Black;
using platform::colors::Maroon;
using platform::colors::White;

int Trunc(double v) { return platform::ToPixel(v).value_or(0); }

}  // namespace

void DrawPlacementSketch(platform::Canvas& canvas) {
  const double w = canvas.Width();
  const double h = canvas.Height();
  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  canvas.FillRect(platform::Rect{0, 0, Trunc(w), Trunc(h)});

  // The wall.
  const double x0 = 0.04 * w, y0 = 0.04 * h, rw = 0.92 * w, rh = 0.92 * h;
  canvas.pen = platform::Pen{Maroon, 1, platform::PenStyle::Solid};
  plan::OutlineRect(canvas, x0, y0, x0 + rw, y0 + rh);

  // Two grilles, both sized from the wall's width.
  const double gx = 0.1 * rw, gy = 0.03 * rw;
  canvas.pen = platform::Pen{Black, 1, platform::PenStyle::Solid};
  for (const double cx : {x0 + 0.3 * rw, x0 + 0.7 * rw}) {
    const double cy = y0 + 0.2 * rh;
    canvas.FillRect(platform::Rect{Trunc(cx - gx), Trunc(cy - gy), Trunc(cx + gx), Trunc(cy + gy)});
    plan::OutlineRect(canvas, cx - gx, cy - gy, cx + gx, cy + gy);
  }

  const double a = 0.025 * rw;
  canvas.pen = platform::Pen{Maroon, 1, platform::PenStyle::Solid};
  plan::SetSketchLabelFont(canvas);
  canvas.font.color = Maroon;

  // X3 from the wall to the first grille, db between the grilles, X4 from the second grille
  // to the wall, all on the grilles' centre line.
  const double yLine = y0 + 0.2 * rh;
  const double yText = y0 + 0.1 * rh;
  plan::HorizontalDimension(canvas, x0, x0 + 0.2 * rw, yLine, a);
  canvas.TextOut(x0 + 0.07 * rw, yText, "X3");
  plan::HorizontalDimension(canvas, x0 + 0.4 * rw, x0 + 0.6 * rw, yLine, a);
  canvas.TextOut(x0 + 0.47 * rw, yText, "db");
  plan::HorizontalDimension(canvas, x0 + 0.8 * rw, x0 + rw, yLine, a);
  canvas.TextOut(x0 + 0.87 * rw, yText, "X4");

  // H from the grilles' centre line down to the floor.
  const double x = x0 + 0.5 * rw, yT = y0 + 0.2 * rh, yB = y0 + rh;
  canvas.MoveTo(x, yT + a);
  canvas.LineTo(x, yB - a);
  plan::TriangleOutline(canvas, x, yT, x + a, yT + a, x - a, yT + a);
  plan::TriangleOutline(canvas, x, yB, x + a, yB - a, x - a, yB - a);
  canvas.TextOut(x0 + 0.52 * rw, y0 + 0.55 * rh, "H");

  canvas.TextOut(x0 + 0.01 * rw, y0 + 0.9 * rh, "левая стена");
}

}  // namespace mur5::grille
