#include "silencer/output/octave_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/text.h"

namespace rq {

namespace {

constexpr platform::Color kPlotGrey{128, 128, 128};
constexpr platform::Color kGridBlue{0, 51, 153};
constexpr const char* kBandLabels[kBandCount] = {"63",   "125",  "250",  "500",
                                                 "1000", "2000", "4000", "8000"};

// The chart was laid out on the graph windows' 733 x 496 picture at 120 pixels per inch, with
// its text floor(0.019 * 496) = 9 points there: a character height of 15 pixels. A picture of any
// other size (another screen resolution, another device pixel ratio) scales everything by its
// height over 496: the text, and the label and legend offsets given in pixels of that layout, so
// that the chart looks the same whatever the screen. A size in points would be converted again at
// the device's resolution, which already lies in the picture's size.
constexpr double kLayoutHeight = 496;
constexpr double kLayoutTextHeight = 15;

// The target's height over the layout's, the scale of every pixel offset and of the text.
struct Scale {
  double s;
  double operator()(double layoutPixels) const { return layoutPixels * s; }
};

// The target's origin plus a relative position, truncated toward zero.
struct Origin {
  double left, top;
  std::optional<platform::Point> At(double x, double y) const {
    auto px = platform::ToPixel(left + x), py = platform::ToPixel(top + y);
    if (!px || !py) return std::nullopt;
    return platform::Point{*px, *py};
  }
};

void Fill(platform::Canvas& canvas, const Origin& o, double x1, double y1, double x2, double y2) {
  auto a = o.At(x1, y1), b = o.At(x2, y2);
  if (a && b) canvas.FillRect(platform::Rect{a->x, a->y, b->x, b->y});
}

void Line(platform::Canvas& canvas, const Origin& o, double x1, double y1, double x2, double y2) {
  canvas.MoveTo(o.left + x1, o.top + y1);
  canvas.LineTo(o.left + x2, o.top + y2);
}

void Text(platform::Canvas& canvas, const Origin& o, double x, double y, const std::string& t) {
  canvas.TextOut(o.left + x, o.top + y, t);
}

void DrawGridAndLabels(platform::Canvas& canvas, const Origin& o, const ChartPlot& p, double h,
                       Scale px) {
  canvas.pen = platform::Pen{kGridBlue, 1, platform::PenStyle::Solid};
  for (int i = 0; i <= 18; ++i) {
    const double y = p.y0 + 0.05 * h * i;
    Line(canvas, o, p.x0, y, p.x0 + p.width, y);
  }
  for (int j = 0; j <= 7; ++j) {
    const double x = p.x0 + j * p.width / 7;
    Line(canvas, o, x, p.y0, x, p.y0 + p.height);
  }

  canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Solid};
  const double labelX = p.x0 - 0.04 * p.width;
  for (int i = 0; i <= 9; ++i)
    Text(canvas, o, labelX, p.y0 + p.height - i * p.height / 9 - px(5),
         platform::Format("%d", 10 * i));
  Text(canvas, o, labelX, p.y0 + 0.03 * p.height, "dB");
  // The band labels step by pw / 7.1, so that they drift left of their grid lines.
  const double bandY = p.y0 + p.height + px(5);
  double x = p.x0 - px(7);
  for (int k = 0; k < kBandCount; ++k) {
    Text(canvas, o, x, bandY, kBandLabels[k]);
    if (k + 1 < kBandCount) x += p.width / 7.1;
  }
  Text(canvas, o, x - p.width / 15, bandY, "Hz");
}

void DrawCurve(platform::Canvas& canvas, const Origin& o, const ChartPlot& p,
               const ChartCurve& curve, Scale px) {
  canvas.pen = platform::Pen{curve.color, 1, platform::PenStyle::Solid};
  Line(canvas, o, curve.legendX, px(10), curve.legendX + px(100), px(10));
  Text(canvas, o, curve.legendX + px(110), px(5), curve.legend);
  std::vector<platform::Point> points;
  for (int k = 0; k < kBandCount; ++k) {
    auto point =
        o.At(p.x0 + k * p.width / 7, p.y0 + p.height - std::floor(p.height * curve.levels[k] / 90));
    if (!point) return;
    points.push_back(*point);
  }
  canvas.Polyline(points);
}

}  // namespace

ChartPlot OctaveChartPlot(const platform::Rect& target) {
  const double w = target.right - target.left;
  const double h = target.bottom - target.top;
  return ChartPlot{0.06 * w, 0.05 * h, 0.9 * w, 0.9 * h};
}

void OctaveChart(platform::Canvas& canvas, const platform::Rect& target,
                 const std::vector<ChartCurve>& curves) {
  const double h = target.bottom - target.top;
  const Origin o{static_cast<double>(target.left), static_cast<double>(target.top)};
  const ChartPlot p = OctaveChartPlot(target);
  const Scale px{h / kLayoutHeight};

  canvas.brush = platform::Brush{platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect(target);
  platform::Font font;
  font.name = "Verdana";
  font.color = platform::colors::Black;
  // A negative height is the character height, what a size in points gives.
  font.height = -std::max(1, static_cast<int>(std::lround(px(kLayoutTextHeight))));
  canvas.font = font;

  canvas.brush = platform::Brush{kPlotGrey, platform::BrushStyle::Solid};
  Fill(canvas, o, p.x0, p.y0, p.x0 + p.width, p.y0 + p.height);
  DrawGridAndLabels(canvas, o, p, h, px);
  for (const ChartCurve& curve : curves) DrawCurve(canvas, o, p, curve, px);
}

}  // namespace rq
