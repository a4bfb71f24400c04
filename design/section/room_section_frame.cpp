#include "design/section/room_section_frame.h"

#include <algorithm>
#include <cmath>

#include "design/project/shown_number.h"
#include "platform/core/number_row.h"
#include "platform/core/picture_text.h"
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

// The bands of both axes.
struct Bands {
  GridBand length, height;
};

Bands BandsOf(const GridPolicy& grid, float length, float height) {
  const GridBand& along = grid.length.Of(length);
  return {along, grid.heightByLength ? along : grid.height.Of(height)};
}

// The steps both axes are drawn with.
struct Steps {
  AxisSteps length, height;
};

// How many lines (or numbers) `step` m apart an extent holds; 0 for no step.
double CountOf(float extent, double step) { return step > 0 ? std::floor(extent / step) : 0; }

void DrawGrid(Canvas& canvas, const SectionFrame& f, const Steps& steps) {
  const int across = static_cast<int>(CountOf(f.length, steps.length.grid));
  for (int k = 1; k <= across; ++k) {
    const double x = f.X(k * steps.length.grid);
    Line(canvas, x, f.top, x, f.Floor());
  }
  const int up = static_cast<int>(CountOf(f.height, steps.height.grid));
  for (int k = 1; k <= up; ++k) {
    const double y = f.Y(k * steps.height.grid);
    Line(canvas, f.left, y, f.Right(), y);
  }
}

// The height axis's numbers `n` m apart, bottom up; true when none had to be left out (the
// row leaves out a number that would overlap the one before it).
// Drawing, `column` (when given) grows to hold the box of each number drawn.
bool HeightNumbers(Canvas& canvas, const SectionFrame& f, const SectionFrameStyle& style, double n,
                   platform::NumberRow::Mode mode, platform::Rect* column = nullptr) {
  const double floorLine = f.Floor();
  platform::NumberRow row(canvas, mode);
  auto number = [&](double y, const std::string& text) {
    const bool drawn = row.TextOut(style.heightNumbersX, y, text);
    const auto x0 = platform::ToPixel(style.heightNumbersX), y0 = platform::ToPixel(y);
    if (drawn && column != nullptr && x0 && y0) {
      const platform::TextSize size = canvas.TextExtent(text);
      const platform::Rect box{*x0, *y0, *x0 + size.width, *y0 + size.height};
      if (column->right <= column->left) {
        *column = box;
      } else {
        *column = {std::min(column->left, box.left), std::min(column->top, box.top),
                   std::max(column->right, box.right), std::max(column->bottom, box.bottom)};
      }
    }
    return drawn;
  };
  bool all = number(floorLine + style.heightZeroDy, "0");
  const int up = static_cast<int>(CountOf(f.height, n));
  for (int k = 1; k <= up; ++k) {
    all = number(floorLine - k * n * static_cast<double>(f.h) / f.height + style.heightNumbersDy,
                 AxisNumberText(style.grid.numbers, n, k)) &&
          all;
    if (!all && mode == platform::NumberRow::Mode::Measure) return false;
  }
  return all;
}

// The length axis's numbers `m` m apart, left to right, as HeightNumbers.
bool LengthNumbers(Canvas& canvas, const SectionFrame& f, const SectionFrameStyle& style, double m,
                   platform::NumberRow::Mode mode) {
  const double lengthY = f.Floor() + style.lengthNumbersDy;
  platform::NumberRow row(canvas, mode);
  bool all = row.TextOut(f.left + style.lengthZeroDx, lengthY, "0");
  const int across = static_cast<int>(CountOf(f.length, m));
  for (int k = 1; k <= across; ++k) {
    all = row.TextOut(f.left + k * m * static_cast<double>(f.w) / f.length + style.lengthNumbersDx,
                      lengthY, AxisNumberText(style.grid.numbers, m, k)) &&
          all;
    if (!all && mode == platform::NumberRow::Mode::Measure) return false;
  }
  return all;
}

Steps StepsOf(Canvas& canvas, const SectionFrame& f, const SectionFrameStyle& style,
              const Bands& bands) {
  using Mode = platform::NumberRow::Mode;
  const double gap = MinGridGap(canvas);
  return {
      EvenAxisSteps(bands.length, f.w / f.length, gap,
                    [&](double m) { return LengthNumbers(canvas, f, style, m, Mode::Measure); }),
      EvenAxisSteps(bands.height, f.h / f.height, gap,
                    [&](double n) { return HeightNumbers(canvas, f, style, n, Mode::Measure); })};
}

