#include "design/section/room_section_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/number_row.h"
#include "platform/core/text.h"

namespace mur5::section {
namespace {

using platform::Canvas;

void FillArea(Canvas& canvas, double x1, double y1, double x2, double y2) {
  const auto l = platform::ToPixel(x1), t = platform::ToPixel(y1);
  const auto r = platform::ToPixel(x2), b = platform::ToPixel(y2);
  if (l && t && r && b) canvas.FillRect(platform::Rect{*l, *t, *r, *b});
}

void Line(Canvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// The grid and number steps of both axes.
struct Steps {
  GridBand length, height;
};

Steps StepsOf(const GridPolicy& grid, float length, float height) {
  const GridBand& along = grid.length.Of(length);
  return {along, grid.heightByLength ? along : grid.height.Of(height)};
}

// How many lines (or numbers) `step` m apart an extent holds; 0 for no step.
double CountOf(float extent, double step) {
  return step > 0 ? std::floor(extent / step) : 0;
}

void DrawGrid(Canvas& canvas, const SectionFrame& f, const Steps& steps) {
  const int across = static_cast<int>(CountOf(f.length, steps.length.step));
  for (int k = 1; k <= across; ++k) {
    const double x = f.X(k * steps.length.step);
    Line(canvas, x, f.top, x, f.Floor());
  }
  const int up = static_cast<int>(CountOf(f.height, steps.height.step));
  for (int k = 1; k <= up; ++k) {
    const double y = f.Y(k * steps.height.step);
    Line(canvas, f.left, y, f.Right(), y);
  }
}

// Every axis number of the frame: the height axis bottom up, then the length axis. A number
// that would overlap the one before it on its axis is left out.
void DrawAxisNumbers(Canvas& canvas, const SectionFrame& f, const SectionFrameStyle& style,
                     const Steps& steps) {
  const double floorLine = f.Floor();
  const AxisNumbers rule = style.grid.numbers;
  platform::NumberRow heights(canvas);
  heights.TextOut(style.heightNumbersX, floorLine + style.heightZeroDy, "0");
  const double n = steps.height.numberStep;
  const int up = static_cast<int>(CountOf(f.height, n));
  for (int k = 1; k <= up; ++k) {
    heights.TextOut(style.heightNumbersX,
                    floorLine - k * n * static_cast<double>(f.h) / f.height + style.heightNumbersDy,
                    AxisNumberText(rule, n, k));
  }
  const double lengthY = floorLine + style.lengthNumbersDy;
  platform::NumberRow lengths(canvas);
  lengths.TextOut(f.left + style.lengthZeroDx, lengthY, "0");
  const double m = steps.length.numberStep;
  const int across = static_cast<int>(CountOf(f.length, m));
  for (int k = 1; k <= across; ++k) {
    lengths.TextOut(f.left + k * m * static_cast<double>(f.w) / f.length + style.lengthNumbersDx,
                    lengthY, AxisNumberText(rule, m, k));
  }
}

// A room whose grid would have more lines or numbers than the picture has pixels (only from an
// edited project file) keeps its outline without grid and numbers, so the loops stay short.
bool GridFits(const Canvas& canvas, const SectionFrame& f, const Steps& s) {
  const double width = canvas.Width(), height = canvas.Height();
  return CountOf(f.length, s.length.step) <= width &&
         CountOf(f.length, s.length.numberStep) <= width &&
         CountOf(f.height, s.height.step) <= height &&
         CountOf(f.height, s.height.numberStep) <= height;
}

void FillCanvas(Canvas& canvas) {
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect(platform::Rect{0, 0, canvas.Width(), canvas.Height()});
}

void DrawZone(Canvas& canvas, const SectionFrame& f, const SectionInputs& in,
              const SectionFrameStyle& style) {
  canvas.pen = style.zonePen;
  const double right = in.rightIsWall ? f.X(in.length - 0.5) : f.Right();
  canvas.MoveTo(f.X(0.5), f.Floor());
  canvas.LineTo(f.X(0.5), f.Y(in.zoneHeight));
  canvas.LineTo(right, f.Y(in.zoneHeight));
  if (in.rightIsWall) canvas.LineTo(right, f.Floor());
}

}  // namespace

std::string AxisNumberText(AxisNumbers rule, double step, int k) {
  if (rule == AxisNumbers::WholeMetres) return platform::Format("%d", static_cast<int>(k * step));
  return platform::Format(step == 0.5 ? "%1.1f" : "%1.0f", k * step);
}

const GridBand& AxisBands::Of(float extent) const {
  for (int i = 0; i + 1 < count; ++i) {
    if (extent <= bands[static_cast<size_t>(i)].upTo) return bands[static_cast<size_t>(i)];
  }
  return bands[static_cast<size_t>(count - 1)];
}

SectionFrameStyle ScreenSectionStyle(int canvasWidth, int canvasHeight, const GridPolicy& grid) {
  const double W = canvasWidth, Hc = canvasHeight;
  SectionFrameStyle s;
  s.left = 0.03 * W;
  s.top = 0.07 * Hc;
  s.nominalWidth = 0.89 * W;
  s.heightCap = 0.5 * W;
  s.heightNumbersX = static_cast<float>(s.left) - 0.025 * W;
  s.heightZeroDy = -0.01 * W;
  s.heightNumbersDy = -0.01 * W;
  s.lengthZeroDx = 0;
  s.lengthNumbersDx = -0.005 * W;
  s.lengthNumbersDy = 0.005 * Hc;
  s.labelsDx = 0.005 * W;
  s.zoneLabelDy = -0.015 * Hc;
  s.mountLabelDy = -0.015 * Hc;
  s.mountLabelMargin = 0.5;
  s.flowLabelDy = -0.04 * Hc;
  s.grid = grid;
  return s;
}

std::optional<platform::FailedCheck> SectionRoomCheck(const SectionInputs& in) {
  if (!(in.length > 0)) return platform::InputCheckFailed("Определите длину помещения !", "");
  if (!(in.height > 0)) return platform::InputCheckFailed("Определите высоту помещения !", "");
  return std::nullopt;
}

// Returns where the label ends, device pixels.
double DrawFlowLabel(Canvas& canvas, const SectionFrame& f, const SectionInputs& in,
                     const SectionFrameStyle& style) {
  const double flow = in.flowPerTerminal;
  if (style.flowLabelColor) canvas.font.color = *style.flowLabelColor;
  const std::string label = style.flowPerMetre ? platform::Format("Vol = %1.1f l/sm", flow)
                                               : platform::Format("Vol = %1.1f l/s", flow);
  canvas.TextOut(f.X(in.flowLabelX), f.top + style.flowLabelDy, label);
  return f.X(in.flowLabelX) + canvas.TextWidth(label);
}

DrawnSection RoomSectionFrame(Canvas& canvas, const SectionInputs& in,
                              const SectionFrameStyle& style) {
  if (style.fillCanvas) FillCanvas(canvas);
  if (auto refused = SectionRoomCheck(in)) return std::unexpected(*refused);
  SectionFrame f;
  f.length = in.length;
  f.height = in.height;
  f.left = static_cast<float>(style.left);
  f.top = static_cast<float>(style.top);
  const double candidate = style.nominalWidth * in.height / in.length;
  if (style.heightCap >= static_cast<float>(candidate)) {
    f.w = static_cast<float>(style.nominalWidth);
    f.h = static_cast<float>(candidate);
  } else {
    f.h = static_cast<float>(style.heightCap);
    f.w = static_cast<float>(style.heightCap * in.length / in.height);
  }
  const Steps steps = StepsOf(style.grid, in.length, in.height);
  f.gridStepX = steps.length.step;
  f.gridStepY = steps.height.step;
  const double right = f.Right();
  const double floorLine = f.Floor();

  canvas.brush = {style.airColor, platform::BrushStyle::Solid};
  FillArea(canvas, f.left, f.top, right, floorLine);
  const bool zone = in.zoneHeight > 0;
  if (zone && style.zoneFill) {
    canvas.brush = {*style.zoneFill, platform::BrushStyle::Solid};
    const double zoneRight = in.rightIsWall ? right - 0.5 * f.w / f.length : right;
    FillArea(canvas, f.X(0.5), f.Y(in.zoneHeight), zoneRight, floorLine);
  }
  canvas.pen = style.outlinePen;
  canvas.MoveTo(f.left, f.top);
  canvas.LineTo(right, f.top);
  canvas.LineTo(right, floorLine);
  canvas.LineTo(f.left, floorLine);
  canvas.LineTo(f.left, f.top);

  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.font.color = style.numberColor;
  canvas.pen = style.gridPen;
  if (GridFits(canvas, f, steps)) {
    DrawGrid(canvas, f, steps);
    DrawAxisNumbers(canvas, f, style, steps);
  }

  const double labelsX = right + style.labelsDx;
  // The mount label stands at least a text height above the zone label, so that the two never
  // overlap in a flat section (a long room, or a mount height just above the zone).
  double mountLabelY = f.Y(in.mountHeight) + style.mountLabelDy;
  if (zone) {
    DrawZone(canvas, f, in, style);
    if (style.zoneLabel) {
      canvas.font.color = platform::colors::Red;
      const std::string label = platform::Format("occ=%1.1f", static_cast<double>(in.zoneHeight));
      const double zoneLabelY = f.Y(in.zoneHeight) + style.zoneLabelDy;
      canvas.TextOut(labelsX, zoneLabelY, label);
      mountLabelY = std::min(mountLabelY, zoneLabelY - canvas.TextHeight(label));
    }
  }
  // The sum is held as the 32-bit value it stands for, so that a mounting height entered as
  // exactly the zone height plus the margin gets no label.
  if (style.mountLabel &&
      static_cast<float>(in.zoneHeight + style.mountLabelMargin) < in.mountHeight) {
    canvas.font.color = platform::colors::Red;
    canvas.TextOut(labelsX, mountLabelY,
                   platform::Format("H=%1.1f", static_cast<double>(in.mountHeight)));
  }
  f.flowLabelRight = f.left;
  if (style.flowLabel) f.flowLabelRight = DrawFlowLabel(canvas, f, in, style);
  return f;
}

double AfterFlowLabel(platform::Canvas& canvas, const SectionFrame& frame) {
  return frame.flowLabelRight + canvas.TextWidth("  ");
}

}  // namespace mur5::section
