#include "design/section/room_section_frame.h"

#include <cmath>

#include "platform/core/number_row.h"
#include "platform/core/text.h"

namespace mur5::section {
namespace {

using platform::Canvas;

// Grid step and numbering step of the room length, m.
struct Steps {
  double grid;
  int numbers;
};

Steps StepsFor(float length, GridBands bands) {
  if (length <= 5) return {0.5, 1};
  if (length <= 19.9 || bands == GridBands::Ceiling) return {1, 1};
  if (bands == GridBands::TwoWalls && length > 49.9) return {10, 10};
  return {2, 2};
}

void FillArea(Canvas& canvas, double x1, double y1, double x2, double y2) {
  const auto l = platform::ToPixel(x1), t = platform::ToPixel(y1);
  const auto r = platform::ToPixel(x2), b = platform::ToPixel(y2);
  if (l && t && r && b) canvas.FillRect(platform::Rect{*l, *t, *r, *b});
}

void Line(Canvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void DrawGrid(Canvas& canvas, const SectionFrame& f, double step) {
  const double right = static_cast<double>(f.left) + f.w;
  const double floorLine = static_cast<double>(f.top) + f.h;
  const int across = static_cast<int>(std::floor(f.length / step));
  for (int k = 1; k <= across; ++k) Line(canvas, f.X(k * step), f.top, f.X(k * step), floorLine);
  const int up = static_cast<int>(std::floor(f.height / step));
  for (int k = 1; k <= up; ++k) Line(canvas, f.left, f.Y(k * step), right, f.Y(k * step));
}

// A number that would overlap the one before it on its axis is left out.
void DrawAxisNumbers(Canvas& canvas, const SectionFrame& f, const SectionFrameStyle& style,
                     int n) {
  const double floorLine = static_cast<double>(f.top) + f.h;
  platform::NumberRow heights(canvas);
  heights.TextOut(style.heightNumbersX, floorLine + style.heightNumbersDy, "0");
  const int up = static_cast<int>(std::floor(f.height / static_cast<double>(n)));
  for (int k = 1; k <= up; ++k) {
    heights.TextOut(style.heightNumbersX,
                    floorLine - k * n * static_cast<double>(f.h) / f.height + style.heightNumbersDy,
                    platform::Format("%d", k * n));
  }
  const double lengthY = floorLine + style.lengthNumbersDy;
  platform::NumberRow lengths(canvas);
  lengths.TextOut(f.left + style.lengthZeroDx, lengthY, "0");
  const int across = static_cast<int>(std::floor(f.length / static_cast<double>(n)));
  for (int k = 1; k <= across; ++k) {
    lengths.TextOut(f.left + k * n * static_cast<double>(f.w) / f.length + style.lengthNumbersDx,
                    lengthY, platform::Format("%d", k * n));
  }
}

}  // namespace

SectionFrameStyle ScreenSectionStyle(int canvasWidth, int canvasHeight, GridBands bands) {
  const double W = canvasWidth, Hc = canvasHeight;
  SectionFrameStyle s;
  s.left = 0.03 * W;
  s.top = 0.07 * Hc;
  s.nominalWidth = 0.89 * W;
  s.heightCap = 0.5 * W;
  s.heightNumbersX = static_cast<float>(s.left) - 0.025 * W;
  s.heightNumbersDy = -0.01 * W;
  s.lengthZeroDx = 0;
  s.lengthNumbersDx = -0.005 * W;
  s.lengthNumbersDy = 0.005 * Hc;
  s.labelsDx = 0.005 * W;
  s.labelsDy = -0.015 * Hc;
  s.mountLabelMargin = 0.5;
  s.flowLabelDy = -0.04 * Hc;
  s.bands = bands;
  return s;
}

SectionFrame RoomSectionFrame(Canvas& canvas, const SectionInputs& in,
                              const SectionFrameStyle& style) {
  if (style.fillCanvas) {
    canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
    canvas.FillRect(platform::Rect{0, 0, canvas.Width(), canvas.Height()});
  }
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
  const double right = static_cast<double>(f.left) + f.w;
  const double floorLine = static_cast<double>(f.top) + f.h;

  canvas.brush = {style.airColor, platform::BrushStyle::Solid};
  FillArea(canvas, f.left, f.top, right, floorLine);
  const bool zone = in.zoneHeight > 0;
  if (zone && style.zoneFill) {
    canvas.brush = {*style.zoneFill, platform::BrushStyle::Solid};
    FillArea(canvas, f.X(0.5), f.Y(in.zoneHeight), right - 0.5 * f.w / f.length, floorLine);
  }
  canvas.pen = style.outlinePen;
  canvas.MoveTo(f.left, f.top);
  canvas.LineTo(right, f.top);
  canvas.LineTo(right, floorLine);
  canvas.LineTo(f.left, floorLine);
  canvas.LineTo(f.left, f.top);

  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.font.color = style.numberColor;
  const Steps steps = StepsFor(in.length, style.bands);
  canvas.pen = style.gridPen;
  // A room whose grid would have more lines than the picture has pixels (only from an edited
  // project file) keeps its outline without grid and numbers, so the loops stay short.
  if (std::floor(in.length / steps.grid) <= canvas.Width() &&
      std::floor(in.height / steps.grid) <= canvas.Height()) {
    DrawGrid(canvas, f, steps.grid);
    DrawAxisNumbers(canvas, f, style, steps.numbers);
  }

  const double labelsX = right + style.labelsDx;
  if (zone) {
    canvas.pen = style.zonePen;
    canvas.MoveTo(f.X(0.5), floorLine);
    canvas.LineTo(f.X(0.5), f.Y(in.zoneHeight));
    canvas.LineTo(f.X(in.length - 0.5), f.Y(in.zoneHeight));
    canvas.LineTo(f.X(in.length - 0.5), floorLine);
    if (style.zoneLabel) {
      canvas.font.color = platform::colors::Red;
      canvas.TextOut(labelsX, f.Y(in.zoneHeight) + style.labelsDy,
                     platform::Format("occ=%1.1f", static_cast<double>(in.zoneHeight)));
    }
  }
  // The sum is held as the 32-bit value it stands for, so that a mounting height entered as
  // exactly the zone height plus the margin gets no label.
  if (style.mountLabel &&
      static_cast<float>(in.zoneHeight + style.mountLabelMargin) < in.mountHeight) {
    canvas.font.color = platform::colors::Red;
    canvas.TextOut(labelsX, f.Y(in.mountHeight) + style.labelsDy,
                   platform::Format("H=%1.1f", static_cast<double>(in.mountHeight)));
  }
  if (style.flowLabel) {
    canvas.TextOut(static_cast<double>(f.left), f.top + style.flowLabelDy,
                   platform::Format("Vol = %1.1f l/s", static_cast<double>(in.flowPerTerminal)));
  }
  return f;
}

}  // namespace mur5::section
