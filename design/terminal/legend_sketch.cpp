#include "design/terminal/legend_sketch.h"

#include <utility>

#include "design/plan/dimension_lines.h"
#include "design/plan/plan_view_frame.h"

namespace mur5::terminal {
namespace {

using platform::colors::Black;
using platform::colors::Maroon;
using platform::colors::Silver;
using platform::colors::White;

// The frame of the sketch and the two sizes derived from its width.
struct SketchFrame {
  double x0, y0, fw, fh;
  double X(double fx) const { return x0 + fx * fw; }
  double Y(double fy) const { return y0 + fy * fh; }
  double t() const { return 0.045 * fw; }  // half size of a terminal
  double a() const { return 0.025 * fw; }  // size of an arrowhead
};

void Label(platform::Canvas& c, const SketchFrame& f, double fx, double fy, const char* text) {
  c.TextOut(f.X(fx), f.Y(fy), text);
}

}  // namespace

void DrawLegendSketch(platform::Canvas& canvas, LegendKind kind) {
  const double w = canvas.Width();
  const double h = canvas.Height();
  const SketchFrame f{0.04 * w, 0.04 * h, 0.92 * w, 0.92 * h};
  const double t = f.t();
  const double a = f.a();
  const double left = f.X(0), right = f.X(1), top = f.Y(0), bottom = f.Y(1);

  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  canvas.FillRect(
      platform::Rect{0, 0, platform::ToPixel(w).value_or(0), platform::ToPixel(h).value_or(0)});
  canvas.pen = platform::Pen{Maroon, 1, platform::PenStyle::Solid};
  plan::OutlineRect(canvas, left, top, right, bottom);

  canvas.pen = platform::Pen{Black, 1, platform::PenStyle::Solid};
  if (kind == LegendKind::Ducts) {
    canvas.brush = platform::Brush{Silver, platform::BrushStyle::Solid};
    for (const double fx : {0.3, 0.7}) {
      plan::FillOutlinedRect(canvas, f.X(fx) - t, top, f.X(fx) + t, bottom);
    }
    canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  }
  // Slot terminals are long along the room width: half width 0.02·fw, half length e.
  const double e = 0.09 * f.fw;
  const double halfX = kind == LegendKind::Slots ? 0.02 * f.fw : t;
  const double halfY = kind == LegendKind::Slots ? e : t;
  for (const auto& [fx, fy] : {std::pair{0.3, 0.3}, {0.7, 0.3}, {0.3, 0.7}, {0.7, 0.7}}) {
    const double cx = f.X(fx), cy = f.Y(fy);
    plan::FillOutlinedRect(canvas, cx - halfX, cy - halfY, cx + halfX, cy + halfY);
  }

  canvas.pen = platform::Pen{Black, 1, platform::PenStyle::Dot};
  for (const double fx : {0.3, 0.7}) {
    canvas.MoveTo(f.X(fx), top);
    canvas.LineTo(f.X(fx), bottom);
  }
  for (const double fy : {0.3, 0.7}) {
    canvas.MoveTo(left, f.Y(fy));
    canvas.LineTo(right, f.Y(fy));
  }

  canvas.pen = platform::Pen{Maroon, 1, platform::PenStyle::Solid};
  canvas.font.color = Maroon;
  plan::SetSketchLabelFont(canvas);

  const bool slots = kind == LegendKind::Slots;
  const double rowY = f.Y(slots ? 0.5 : 0.6);
  const double rowLabel = slots ? 0.4 : 0.5;
  plan::HorizontalDimension(canvas, left, f.X(0.3), rowY, a);
  Label(canvas, f, 0.12, rowLabel, "X1");
  plan::HorizontalDimension(canvas, f.X(0.3), f.X(0.7), rowY, a);
  Label(canvas, f, 0.4, rowLabel, "dl");
  plan::HorizontalDimension(canvas, f.X(0.7), right, rowY, a);
  Label(canvas, f, 0.82, rowLabel, "X2");

  const double colX = f.X(0.6);
  if (!slots) {
    plan::VerticalDimension(canvas, colX, bottom, f.Y(0.7), a);
    Label(canvas, f, 0.5, 0.8, "X3");
    plan::VerticalDimension(canvas, colX, f.Y(0.7), f.Y(0.3), a);
    Label(canvas, f, 0.5, 0.4, "db");
    plan::VerticalDimension(canvas, colX, f.Y(0.3), top, a);
    Label(canvas, f, 0.5, 0.1, "X4");
    return;
  }
  // The slots are dimensioned between their ends, each end carried over to the column by a
  // short extension line.
  const double ends[] = {f.Y(0.7) + e, f.Y(0.7) - e, f.Y(0.3) + e, f.Y(0.3) - e};
  for (const double y : ends) {
    canvas.MoveTo(f.X(0.7), y);
    canvas.LineTo(f.X(0.57), y);
  }
  plan::VerticalDimension(canvas, colX, bottom, ends[0], a);
  Label(canvas, f, 0.5, 0.87, "X3");
  plan::VerticalDimension(canvas, colX, ends[1], ends[2], a);
  Label(canvas, f, 0.5, 0.51, "db");
  plan::VerticalDimension(canvas, colX, ends[3], top, a);
  Label(canvas, f, 0.5, 0.05, "X4");
}

}  // namespace mur5::terminal
