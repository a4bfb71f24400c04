// The silencer geometry on the "Geometry" window's picture, 741 × 524 pixels at the layout
// resolution (Ws = U = 731, font height 15).
#include "silencer/output/silencer_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <utility>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/text_boxes.h"

namespace rq {
namespace silencer_geometry_test {
namespace {

using platform::CallKind;
using platform::Point;

SilencerInput Silencer(float B, float H, float L, float d, float s, int n) {
  SilencerInput in;
  in.Silencer_Width = B;
  in.Silencer_Height = H;
  in.Silencer_Length = L;
  in.Splitter_Thickness = d;
  in.Splitter_Distance = s;
  in.Splitter_Count = n;
  return in;
}

platform::RecordingCanvas Drawn(const SilencerInput& in) {
  platform::RecordingCanvas canvas(741, 524);
  DrawSilencerGeometry(canvas, WindowGeometryFrame(741, 524), in);
  return canvas;
}

int CountText(const platform::RecordingCanvas& canvas, const std::string& text) {
  const auto texts = canvas.Texts();
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// B = 1200, H = 900, L = 1500: k = min(0.527, 0.407), the height decides: b = 297.4,
// h = 223.1, e = 131.4, f = 9.9; x0 = 109.65, y0 = 391.08; two sections.
TEST(SilencerGeometry, DrawsTheTwoSectionCasingAtItsScale) {
  const auto canvas = Drawn(Silencer(1200, 900, 1500, 100, 200, 4));
  const auto lines = canvas.CallsOf(CallKind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].points[0], (Point{109, 391}));  // LL → LR
  EXPECT_EQ(lines[0].points[1], (Point{407, 391}));
  EXPECT_EQ(lines[2].points[1], (Point{109, 168}));  // UR → UL
  EXPECT_EQ(lines[0].pen.color, (platform::Color{10, 10, 10}));
  // The back face's top edge starts at its top-right corner (538, 36), at yT + f·0 ≈ 36.55.
  const auto back = std::find_if(lines.begin(), lines.end(), [](const platform::RecordedCall& c) {
    return c.points[0] == Point{538, 36} && c.points[1] == Point{241, 36};
  });
  EXPECT_NE(back, lines.end());

  EXPECT_EQ(CountText(canvas, "L/2"), 2);
  EXPECT_EQ(CountText(canvas, "L/3"), 0);
  EXPECT_EQ(CountText(canvas, "s"), 1);
  const auto* height = canvas.FindText("H=900");
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(height->font.escapement, 900);
  EXPECT_EQ(height->fontHeight, 15);
  EXPECT_EQ(height->font.weight, 700);
  EXPECT_EQ(canvas.FindText("B=1200")->font.escapement, 0);
  EXPECT_NE(canvas.FindText("L=1500"), nullptr);

  const auto fills = canvas.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(fills[0].brush.color, (platform::Color{200, 192, 184}));
  EXPECT_EQ(fills[0].rect.left, 134);  // x0 + m(100) = 109.65 + 24.78
  EXPECT_EQ(canvas.brush.color, platform::colors::White);
  EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(),
                                            "silencer/output/testdata/geometry_two_sections.ref"));
}

// The window's picture at 96, 120 and 192 ppi: the ticks and the labels' distances from their
// lines keep their share of the picture, so that no label of B, d, s, s/2, H, L, L/2 and L/3
// runs across a line of the drawing (its cell may end on its dimension line, the glyphs'
// descent above it), also where the labels grow with the picture past the layout's pixels.
TEST(SilencerGeometry, LabelsStayClearOfTheLinesAtEveryResolution) {
  for (const auto& [width, height] : {std::pair{593, 419}, {741, 524}, {1186, 838}})
    for (const float length : {1500.0f, 2500.0f}) {  // two sections and three
      SCOPED_TRACE(width);
      SCOPED_TRACE(length);
      platform::RecordingCanvas canvas(width, height);
      DrawSilencerGeometry(canvas, WindowGeometryFrame(width, height),
                           Silencer(1200, 900, length, 100, 200, 4));
      const auto lines = canvas.CallsOf(CallKind::Line);
      for (const platform::RecordedCall& t : canvas.CallsOf(CallKind::Text)) {
        const int w = static_cast<int>(t.text.size()) * t.fontHeight / 2, h = t.fontHeight;
        const Point at = t.points[0];
        // The cell, which runs upwards for the turned "H=".
        const platform::Rect near = t.font.escapement == 900
                                        ? platform::Rect{at.x, at.y - w, at.x + h, at.y}
                                        : platform::Rect{at.x, at.y, at.x + w, at.y + h};
        for (const platform::RecordedCall& l : lines) {
          EXPECT_FALSE(air_testing::SegmentCrossesBox(l.points[0], l.points[1], near))
              << t.text << " at " << at.x << "," << at.y << " meets " << l.points[0].x << ","
              << l.points[0].y << " - " << l.points[1].x << "," << l.points[1].y;
        }
      }
    }
}

// Whenever the height term decides the scale, the drawn height plus depth is 0.485·Ws; when
// the width term decides, width plus depth is 0.76·Ws.
TEST(SilencerGeometry, SectionsFollowTheHeightAndTheLength) {
  struct Case {
    int line;
    float H, L;
    int halves, thirds, joints;
  };
  const Case cases[] = {
      {__LINE__, 500, 2500, 0, 0, 0},  // 500 mm high: one section whatever the length
      {__LINE__, 600, 1400, 0, 0, 0}, {__LINE__, 600, 1401, 2, 0, 1},
      {__LINE__, 600, 2000, 2, 0, 1}, {__LINE__, 600, 2001, 0, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto canvas = Drawn(Silencer(1200, c.H, c.L, 100, 200, 4));
    EXPECT_EQ(CountText(canvas, "L/2"), c.halves);
    EXPECT_EQ(CountText(canvas, "L/3"), c.thirds);
    // Body lines: 4 front, 3 edges and 2 diagonals per section, 2 back, 4 + 4 flanges, 4 + 2
    // per joint, then 4 per splitter and 5 gap strokes.
    int body = 0;
    for (const auto& call : canvas.CallsOf(CallKind::Line))
      if (call.pen.color == platform::Color{10, 10, 10}) ++body;
    const int sections = c.joints + 1;
    EXPECT_EQ(body, 4 + 5 * sections + 2 + 8 + 6 * c.joints + 16 + 5);
  }
  const auto thirds = Drawn(Silencer(1200, 600, 2001, 100, 200, 4));
  EXPECT_TRUE(air_testing::MatchesReference(
      thirds.Dump(), "silencer/output/testdata/geometry_three_sections.ref"));
}

// One splitter: no "s" label, three extension lines in the splitter chain and only the two
// wall strokes.
TEST(SilencerGeometry, OneSplitterHasNoGapLabelAndTwoWallStrokes) {
  const auto canvas = Drawn(Silencer(300, 300, 500, 200, 100, 1));
  EXPECT_EQ(CountText(canvas, "s"), 0);
  EXPECT_EQ(CountText(canvas, "d"), 1);
  EXPECT_EQ(CountText(canvas, "s/2"), 1);
  ASSERT_EQ(canvas.CallsOf(CallKind::FillRect).size(), 1u);
  const auto lines = canvas.CallsOf(CallKind::Line);
  // The last two lines are the wall strokes, each rising at 45° by m(50).
  const auto& right = lines[lines.size() - 1];
  const auto& left = lines[lines.size() - 2];
  EXPECT_NEAR(left.points[1].x - left.points[0].x, left.points[0].y - left.points[1].y, 1);
  EXPECT_EQ(right.points[1].y, left.points[1].y);
  EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(),
                                            "silencer/output/testdata/geometry_one_splitter.ref"));
}

