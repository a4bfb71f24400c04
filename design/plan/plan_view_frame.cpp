#include "design/plan/plan_view_frame.h"

#include <cmath>
#include <optional>

#include "platform/core/number_row.h"
#include "platform/core/picture_text.h"
#include "platform/core/text.h"

namespace mur5::plan {
namespace {

using platform::colors::Black;
using platform::colors::White;

int Trunc(double v) { return platform::ToPixel(v).value_or(0); }

// The bands of both axes for the extent.
struct Bands {
  section::GridBand across, up;
};

Bands BandsOf(const PlanGridPolicy& grid, PlanExtent e) {
  const section::GridBand& up = grid.up.Of(e.up);
  return {grid.acrossFollowsUp && e.across < e.up ? up : grid.across.Of(e.across), up};
}

// The steps both axes are drawn with.
struct Steps {
  section::AxisSteps across, up;
};

// How many lines (or numbers) `step` m apart an extent holds; 0 for no step.
int CountOf(float extent, double step) {
  return step > 0 ? static_cast<int>(std::floor(extent / step)) : 0;
}

void DrawGrid(platform::Canvas& canvas, const PlanFrame& f, PlanExtent e, const Steps& steps) {
  // A line at the far edge is drawn over the outline.
  const double sA = steps.across.grid;
  for (int i = 1; i <= CountOf(e.across, sA); ++i) {
    const double x = f.x0 + i * (f.drawW * sA / e.across);
    canvas.MoveTo(x, f.y0);
    canvas.LineTo(x, f.y0 + f.drawH);
  }
  const double sC = steps.up.grid;
  for (int i = 1; i <= CountOf(e.up, sC); ++i) {
    const double y = f.y0 + f.drawH - i * (f.drawH * sC / e.up);
    canvas.MoveTo(f.x0, y);
    canvas.LineTo(f.x0 + f.drawW, y);
  }
}

// Where the numbers stand: the picture's size and the style.
struct NumberPlace {
  const PlanFrame& f;
  PlanExtent e;
  double wI, hI;
  const PlanFrameStyle& style;
};

// The upward axis's numbers `step` m apart, bottom up; true when none had to be left out (the
// row leaves out a number that would overlap the one before it).
bool UpNumbers(platform::Canvas& canvas, const NumberPlace& p, double step,
               platform::NumberRow::Mode mode) {
  const double bottom = p.f.y0 + p.f.drawH;
  const double xUp = p.f.x0 + p.style.upNumbersDx * p.wI;
  platform::NumberRow row(canvas, mode);
  bool all = row.TextOut(xUp, bottom + p.style.upZeroDy * p.wI, "0");
  const double lift = (step == 1 ? p.style.upNumberLift : p.style.upWideNumberLift) *
                      (p.style.liftsOfWidth ? p.wI : p.hI);
  for (int k = 1; k <= CountOf(p.e.up, step); ++k) {
    all = row.TextOut(xUp, bottom - k * step * p.f.ky - lift,
                      section::AxisNumberText(p.style.grid.numbers, step, k)) &&
          all;
    if (!all && mode == platform::NumberRow::Mode::Measure) return false;
  }
  return all;
}

// The numbers across `step` m apart, left to right, as UpNumbers.
bool AcrossNumbers(platform::Canvas& canvas, const NumberPlace& p, double step,
                   platform::NumberRow::Mode mode) {
  const double y = p.f.y0 + p.f.drawH + p.style.acrossNumbersDy * p.hI;
  const double dx = p.style.acrossNumbersDx * p.wI;
  platform::NumberRow row(canvas, mode);
  bool all = row.TextOut(p.f.x0 + dx, y, "0");
  for (int k = 1; k <= CountOf(p.e.across, step); ++k) {
    all = row.TextOut(p.f.x0 + k * step * p.f.kx + dx, y,
                      section::AxisNumberText(p.style.grid.numbers, step, k)) &&
          all;
    if (!all && mode == platform::NumberRow::Mode::Measure) return false;
  }
  return all;
}

// The steps in the numbers' font (which the canvas has then).
Steps StepsOf(platform::Canvas& canvas, const NumberPlace& p, const Bands& bands) {
  using Mode = platform::NumberRow::Mode;
  const double gap = section::MinGridGap(canvas);
  return {
      section::EvenAxisSteps(bands.across, p.f.kx, gap,
                             [&](double s) { return AcrossNumbers(canvas, p, s, Mode::Measure); }),
      section::EvenAxisSteps(bands.up, p.f.ky, gap,
                             [&](double s) { return UpNumbers(canvas, p, s, Mode::Measure); })};
}

void SetNumberFont(platform::Canvas& canvas, const PlanFrameStyle& style) {
  canvas.font.height = platform::PictureTextHeight(canvas, style.numberFont);
  canvas.font.color = style.numberColor;
}

bool PositiveFinite(PlanExtent e) {
  return std::isfinite(e.across) && std::isfinite(e.up) && e.across > 0 && e.up > 0;
}

// True when the picture can hold the extent's grid: no more grid lines along each direction
// than the picture has pixels (which also keeps the loops short).
bool GridFits(PlanExtent e, const Steps& steps, double wI, double hI) {
  return std::floor(e.across / steps.across.grid) <= wI && std::floor(e.up / steps.up.grid) <= hI;
}

// The area's origin and size for the style's arithmetic.
void PlaceArea(PlanFrame& f, PlanExtent extent, PlanMargins margins, double wI, double hI,
               const PlanFrameStyle& style) {
  const double A = extent.across, C = extent.up;
  f.x0 = margins.left * wI;
  f.y0 = margins.top * hI;
  if (style.storedOrigin) {
    f.x0 = platform::ToStoredFloat(f.x0);
    f.y0 = platform::ToStoredFloat(f.y0);
  }
  const double cap = style.heightCap * wI;
  const double hFit = style.width * wI * C / A;
  const double heightToCap = style.capStoredHeight ? platform::ToStoredFloat(hFit) : hFit;
  if (cap >= heightToCap) {
    f.drawW = platform::ToStoredFloat(style.width * wI);
    f.drawH = platform::ToStoredFloat(hFit);
  } else {
    f.drawH = platform::ToStoredFloat(cap);
    f.drawW = platform::ToStoredFloat(style.cappedWidthFromCap ? cap * A / C : f.drawH * A / C);
  }
  f.kx = f.drawW / A;
  f.ky = f.drawH / C;
}

}  // namespace

void OutlineRect(platform::Canvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y1);
  canvas.LineTo(x2, y2);
  canvas.LineTo(x1, y2);
  canvas.LineTo(x1, y1);
}

