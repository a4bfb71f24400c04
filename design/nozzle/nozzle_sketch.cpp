#include "design/nozzle/nozzle_sketch.h"

#include <optional>
#include <utility>
#include <vector>

#include "design/nozzle/nozzle_types.h"
#include "design/plan/dimension_lines.h"
#include "design/plan/plan_view_frame.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace {

using platform::ToStoredFloat;
using platform::colors::Black;
using platform::colors::Maroon;
using platform::colors::Silver;
using platform::colors::White;

// The frame and the symbol sizes, each held as the program's float; a point P(a, b) is
// (x0 + a·w, y0 + b·h), summed in double.
struct SketchFrame {
  float x0, y0, w, h;
  float r;  // radius of a nozzle circle
  float d;  // half width of a duct band
  float t;  // depth of a nozzle box on a duct, and half its length
  float s;  // length and half width of an arrowhead

  explicit SketchFrame(const platform::Canvas& c)
      : x0(ToStoredFloat(0.04 * c.Width())),
        y0(ToStoredFloat(0.04 * c.Height())),
        w(ToStoredFloat(0.92 * c.Width())),
        h(ToStoredFloat(0.92 * c.Height())),
        r(ToStoredFloat(0.04 * w)),
        d(ToStoredFloat(0.045 * w)),
        t(ToStoredFloat(0.035 * w)),
        s(ToStoredFloat(0.025 * w)) {}
  double X(double a) const { return x0 + a * w; }
  double Y(double b) const { return y0 + b * h; }
};

// A dotted axis line over the whole frame: across at b (horizontal) or down at a.
struct AxisLine {
  bool horizontal;
  double at;
};

// A dimension across at b from a = from to a = to (horizontal), or down at a from b = from to
// b = to; its label's top-left corner at P(labelA, labelB).
struct Dimension {
  bool horizontal;
  double at, from, to;
  const char* label;
  double labelA, labelB;
};

// A duct band at a with its nozzle boxes on its right or left side.
struct Duct {
  double a;
  bool nozzlesRight;
};

struct Sketch {
  std::vector<std::pair<double, double>> circles;  // nozzle circles at P(a, b)
  std::vector<Duct> ducts;
  std::vector<AxisLine> axes;
  std::vector<Dimension> dimensions;
  const char* caption = nullptr;  // none for the two ducts
  double captionA = 0, captionB = 0;
};

constexpr double kDuctRows[] = {0.25, 0.5, 0.75};

// The column of X4, db and X3 beside the three rows of the plan sketches (none between the
// second and the third row).
void AddRowDimensions(Sketch& sketch, double a, double labelA) {
  sketch.dimensions.push_back({false, a, 0, 0.25, "X4", labelA, 0.09});
  sketch.dimensions.push_back({false, a, 0.25, 0.5, "db", labelA, 0.33});
  sketch.dimensions.push_back({false, a, 0.75, 1, "X3", labelA, 0.83});
}

void AddRowAxes(Sketch& sketch) {
  for (const double b : kDuctRows) sketch.axes.push_back({true, b});
}

// A view of the left wall: two nozzles, the row dimensioned above them, the height below.
Sketch WallSketch() {
  Sketch k;
  k.circles = {{0.3, 0.25}, {0.7, 0.25}};
  k.axes = {{true, 0.25}, {false, 0.3}, {false, 0.7}};
  k.dimensions = {{true, 0.13, 0, 0.3, "X3", 0.13, 0.03},
                  {true, 0.13, 0.3, 0.7, "db", 0.47, 0.03},
                  {true, 0.13, 0.7, 1, "X4", 0.81, 0.03},
                  {false, 0.5, 0.25, 1, "H", 0.52, 0.55}};
  k.caption = "левая стена";
  k.captionA = 0.64;
  k.captionB = 0.9;
  return k;
}

Sketch CeilingSketch() {
  Sketch k;
  for (const double b : kDuctRows) k.circles.emplace_back(0.25, b);
  k.axes = {{false, 0.25}};
  AddRowAxes(k);
  k.dimensions = {{true, 0.62, 0, 0.25, "X1", 0.11, 0.54}, {true, 0.62, 0.25, 1, "X2", 0.57, 0.54}};
  AddRowDimensions(k, 0.5, 0.52);
  k.caption = "Потолок";
  k.captionA = 0.73;
  k.captionB = 0.9;
  return k;
}

Sketch OneDuctSketch() {
  Sketch k;
  k.ducts = {{0.2, true}};
  k.axes = {{false, 0.2}};
  AddRowAxes(k);
  k.dimensions = {{true, 0.65, 0, 0.2, "X1", 0.07, 0.57}, {true, 0.65, 0.2, 1, "X2", 0.6, 0.57}};
  AddRowDimensions(k, 0.35, 0.37);
  k.caption = "один воздуховод";
  k.captionA = 0.5;
  k.captionB = 0.9;
  return k;
}

