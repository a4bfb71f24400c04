#include "design/plan/plan_view_frame.h"

#include <cmath>
#include <optional>

#include "platform/core/number_row.h"
#include "platform/core/text.h"

namespace mur5 {
namespace {

using platform::colors::Black;
using platform::colors::White;

int Trunc(double v) { return platform::ToPixel(v).value_or(0); }

// The bands of both axes for the extent.
struct Steps {
  section::GridBand across, up;
};

Steps StepsOf(const PlanGridPolicy& grid, PlanExtent e) {
  const section::GridBand& up = grid.up.Of(e.up);
  return {grid.acrossFollowsUp && e.across < e.up ? up : grid.across.Of(e.across), up};
}

// How many lines (or numbers) `step` m apart an extent holds; 0 for no step.
int CountOf(float extent, double step) {
  return step > 0 ? static_cast<int>(std::floor(extent / step)) : 0;
}

void DrawGrid(platform::Canvas& canvas, const PlanFrame& f, PlanExtent e, const Steps& steps) {
  // A line at the far edge is drawn over the outline.
  const double sA = steps.across.step;
  for (int i = 1; i <= CountOf(e.across, sA); ++i) {
    const double x = f.x0 + i * (f.drawW * sA / e.across);
    canvas.MoveTo(x, f.y0);
    canvas.LineTo(x, f.y0 + f.drawH);
  }
  const double sC = steps.up.step;
  for (int i = 1; i <= CountOf(e.up, sC); ++i) {
    const double y = f.y0 + f.drawH - i * (f.drawH * sC / e.up);
    canvas.MoveTo(f.x0, y);
    canvas.LineTo(f.x0 + f.drawW, y);
  }
}

void DrawNumbers(platform::Canvas& canvas, const PlanFrame& f, PlanExtent e, double wI,
                 double hI, const PlanFrameStyle& style, const Steps& steps) {
  canvas.font.height = style.numberFontHeight;
  canvas.font.color = style.numberColor;
  const double bottom = f.y0 + f.drawH;
  const section::AxisNumbers rule = style.grid.numbers;

  // A number that would overlap the one before it on its axis is left out.
  const double xUp = f.x0 + style.upNumbersDx * wI;
  platform::NumberRow upNumbers(canvas);
  upNumbers.TextOut(xUp, bottom + style.upZeroDy * wI, "0");
  const double stepUp = steps.up.numberStep;
  const double lift =
      (stepUp == 1 ? style.upNumberLift : style.upWideNumberLift) * (style.liftsOfWidth ? wI : hI);
  for (int k = 1; k <= CountOf(e.up, stepUp); ++k) {
    upNumbers.TextOut(xUp, bottom - k * stepUp * f.ky - lift,
                      section::AxisNumberText(rule, stepUp, k));
  }

  const double yAcross = bottom + style.acrossNumbersDy * hI;
  const double dxAcross = style.acrossNumbersDx * wI;
  platform::NumberRow acrossNumbers(canvas);
  acrossNumbers.TextOut(f.x0 + dxAcross, yAcross, "0");
  const double stepAcross = steps.across.numberStep;
  for (int k = 1; k <= CountOf(e.across, stepAcross); ++k) {
    acrossNumbers.TextOut(f.x0 + k * stepAcross * f.kx + dxAcross, yAcross,
                          section::AxisNumberText(rule, stepAcross, k));
  }
}

bool PositiveFinite(PlanExtent e) {
  return std::isfinite(e.across) && std::isfinite(e.up) && e.across > 0 && e.up > 0;
}

// True when the picture can hold the extent's grid: no more grid lines along each direction
// than the picture has pixels (which also keeps the loops short).
bool GridFits(PlanExtent e, const Steps& steps, double wI, double hI) {
  return std::floor(e.across / steps.across.step) <= wI && std::floor(e.up / steps.up.step) <= hI;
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
  const Steps steps = drawable ? StepsOf(style.grid, extent) : Steps{};
  const bool gridFits = drawable && GridFits(extent, steps, wI, hI);
  if (gridFits || (style.areaWithoutGrid && drawable)) {
    f.drawn = true;
    PlaceArea(f, extent, margins, wI, hI, style);
    canvas.brush.color = style.areaColor;
    canvas.FillRect(platform::Rect{Trunc(f.x0), Trunc(f.y0), Trunc(f.x0 + f.drawW),
                                   Trunc(f.y0 + f.drawH)});
    canvas.pen = style.outlinePen;
    canvas.brush.color = White;
    OutlineRect(canvas, f.x0, f.y0, f.x0 + f.drawW, f.y0 + f.drawH);
    canvas.pen = style.gridPen;
    if (gridFits) {
      DrawGrid(canvas, f, extent, steps);
      DrawNumbers(canvas, f, extent, wI, hI, style, steps);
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
    canvas.Rectangle(frame.X(t.left), frame.YDown(t.top), frame.X(t.right),
                     frame.YDown(t.bottom));
  }
}

}  // namespace mur5
