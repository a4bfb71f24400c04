#include "design/plan/plan_view_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/text_boxes.h"

namespace mur5::plan {
namespace plan_view_frame_test {
namespace {

using platform::CallKind;
using platform::Point;
using platform::Rect;
using namespace platform::colors;

constexpr int kW = 900;  // the view's picture, 900 × 543
constexpr int kH = 543;

std::vector<std::string> Numbers(const platform::RecordingCanvas& canvas) { return canvas.Texts(); }

struct Grid {
  int vertical = 0;    // lines from the top edge to the bottom edge
  int horizontal = 0;  // lines from the left edge to the right edge
};

// The grid lines after the outline's four.
Grid GridOf(const platform::RecordingCanvas& canvas) {
  Grid g;
  const auto lines = canvas.CallsOf(CallKind::Line);
  for (size_t i = 4; i < lines.size(); ++i) {
    if (lines[i].points[0].x == lines[i].points[1].x) ++g.vertical;
    if (lines[i].points[0].y == lines[i].points[1].y) ++g.horizontal;
    EXPECT_EQ(lines[i].pen.color, Maroon);
  }
  return g;
}

std::vector<std::string> Seq(int from, int to, int step) {
  std::vector<std::string> v;
  for (int n = from; n <= to; n += step) v.push_back(std::to_string(n));
  return v;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A wall 12 m wide and 3 m high: the area 0.9 · 900 = 810 px wide and 810 · 3 / 12 = 202.5 px
// high, 67.5 px per metre, from (36, 16.29).
TEST(PlanViewFrame, DrawsTheAreaAtOneScaleWithItsGridAndNumbers) {
  platform::RecordingCanvas canvas(kW, kH);
  const PlanFrame f = PlanViewFrame(canvas, PlanExtent{12, 3}, PlanMargins{0.04, 0.03});
  ASSERT_TRUE(f.drawn);
  EXPECT_DOUBLE_EQ(f.x0, 36);
  EXPECT_DOUBLE_EQ(f.y0, 16.29);
  EXPECT_EQ(f.drawW, 810.0f);
  EXPECT_EQ(f.drawH, 202.5f);
  EXPECT_DOUBLE_EQ(f.kx, 67.5);
  EXPECT_DOUBLE_EQ(f.ky, 67.5);

  const auto fills = canvas.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].rect, (Rect{0, 0, 900, 543}));
  EXPECT_EQ(fills[0].brush.color, White);
  EXPECT_EQ(fills[1].rect, (Rect{36, 16, 846, 218}));
  EXPECT_EQ(fills[1].brush.color, (platform::Color{238, 238, 238}));

  const auto lines = canvas.CallsOf(CallKind::Line);
  ASSERT_EQ(lines.size(), 4u + 12u + 3u);
  EXPECT_EQ(lines[0].points[0], (Point{36, 16}));
  EXPECT_EQ(lines[0].points[1], (Point{846, 16}));
  EXPECT_EQ(lines[4].points[0], (Point{103, 16}));  // 36 + 67.5
  EXPECT_EQ(lines[4].points[1], (Point{103, 218}));
  EXPECT_EQ(lines[15].points[0], (Point{846, 16}));  // the last on the right edge
  EXPECT_EQ(lines[16].points[0], (Point{36, 151}));  // 218.79 − 67.5
  EXPECT_EQ(lines[18].points[0], (Point{36, 16}));   // the last on the top edge

  EXPECT_EQ(Numbers(canvas), Join(Seq(0, 3, 1), Seq(0, 12, 1)));
  // Beside the area at x = 36 − 31.5; under it at y = 218.79 + 5.43.
  EXPECT_EQ(canvas.FindText("0")->points[0], (Point{4, 209}));
  const auto texts = canvas.CallsOf(CallKind::Text);
  EXPECT_EQ(texts[4].points[0], (Point{31, 224}));  // "0" across: 36 − 4.5
  EXPECT_EQ(texts[1].points[0], (Point{4, 145}));   // "1" up: 218.79 − 67.5 − 5.43
  EXPECT_EQ(texts[5].points[0], (Point{99, 224}));  // "1" across: 36 + 67.5 − 4.5
  EXPECT_EQ(texts[1].fontHeight, 9);                // 8 px of 900, raised to the legible floor
  EXPECT_EQ(texts[1].font.color, Maroon);

  // Left for the view's contents: black pen, white brush.
  EXPECT_EQ(canvas.pen.color, Black);
  EXPECT_EQ(canvas.brush.color, White);
  EXPECT_EQ(canvas.brush.style, platform::BrushStyle::Solid);