// Two opposite ducts whose nozzles face each other; no caption.
Sketch TwoDuctSketch() {
  Sketch k;
  k.ducts = {{0.2, true}, {0.8, false}};
  k.axes = {{false, 0.2}, {false, 0.8}};
  AddRowAxes(k);
  k.dimensions = {{true, 0.65, 0, 0.2, "X1", 0.07, 0.57},
                  {true, 0.65, 0.2, 0.8, "dl", 0.47, 0.57},
                  {true, 0.65, 0.8, 1, "X2", 0.88, 0.57}};
  AddRowDimensions(k, 0.33, 0.35);
  return k;
}

std::optional<Sketch> SketchOf(int mode) {
  switch (mode) {
    case kNozzleOneWall:
    case kNozzleOppositeWalls:
      return WallSketch();
    case kNozzleCeiling:
      return CeilingSketch();
    case kNozzleOneDuct:
      return OneDuctSketch();
    case kNozzleTwoDucts:
      return TwoDuctSketch();
    default:
      return std::nullopt;
  }
}

void DrawSymbols(platform::Canvas& canvas, const SketchFrame& f, const Sketch& k) {
  canvas.pen = platform::Pen{Black, 1, platform::PenStyle::Solid};
  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  for (const auto& [a, b] : k.circles) {
    canvas.Ellipse(f.X(a) - f.r, f.Y(b) - f.r, f.X(a) + f.r, f.Y(b) + f.r);
  }
  canvas.brush = platform::Brush{Silver, platform::BrushStyle::Solid};
  for (const Duct& duct : k.ducts) {
    plan::FillOutlinedRect(canvas, f.X(duct.a) - f.d, f.Y(0), f.X(duct.a) + f.d, f.Y(1));
  }
  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  for (const Duct& duct : k.ducts) {
    // The box stands against the duct's outer edge.
    const double inner = duct.nozzlesRight ? f.X(duct.a) + f.d : f.X(duct.a) - f.d - f.t;
    for (const double b : kDuctRows) {
      plan::FillOutlinedRect(canvas, inner, f.Y(b) - f.t, inner + f.t, f.Y(b) + f.t);
    }
  }
}

void DrawAxes(platform::Canvas& canvas, const SketchFrame& f, const Sketch& k) {
  // Dotted black, the gaps in the white of the brush.
  canvas.pen = platform::Pen{Black, 1, platform::PenStyle::Dot};
  for (const AxisLine& axis : k.axes) {
    if (axis.horizontal) {
      canvas.MoveTo(f.X(0), f.Y(axis.at));
      canvas.LineTo(f.X(1), f.Y(axis.at));
    } else {
      canvas.MoveTo(f.X(axis.at), f.Y(0));
      canvas.LineTo(f.X(axis.at), f.Y(1));
    }
  }
}

void DrawDimensions(platform::Canvas& canvas, const SketchFrame& f, const Sketch& k) {
  canvas.pen = platform::Pen{Maroon, 1, platform::PenStyle::Solid};
  canvas.font.color = Maroon;
  plan::SetSketchLabelFont(canvas);
  for (const Dimension& dim : k.dimensions) {
    if (dim.horizontal) {
      plan::HorizontalDimension(canvas, f.X(dim.from), f.X(dim.to), f.Y(dim.at), f.s);
    } else {
      plan::VerticalDimension(canvas, f.X(dim.at), f.Y(dim.to), f.Y(dim.from), f.s);
    }
    canvas.TextOut(f.X(dim.labelA), f.Y(dim.labelB), dim.label);
  }
  if (k.caption) canvas.TextOut(f.X(k.captionA), f.Y(k.captionB), k.caption);
}

void FillWhite(platform::Canvas& canvas) {
  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  canvas.FillRect(platform::Rect{0, 0, canvas.Width(), canvas.Height()});
}

}  // namespace

void DrawNozzleSketch(platform::Canvas& canvas, int mode) {
  const SketchFrame f(canvas);
  FillWhite(canvas);
  canvas.pen = platform::Pen{Maroon, 1, platform::PenStyle::Solid};
  plan::OutlineRect(canvas, f.X(0), f.Y(0), f.X(1), f.Y(1));
  const std::optional<Sketch> sketch = SketchOf(mode);
  if (!sketch) return;
  DrawSymbols(canvas, f, *sketch);
  DrawAxes(canvas, f, *sketch);
  DrawDimensions(canvas, f, *sketch);
}

void DrawInstallationSketch(platform::Canvas& canvas, const platform::Bitmap& sketch) {
  FillWhite(canvas);
  if (sketch.width <= 0 || sketch.height <= 0) return;
  const double w = canvas.Width();
  const double margin = 0.01 * w;
  const double bottom = margin + 0.98 * w * sketch.height / sketch.width;
  const std::optional<int> left = platform::ToPixel(margin), right = platform::ToPixel(0.99 * w),
                           low = platform::ToPixel(bottom);
  if (!left || !right || !low) return;
  canvas.StretchDraw(platform::Rect{*left, *left, *right, *low}, sketch);
}

}  // namespace mur5::nozzle
