#include "silencer/output/silencer_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/text.h"

namespace rq {

namespace {

constexpr platform::Color kBodyColour{10, 10, 10};
constexpr platform::Color kSplitterColour{200, 192, 184};
constexpr int kAnsiCharset = 0;
// The widest casing the checks allow holds about 25 splitters; a count far above that cannot be
// a real silencer, and drawing it would only repeat strokes on the same pixels.
constexpr int kMaxDrawnSplitters = 1000;
// The window's picture in the layout, 741 × 524 pixels at 120 ppi.
constexpr double kLayoutPictureHeight = 524;

struct P2 {
  double x = 0, y = 0;
};
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }

// The drawing's quantities: the inputs in mm, the rest in pixels of the canvas.
struct Layout {
  double B = 0, H = 0, L = 0, d = 0, s = 0;
  int n = 0;
  double b = 0, h = 0, e = 0, f = 0, x0 = 0, y0 = 0;
  double U = 0, a = 0;
  std::vector<double> cuts;  // section boundaries as fractions of the length, 0 .. 1
  double ell = 1;            // section length for the face diagonals

  double M(double v) const { return b * v / B; }
  P2 Shift(double t) const { return {t * e, -t * e}; }
  P2 LL() const { return {x0, y0}; }
  P2 LR() const { return {x0 + b, y0}; }
  P2 UR() const { return {x0 + b, y0 - h}; }
  P2 UL() const { return {x0, y0 - h}; }
  P2 A(double t) const { return {x0 + b + t * e + M(50), y0 - t * e + M(50)}; }
};

bool Drawable(const SilencerInput& in) {
  auto positive = [](float v) { return std::isfinite(v) && v > 0; };
  auto nonNegative = [](float v) { return std::isfinite(v) && v >= 0; };
  return positive(in.Silencer_Width) && positive(in.Silencer_Height) &&
         positive(in.Silencer_Length) && nonNegative(in.Splitter_Thickness) &&
         nonNegative(in.Splitter_Distance) && in.Splitter_Count >= 1;
}

Layout MakeLayout(const GeometryFrame& fr, const SilencerInput& in) {
  Layout g;
  g.B = in.Silencer_Width;
  g.H = in.Silencer_Height;
  g.L = in.Silencer_Length;
  g.d = in.Splitter_Thickness;
  g.s = in.Splitter_Distance;
  g.n = in.Splitter_Count;
  const double c = std::cos(std::numbers::pi / 4);
  const double depth = c * (g.L / 2) / g.B;
  const double k = std::min(0.76 / (depth + 1), 0.485 / (depth + g.H / g.B));
  g.b = k * fr.ScaleWidth;
  g.h = g.b * g.H / g.B;
  g.e = c * (g.b / 2) * g.L / g.B;
  g.f = g.M(40);
  g.x0 = fr.LeftMargin;
  g.y0 = fr.TopMargin + g.h + g.e;
  g.U = fr.OffsetUnit;
  g.a = fr.TickHalf;
  if (g.H > 500 && g.L > 2000) {
    g.cuts = {0, 0.33, 0.66, 1};
    g.ell = 0.33;
  } else if (g.H > 500 && g.L > 1400) {
    g.cuts = {0, 0.5, 1};
    g.ell = 0.5;
  } else {
    g.cuts = {0, 1};
  }
  return g;
}

void Line(platform::Canvas& canvas, P2 from, P2 to) {
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

// A path of lines through the points.
void Path(platform::Canvas& canvas, const std::vector<P2>& points) {
  canvas.MoveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) canvas.LineTo(points[i].x, points[i].y);
}

void Text(platform::Canvas& canvas, P2 at, const std::string& text) {
  canvas.TextOut(at.x, at.y, text);
}

// The visible part of a flange f wider than the face on every side, shifted by P(t).
void BackFlange(platform::Canvas& canvas, const Layout& g, double t) {
  const P2 p = g.Shift(t);
  const double x0 = g.x0, y0 = g.y0, b = g.b, h = g.h, f = g.f;
  Path(canvas,
       {P2{x0 + b - f, y0 + f} + p, P2{x0 + b + f, y0 + f} + p, P2{x0 + b + f, y0 - h - f} + p,
        P2{x0 - f, y0 - h - f} + p, P2{x0 - f, y0 - h + f} + p});
}

void DrawCasing(platform::Canvas& canvas, const Layout& g) {
  Path(canvas, {g.LL(), g.LR(), g.UR(), g.UL(), g.LL()});
  for (P2 corner : {g.LR(), g.UR(), g.UL()})
    for (size_t i = 0; i + 1 < g.cuts.size(); ++i)
      Line(canvas, corner + g.Shift(g.cuts[i]) + P2{g.f, -g.f}, corner + g.Shift(g.cuts[i + 1]));
  const double le = g.ell * g.e;
  for (size_t i = 0; i + 1 < g.cuts.size(); ++i) {
    const double ta = g.cuts[i], tb = g.cuts[i + 1];
    const double x = g.x0 + g.b + ta * g.e + g.f;
    Line(canvas, P2{x, g.y0 - ta * g.e - g.f * (le + g.h) / le}, g.UR() + g.Shift(tb));
    Line(canvas, P2{x, g.y0 - g.h - ta * g.e + g.f * (g.h - le) / le}, g.LR() + g.Shift(tb));
  }
  Line(canvas, g.UR() + g.Shift(1), g.UL() + g.Shift(1));
  Line(canvas, g.LR() + g.Shift(1), g.UR() + g.Shift(1));
  const double x0 = g.x0, y0 = g.y0, b = g.b, h = g.h, f = g.f;
  Path(canvas, {P2{x0 - f, y0 + f}, P2{x0 + b + f, y0 + f}, P2{x0 + b + f, y0 - h - f},
                P2{x0 - f, y0 - h - f}, P2{x0 - f, y0 + f}});
  BackFlange(canvas, g, 1);
  for (size_t i = 1; i + 1 < g.cuts.size(); ++i) {
    const double t = g.cuts[i];
    BackFlange(canvas, g, t);
    Path(canvas, {g.UL() + g.Shift(t), g.UR() + g.Shift(t), g.LR() + g.Shift(t)});
  }
}

// A tick on a horizontal dimension line whose extension lines end at yE.
void HorizontalTick(platform::Canvas& canvas, const Layout& g, double x, double yE) {
  Line(canvas, P2{x - g.a, yE}, P2{x + g.a, yE - 2 * g.a});
}

// The extension lines at `xs` from yB down to yE, the dimension line through them and a tick at
// each.
void HorizontalChain(platform::Canvas& canvas, const Layout& g, const std::vector<double>& xs,
                     double yB, double yE) {
  for (double x : xs) Line(canvas, P2{x, yB}, P2{x, yE});
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    Line(canvas, P2{xs[i], yE - g.a}, P2{xs[i + 1], yE - g.a});
  for (double x : xs) HorizontalTick(canvas, g, x, yE);
}

void LengthTick(platform::Canvas& canvas, const Layout& g, P2 at) {
  Line(canvas, P2{at.x, at.y + 0.014 * g.U}, P2{at.x, at.y - 0.014 * g.U});
}

void DrawDimensions(platform::Canvas& canvas, const Layout& g, const GeometryFrame& fr,
                    const platform::Font& horizontal, const platform::Font& vertical) {
  const double U = g.U, x0 = g.x0, y0 = g.y0;
  const double yB = y0 + g.M(60), xH = x0 - g.M(60);
  canvas.font = horizontal;
  // A label's cell ends on its dimension line at the most, also where it is higher than the
  // layout's share of the picture (a font height rounded down from a larger picture, a screen's
  // legible floor).
  const double lift = std::max(fr.LabelLift, fr.TickHalf + canvas.TextHeight("B"));

  HorizontalChain(canvas, g, {x0, x0 + g.b}, yB, yB + 0.07 * U);
  Text(canvas, P2{x0 + 0.4 * g.b, yB + 0.07 * U - lift}, platform::Format("B=%1.0f", g.B));

  const double yE = yB + 0.04 * U;
  std::vector<double> xs{x0, x0 + g.M(g.s / 2), x0 + g.M(g.s / 2 + g.d)};
  if (g.n > 1) xs.push_back(x0 + g.M(1.5 * g.s + g.d));
  for (double x : xs) Line(canvas, P2{x, yB}, P2{x, yE});
  Line(canvas, P2{x0, yE - g.a}, P2{x0 + g.M(g.s / 2 + g.d), yE - g.a});
  if (g.n > 1) Line(canvas, P2{x0 + g.M(g.s / 2 + g.d), yE - g.a}, P2{xs[3], yE - g.a});
  for (double x : xs) HorizontalTick(canvas, g, x, yE);
  Text(canvas, P2{x0 + g.M(g.s / 2 + 0.4 * g.d), yE - lift}, "d");
  if (g.n > 1) Text(canvas, P2{x0 + g.M(0.9 * g.s + g.d), yE - lift}, "s");
  Text(canvas, P2{x0 - fr.HalfGapLabelShift * U, yE - lift}, "s/2");

  const double xE = xH - 0.04 * U;
  for (double y : {y0, y0 - g.h}) Line(canvas, P2{xH, y}, P2{xE, y});
  Line(canvas, P2{xE + g.a, y0}, P2{xE + g.a, y0 - g.h});
  for (double y : {y0, y0 - g.h}) Line(canvas, P2{xE + 2 * g.a, y + g.a}, P2{xE, y - g.a});
  canvas.font = vertical;
  const double gap = std::max(fr.VerticalLabelGap, canvas.TextHeight("H") - fr.TickHalf);
  Text(canvas, P2{xH - 0.04 * U - gap, y0 - 0.35 * g.h}, platform::Format("H=%1.0f", g.H));
  canvas.font = horizontal;

  // The sections' labels stand between their chain and the length's, at
  // A(t) + (0.021·U, 0.014·U); both chains run at 45°, so a label's cell fits between them when
  // the chains lie its width and height apart along the diagonal. The length's chain moves out
  // by what a label larger than the layout's share of the picture needs (a screen's legible
  // floor), keeping 0.007·U from the label as the sections' chain does.
  const bool sections = g.cuts.size() >= 3;
  const char* sectionLabel = g.cuts.size() == 3 ? "L/2" : "L/3";
  double offset = 0.042 * U;
  if (sections) {
    const platform::TextSize label = canvas.TextExtent(sectionLabel);
    offset = std::max(offset, 0.021 * U + (label.width + label.height) / 2.0);
  }
  const P2 far{offset + 0.007 * U, offset + 0.007 * U}, chain{offset, offset};
  for (double t : {0.0, 1.0}) Line(canvas, g.A(t), g.A(t) + far);
  LengthTick(canvas, g, g.A(0) + chain);
  Line(canvas, g.A(0) + chain, g.A(1) + chain);
  LengthTick(canvas, g, g.A(1) + chain);
  Text(canvas, g.A(0.5) + far, platform::Format("L=%1.0f", g.L));

  if (!sections) return;
  const P2 near{0.021 * U, 0.021 * U}, inner{0.014 * U, 0.014 * U};
  for (size_t i = 1; i + 1 < g.cuts.size(); ++i)
    Line(canvas, g.A(g.cuts[i]), g.A(g.cuts[i]) + near);
  LengthTick(canvas, g, g.A(0) + inner);
  for (size_t i = 1; i < g.cuts.size(); ++i) {
    Line(canvas, g.A(g.cuts[i - 1]) + inner, g.A(g.cuts[i]) + inner);
    LengthTick(canvas, g, g.A(g.cuts[i]) + inner);
  }
  const P2 labelShift{0.021 * U, 0.014 * U};
  if (g.cuts.size() == 3) {
    for (double t : {0.25, 0.75}) Text(canvas, g.A(t) + labelShift, sectionLabel);
  } else {
    for (double t : {0.17, 0.5, 0.83}) Text(canvas, g.A(t) + labelShift, sectionLabel);
  }
}

void DrawSplitters(platform::Canvas& canvas, const Layout& g) {
  const double y0 = g.y0, h = g.h;
  const double wall = g.x0 + g.b;
  const int count = std::min(g.n, kMaxDrawnSplitters);
  for (int i = 0; i < count; ++i) {
    const double xi = g.x0 + g.M(g.s / 2 + i * (g.d + g.s));
    if (xi >= wall) break;  // no splitter lies beyond the casing
    const double xr = xi + g.M(g.d);
    auto a = platform::ToPixel(xi), r = platform::ToPixel(xr);
    auto top = platform::ToPixel(y0 - h), bottom = platform::ToPixel(y0);
    if (a && r && top && bottom) canvas.FillRect(platform::Rect{*a, *top, *r, *bottom});
    Path(canvas, {P2{xi, y0}, P2{xr, y0}, P2{xr, y0 - h}, P2{xi, y0 - h}, P2{xi, y0}});
  }
  Line(canvas, P2{g.x0, y0}, P2{g.x0 + g.M(g.s / 2), y0 - g.M(g.s / 2)});
  for (int i = 0; i + 1 < count; ++i) {
    const double x = g.x0 + g.M(g.s / 2 + g.d + i * (g.s + g.d));
    if (x >= wall) break;
    Line(canvas, P2{x, y0}, P2{x + g.M(g.s), y0 - g.M(g.s)});
  }
  Line(canvas, P2{wall - g.M(g.s / 2), y0}, P2{wall, y0 - g.M(g.s / 2)});
}

platform::Font LabelFont(int height, int escapement) {
  platform::Font font;
  font.name = "Verdana";
  font.height = height;
  font.weight = 700;
  font.charset = kAnsiCharset;
  font.escapement = escapement;
  return font;
}

}  // namespace