  EXPECT_TRUE(
      air_testing::MatchesReference(canvas.Dump(), "design/plan/testdata/plan_frame_12x3.ref"));
}

// Steps and numbers by the extent: 1 m up to 19.9 m, then 2 m (up to 49.9 m across, 39.9 m
// upwards), then 5 m for the grid and 10 m for the numbers.
TEST(PlanViewFrame, GridAndNumberStepsFollowTheExtent) {
  struct Case {
    int line;
    float across, up;
    int vertical, horizontal;
    std::vector<std::string> numbers;  // upwards, then across
  };
  const Case cases[] = {
      {__LINE__, 19.9f, 3, 19, 3, Join(Seq(0, 3, 1), Seq(0, 19, 1))},
      {__LINE__, 20, 3, 10, 3, Join(Seq(0, 3, 1), Join({"0"}, Seq(2, 20, 2)))},
      {__LINE__, 25, 3, 12, 3, Join(Seq(0, 3, 1), Join({"0"}, Seq(2, 24, 2)))},
      {__LINE__, 60, 3, 12, 3, Join(Seq(0, 3, 1), Join({"0"}, Seq(10, 60, 10)))},
      {__LINE__, 12, 40, 12, 8, Join(Join({"0"}, Seq(10, 40, 10)), Seq(0, 12, 1))},
      {__LINE__, 12, 25, 12, 12, Join(Join({"0"}, Seq(2, 24, 2)), Seq(0, 12, 1))},
      // 49.9 and 39.9 are stored just above their limits, and so step by 5 m already.
      {__LINE__, 49.9f, 3, 9, 3, Join(Seq(0, 3, 1), Join({"0"}, Seq(10, 40, 10)))},
      {__LINE__, 12, 39.9f, 12, 7, Join(Join({"0"}, Seq(10, 30, 10)), Seq(0, 12, 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    const PlanFrame f = PlanViewFrame(canvas, PlanExtent{c.across, c.up}, PlanMargins{});
    ASSERT_TRUE(f.drawn);
    const Grid g = GridOf(canvas);
    EXPECT_EQ(g.vertical, c.vertical);
    EXPECT_EQ(g.horizontal, c.horizontal);
    EXPECT_EQ(Numbers(canvas), c.numbers);
  }
}

// A small plan of a large room: each axis is numbered in one even step, the smallest at
// which no two numbers run together, and the grid thins the same way where its lines would
// come closer than a few pixels (a 1000 m room is no solid band).
TEST(PlanViewFrame, AxesStepEvenlyInASmallPlanOfALargeRoom) {
  struct Case {
    int line;
    int width, height;
    float across, up;
    std::vector<std::string> numbers;  // up, then across
  };
  const Case cases[] = {
      {__LINE__, 300, 180, 45, 45, Join(Seq(0, 40, 10), Seq(0, 40, 10))},
      {__LINE__, 300, 180, 100, 10, Join(Seq(0, 10, 10), Seq(0, 100, 10))},
      {__LINE__, kW, kH, 45, 10, Join(Seq(0, 10, 1), Seq(0, 44, 2))},
      {__LINE__, kW, kH, 1000, 100, Join(Seq(0, 100, 20), Seq(0, 1000, 20))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(c.width, c.height);
    const PlanFrame f = PlanViewFrame(canvas, PlanExtent{c.across, c.up}, PlanMargins{});
    ASSERT_TRUE(f.drawn);
    EXPECT_EQ(air_testing::OverlappingTexts(canvas, air_testing::IsAxisNumber), "");
    EXPECT_EQ(Numbers(canvas), c.numbers);
    const Grid g = GridOf(canvas);
    EXPECT_LE(g.vertical * section::MinGridGap(canvas), f.drawW);
    EXPECT_LE(g.horizontal * section::MinGridGap(canvas), f.drawH);
  }
}

// A wall 4 m wide and 6 m high would be 1215 px high at the full width: the height is held to
// 0.55 · 900 = 495 px and the width follows, 495 · 4 / 6 = 330 px.
TEST(PlanViewFrame, HeightIsBoundedByTheWidth) {
  platform::RecordingCanvas canvas(kW, kH);
  const PlanFrame f = PlanViewFrame(canvas, PlanExtent{4, 6}, PlanMargins{0.04, 0.03});
  EXPECT_EQ(f.drawH, 495.0f);
  EXPECT_EQ(f.drawW, 330.0f);
  EXPECT_DOUBLE_EQ(f.kx, 82.5);
  EXPECT_DOUBLE_EQ(f.ky, 82.5);
}

// A room not given, or beyond any real size (an edited file), leaves the picture white: no
// area, no grid, no numbers, and no terminal is drawn on it.
TEST(PlanViewFrame, ExtentThatCannotBeDrawnLeavesThePictureWhite) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const PlanExtent extents[] = {{0, 0},   {6, 0},    {0, 3},     {-6, 3},       {inf, 3},
                                {6, nan}, {1e9f, 3}, {12, 1e9f}, {3e38f, 3e38f}};
  for (const PlanExtent& e : extents) {
    SCOPED_TRACE(std::to_string(e.across) + " x " + std::to_string(e.up));
    platform::RecordingCanvas canvas(kW, kH);
    const PlanFrame f = PlanViewFrame(canvas, e, PlanMargins{});
    EXPECT_FALSE(f.drawn);
    DrawPlanTerminals(canvas, f, {PlanTerminal{0, 0, 1, 1}});
    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].rect, (Rect{0, 0, 900, 543}));
    EXPECT_EQ(canvas.Calls()[0].brush.color, White);
  }
}

// Terminals in metres from the area's top-left corner, black on white at the frame's scale.
TEST(PlanViewFrame, TerminalsAtTheirPlaces) {
  platform::RecordingCanvas canvas(kW, kH);
  const PlanFrame f = PlanViewFrame(canvas, PlanExtent{12, 3}, PlanMargins{0.04, 0.03});
  canvas.Clear();
  DrawPlanTerminals(canvas, f, {PlanTerminal{1, 0.2, 1.5, 0.4}, PlanTerminal{11.5, 2, 12.5, 3.5}});
  const auto rects = canvas.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].rect, (Rect{103, 29, 137, 43}));    // 36 + 67.5, 16.29 + 13.5, ...
  EXPECT_EQ(rects[1].rect, (Rect{812, 151, 879, 252}));  // past the area, drawn as it is
  EXPECT_EQ(rects[0].pen.color, Black);
  EXPECT_EQ(rects[0].brush.color, White);
}

}  // namespace
}  // namespace plan_view_frame_test
}  // namespace mur5::plan