// Dimensions no check lets through: nothing is drawn, nothing divides by zero, and an absurd
// splitter count ends.
TEST(SilencerGeometry, AbsurdDimensionsNeitherDivideByZeroNorDrawWithoutEnd) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int line;
    SilencerInput in;
  };
  const Case blank[] = {
      {__LINE__, Silencer(0, 900, 1500, 100, 200, 4)},
      {__LINE__, Silencer(1200, 0, 1500, 100, 200, 4)},
      {__LINE__, Silencer(1200, 900, 0, 100, 200, 4)},
      {__LINE__, Silencer(-1200, 900, 1500, 100, 200, 4)},
      {__LINE__, Silencer(nan, 900, 1500, 100, 200, 4)},
      {__LINE__, Silencer(1200, inf, 1500, 100, 200, 4)},
      {__LINE__, Silencer(1200, 900, 1500, -100, 200, 4)},
      {__LINE__, Silencer(1200, 900, 1500, 100, nan, 4)},
      {__LINE__, Silencer(1200, 900, 1500, 100, 200, 0)},
  };
  for (const Case& c : blank) {
    SCOPED_TRACE(c.line);
    EXPECT_TRUE(Drawn(c.in).Calls().empty());
  }
  const auto zeroGaps = Drawn(Silencer(1200, 900, 1500, 0, 0, INT_MAX));
  EXPECT_LE(zeroGaps.CallsOf(CallKind::FillRect).size(), 1000u);
  // A splitter thicker than any pixel range: its coordinates are refused, the rest is drawn.
  const auto thick = Drawn(Silencer(1200, 900, 1500, 3e38f, 200, 4));
  EXPECT_GT(thick.RefusedCalls(), 0);
  EXPECT_NE(thick.FindText("B=1200"), nullptr);
  EXPECT_FALSE(Drawn(Silencer(1e-30f, 3e38f, 1500, 100, 200, 4)).Calls().empty());
  const auto empty = [] {
    platform::RecordingCanvas canvas(741, 524);
    DrawSilencerGeometry(canvas, WindowGeometryFrame(0, 0), Silencer(1200, 900, 1500, 100, 200, 4));
    return canvas.Calls().size();
  }();
  EXPECT_GT(empty, 0u);
}

}  // namespace
}  // namespace silencer_geometry_test
}  // namespace rq