// Every axis number of the frame: the height axis bottom up, then the length axis.
void DrawAxisNumbers(Canvas& canvas, SectionFrame& f, const SectionFrameStyle& style,
                     const Steps& steps) {
  HeightNumbers(canvas, f, style, steps.height.numbers, platform::NumberRow::Mode::Draw,
                &f.heightNumbers);
  LengthNumbers(canvas, f, style, steps.length.numbers, platform::NumberRow::Mode::Draw);
}

// A room beyond any real size (only from an edited project file) keeps its outline without
// grid and numbers.
bool Griddable(const SectionFrame& f) {
  return f.length <= kLongestGriddedExtent && f.height <= kLongestGriddedExtent;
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
  // Whole metres as "%d" would write them, also for a step beyond the int range (a room of an
  // edited file, numbered in steps as long as itself).
  if (rule == AxisNumbers::WholeMetres) return platform::Format("%1.0f", std::trunc(k * step));
  return platform::Format(step == 0.5 ? "%1.1f" : "%1.0f", k * step);
}

double NextEvenStep(double step) {
  if (!(step > 0) || !std::isfinite(step)) return 1;
  double decade = std::pow(10.0, std::floor(std::log10(step)));
  for (;;) {
    for (const double m : {1.0, 2.0, 5.0}) {
      if (m * decade > step * (1 + 1e-9)) return m * decade;
    }
    decade *= 10;
  }
}

double MinGridGap(const platform::Canvas& canvas) {
  return platform::LegibleTextHeight(canvas) / 2.0;
}

AxisSteps EvenAxisSteps(const GridBand& band, double pixelsPerMetre, double minGridGap,
                        const std::function<bool(double)>& numbersFit) {
  // Past a step of 1e300 m nothing is left to thin: the loops end there for any extent.
  constexpr double kLongest = 1e300;
  AxisSteps s{band.step, band.numberStep};
  if (!(pixelsPerMetre > 0) || !std::isfinite(pixelsPerMetre)) return s;
  while (s.grid * pixelsPerMetre < minGridGap && s.grid < kLongest) s.grid = NextEvenStep(s.grid);
  if (s.numbers <= 0) return {s.grid, 0};
  auto onGrid = [&](double n) {
    const double r = n / s.grid;
    return std::abs(r - std::round(r)) < 1e-6 && r >= 1 - 1e-9;
  };
  // A number cannot be narrower than a pixel, so a step below a pixel is not tried. The band's
  // own step stands where it fits, on the grid or not; a wider one falls on grid lines.
  auto fits = [&](double n) { return n * pixelsPerMetre >= 1 && numbersFit(n); };
  if (fits(s.numbers)) return s;
  do {
    s.numbers = NextEvenStep(s.numbers);
  } while (s.numbers < kLongest && (!onGrid(s.numbers) || !fits(s.numbers)));
  return s;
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
  s.flowLabelPastNumbers = true;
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
  // A flow no design gives (an absurd value from a file) is named, not printed digit by digit.
  const std::string label =
      ShownLine(style.flowPerMetre ? "Vol = %1.1f l/sm" : "Vol = %1.1f l/s", flow);
  double x = f.X(in.flowLabelX);
  const double y = f.top + style.flowLabelDy;
  const platform::Rect& numbers = f.heightNumbers;
  const platform::TextSize size = canvas.TextExtent(label);
  if (style.flowLabelPastNumbers && numbers.right > numbers.left && y < numbers.bottom &&
      y + size.height > numbers.top && x < numbers.right + 1 && x + size.width > numbers.left) {
    x = numbers.right + canvas.TextWidth(" ");
  }
  canvas.TextOut(x, y, label);
  return x + size.width;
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
  if (Griddable(f)) {
    const Steps steps = StepsOf(canvas, f, style, BandsOf(style.grid, in.length, in.height));
    f.gridStepX = steps.length.grid;
    f.gridStepY = steps.height.grid;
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
      const std::string label = ShownLine("occ=%1.1f", static_cast<double>(in.zoneHeight));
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
    canvas.TextOut(labelsX, mountLabelY, ShownLine("H=%1.1f", static_cast<double>(in.mountHeight)));
  }
  f.flowLabelRight = f.left;
  if (style.flowLabel) f.flowLabelRight = DrawFlowLabel(canvas, f, in, style);
  return f;
}

double AfterFlowLabel(platform::Canvas& canvas, const SectionFrame& frame) {
  return frame.flowLabelRight + canvas.TextWidth("  ");
}

}  // namespace mur5::section
