// The octave chart on the graph windows' picture, 733 × 496 pixels at the layout resolution.
#include "silencer/output/octave_chart.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/text_boxes.h"

namespace rq {
namespace octave_chart_test {
namespace {

using platform::CallKind;
using platform::Point;
using platform::Rect;

constexpr Rect kPicture{0, 0, 733, 496};

// Plot at x0 = 43.98, y0 = 24.8, 659.7 × 446.4 pixels: a level L lies at
// 471.2 − floor(4.96·L) (10 dB: 471.2 − 49 = 422.2), so 90 dB on the top edge and 0 dB on the
// bottom edge.
TEST(OctaveChart, DrawsGridLabelsAndCurveOnThePlotScale) {
  platform::RecordingCanvas canvas(733, 496);
  ChartCurve curve{{0, 10, 45, 90, 95, -5, 20, 30}, platform::colors::Red, "attenuation", 43.98};
  OctaveChart(canvas, kPicture, {curve});

  const auto fills = canvas.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].rect, kPicture);
  EXPECT_EQ(fills[0].brush.color, platform::colors::White);
  EXPECT_EQ(fills[1].rect, (Rect{43, 24, 703, 471}));
  EXPECT_EQ(fills[1].brush.color, (platform::Color{128, 128, 128}));

  const auto lines = canvas.CallsOf(CallKind::Line);
  ASSERT_EQ(lines.size(), 19u + 8u + 1u);
  EXPECT_EQ(lines[0].points[0], (Point{43, 24}));
  EXPECT_EQ(lines[18].points[0], (Point{43, 471}));
  EXPECT_EQ(lines[19 + 7].points[0], (Point{703, 24}));
  EXPECT_EQ(lines[0].pen.color, (platform::Color{0, 51, 153}));
  EXPECT_EQ(lines[27].points[0], (Point{43, 10}));  // the legend line
  EXPECT_EQ(lines[27].points[1], (Point{143, 10}));

  const auto* legend = canvas.FindText("attenuation");
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->points[0], (Point{153, 5}));
  EXPECT_EQ(legend->font.name, "Verdana");
  EXPECT_EQ(legend->font.height, -15);  // 9 points at 120 pixels per inch

  const auto polylines = canvas.CallsOf(CallKind::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0].pen.color, platform::colors::Red);
  const std::vector<Point> expected{{43, 471}, {138, 422}, {232, 248}, {326, 25},
                                    {420, 0},  {515, 496}, {609, 372}, {703, 323}};
  EXPECT_EQ(polylines[0].points, expected);

  EXPECT_EQ(canvas.FindText("90")->points[0], (Point{17, 19}));
  EXPECT_EQ(canvas.FindText("0")->points[0], (Point{17, 466}));
  EXPECT_EQ(canvas.FindText("63")->points[0], (Point{36, 476}));
  EXPECT_EQ(canvas.FindText("8000")->points[0], (Point{687, 476}));
  EXPECT_EQ(canvas.FindText("Hz")->points[0], (Point{643, 476}));
  EXPECT_TRUE(
      air_testing::MatchesReference(canvas.Dump(), "silencer/output/testdata/octave_chart.ref"));
}

// A level that no pixel holds leaves its curve out; the rest of the chart is drawn.
TEST(OctaveChart, LeavesOutACurveWithALevelBeyondEveryPixel) {
  platform::RecordingCanvas canvas(733, 496);
  ChartCurve bad{{0, 0, std::numeric_limits<float>::infinity(), 0, 0, 0, 0, 0},
                 platform::colors::Red,
                 "air flow noise",
                 43.98};
  ChartCurve huge{{0, 0, 1e30f, 0, 0, 0, 0, 0}, platform::colors::Lime, "x", 100};
  OctaveChart(canvas, kPicture, {bad, huge});
  EXPECT_TRUE(canvas.CallsOf(CallKind::Polyline).empty());
  EXPECT_NE(canvas.FindText("air flow noise"), nullptr);
}

// The graph windows' picture on screens of 96 and 120 pixels per inch, at device pixel ratios
// 1 and 2, and at 192 pixels per inch: each is the 733 x 496 layout scaled, and the chart on it
// is the layout's chart scaled the same way, its text too, whatever resolution the canvas
// converts points at. No two texts come closer than a pixel.
TEST(OctaveChart, LooksTheSameOnEveryPictureSize) {
  const ChartCurve curve{
      {0, 10, 45, 90, 95, -5, 20, 30}, platform::colors::Red, "air flow noise", 43.98};
  const ChartCurve fan{{5, 15, 30, 40, 30, 20, 10, 5},
                       platform::colors::Lime,
                       "attenuated fan noise",
                       43.98 + 329.85};
  platform::RecordingCanvas layout(733, 496, 120);
  OctaveChart(layout, kPicture, {curve, fan});
  const auto layoutTexts = layout.CallsOf(CallKind::Text);

  struct Case {
    int line;
    int width, height, ppi;
  };
  const Case cases[] = {
      {__LINE__, 586, 397, 96},    // 96 ppi
      {__LINE__, 733, 496, 120},   // the layout itself
      {__LINE__, 1172, 794, 192},  // 96 ppi at device pixel ratio 2
      {__LINE__, 1173, 794, 192},  // 192 ppi
      {__LINE__, 1466, 992, 240},  // 120 ppi at device pixel ratio 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const double scale = c.height / 496.0;
    platform::RecordingCanvas canvas(c.width, c.height, c.ppi);
    const double legendScale = c.width / 733.0;
    OctaveChart(canvas, Rect{0, 0, c.width, c.height},
                {ChartCurve{curve.levels, curve.color, curve.legend, curve.legendX * legendScale},
                 ChartCurve{fan.levels, fan.color, fan.legend, fan.legendX * legendScale}});
    const auto texts = canvas.CallsOf(CallKind::Text);
    ASSERT_EQ(texts.size(), layoutTexts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(texts[i].text);
      EXPECT_NEAR(texts[i].fontHeight, 15 * scale, 1);
      EXPECT_NEAR(texts[i].points[0].x, layoutTexts[i].points[0].x * scale, 2);
      EXPECT_NEAR(texts[i].points[0].y, layoutTexts[i].points[0].y * scale, 2);
    }
    EXPECT_EQ(air_testing::TextsCloserThan(air_testing::RecordedTextBoxes(canvas), 1), "");
  }
}

}  // namespace
}  // namespace octave_chart_test
}  // namespace rq