GeometryFrame WindowGeometryFrame(int width, int height) {
  GeometryFrame fr;
  const double w = width - 10.0;
  fr.ScaleWidth = w;
  fr.OffsetUnit = w;
  fr.LeftMargin = 0.15 * w;
  fr.TopMargin = 0.05 * w;
  fr.FontHeight = static_cast<int>(std::floor(0.03 * height));
  // The ticks and the labels' distances from their lines are the layout's pixels of its
  // 524-pixel high picture, in proportion to the picture as its font is.
  const double scale = height / kLayoutPictureHeight;
  fr.TickHalf *= scale;
  fr.LabelLift *= scale;
  fr.VerticalLabelGap *= scale;
  return fr;
}

void DrawSilencerGeometry(platform::Canvas& canvas, const GeometryFrame& frame,
                          const SilencerInput& input) {
  if (!Drawable(input)) return;
  const Layout g = MakeLayout(frame, input);
  const platform::Pen bodyPen{kBodyColour, 1, platform::PenStyle::Solid};
  const platform::Font savedFont = canvas.font;
  const platform::Brush savedBrush = canvas.brush;

  canvas.pen = frame.CasingPen;
  DrawCasing(canvas, g);
  canvas.pen = frame.DimensionPen;
  if (frame.LabelsOnWhite)
    canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Solid};
  DrawDimensions(canvas, g, frame, LabelFont(frame.FontHeight, 0),
                 LabelFont(frame.FontHeight, 900));
  canvas.pen = bodyPen;
  canvas.brush = platform::Brush{kSplitterColour, platform::BrushStyle::Solid};
  DrawSplitters(canvas, g);

  canvas.brush = savedBrush;
  canvas.font = savedFont;
}

}  // namespace rq