void FillOutlinedRect(platform::Canvas& canvas, double x1, double y1, double x2, double y2) {
  const std::optional<int> l = platform::ToPixel(x1), t = platform::ToPixel(y1),
                           r = platform::ToPixel(x2), b = platform::ToPixel(y2);
  // A corner out of range draws no fill, as the canvas refuses such a call.
  if (l && t && r && b) canvas.FillRect(platform::Rect{*l, *t, *r, *b});
  OutlineRect(canvas, x1, y1, x2, y2);
}

PlanFrame PlanViewFrame(platform::Canvas& canvas, PlanExtent extent, PlanMargins margins) {
  return PlanViewFrame(canvas, extent, margins, PlanFrameStyle{});
}

PlanFrame PlanViewFrame(platform::Canvas& canvas, PlanExtent extent, PlanMargins margins,
                        const PlanFrameStyle& style) {
  const double wI = canvas.Width();
  const double hI = canvas.Height();
  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  if (style.whitePicture) canvas.FillRect(platform::Rect{0, 0, Trunc(wI), Trunc(hI)});

  PlanFrame f;
  const bool drawable = PositiveFinite(extent);
  PlanFrame placed;
  if (drawable) PlaceArea(placed, extent, margins, wI, hI, style);
  const NumberPlace numbers{placed, extent, wI, hI, style};
  if (drawable) SetNumberFont(canvas, style);
  const bool griddable = drawable && extent.across <= section::kLongestGriddedExtent &&
                         extent.up <= section::kLongestGriddedExtent;
  const Steps steps = griddable ? StepsOf(canvas, numbers, BandsOf(style.grid, extent)) : Steps{};
  const bool gridFits = griddable && GridFits(extent, steps, wI, hI);
  if (gridFits || (style.areaWithoutGrid && drawable)) {
    f = placed;
    f.drawn = true;
    canvas.brush.color = style.areaColor;
    canvas.FillRect(
        platform::Rect{Trunc(f.x0), Trunc(f.y0), Trunc(f.x0 + f.drawW), Trunc(f.y0 + f.drawH)});
    canvas.pen = style.outlinePen;
    canvas.brush.color = White;
    OutlineRect(canvas, f.x0, f.y0, f.x0 + f.drawW, f.y0 + f.drawH);
    canvas.pen = style.gridPen;
    if (gridFits) {
      DrawGrid(canvas, f, extent, steps);
      SetNumberFont(canvas, style);
      UpNumbers(canvas, numbers, steps.up.numbers, platform::NumberRow::Mode::Draw);
      AcrossNumbers(canvas, numbers, steps.across.numbers, platform::NumberRow::Mode::Draw);
    }
  }
  canvas.pen = platform::Pen{Black, 1, platform::PenStyle::Solid};
  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  return f;
}

void DrawPlanTerminals(platform::Canvas& canvas, const PlanFrame& frame,
                       const std::vector<PlanTerminal>& terminals, const platform::Pen& pen) {
  if (!frame.drawn) return;
  canvas.pen = pen;
  canvas.brush = platform::Brush{White, platform::BrushStyle::Solid};
  for (const PlanTerminal& t : terminals) {
    canvas.Rectangle(frame.X(t.left), frame.YDown(t.top), frame.X(t.right), frame.YDown(t.bottom));
  }
}

}  // namespace mur5::plan
