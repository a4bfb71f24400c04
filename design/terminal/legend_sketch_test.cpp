#include "design/terminal/legend_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::terminal {
namespace legend_sketch_test {
namespace {

using platform::CallKind;
using platform::Point;
using platform::Rect;
using namespace platform::colors;

// At the picture box's 262 × 214 pixels the frame starts at x0 = 10.48, y0 = 8.56 and is
// 241.04 × 196.88; terminals of half size t = 10.8468, arrowheads a = 6.026; the terminal
// centres at x 82.792 and 179.208, y 67.624 and 146.376; everything truncated toward zero.
TEST(LegendSketch, SquaresShowTheSixDimensions) {
  platform::RecordingCanvas canvas(262, 214);
  canvas.brush = {Silver, platform::BrushStyle::Clear};
  DrawLegendSketch(canvas, LegendKind::Squares);

  const auto fills = canvas.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 5u);
  EXPECT_EQ(fills[0].rect, (Rect{0, 0, 262, 214}));
  EXPECT_EQ(fills[1].rect, (Rect{71, 56, 93, 78}));
  EXPECT_EQ(fills[4].rect, (Rect{168, 135, 190, 157}));
  for (const auto& f : fills) EXPECT_EQ(f.brush.color, White);

  const auto lines = canvas.CallsOf(CallKind::Line);
  // The frame, maroon, clockwise from the top-left corner.
  const Point frame[] = {{10, 8}, {251, 8}, {251, 205}, {10, 205}, {10, 8}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].points[0], frame[i]);
    EXPECT_EQ(lines[i].points[1], frame[i + 1]);
    EXPECT_EQ(lines[i].pen.color, Maroon);
  }
  // The first terminal outlined in black, then after the four terminals the dotted centre
  // lines, the first one vertical over the whole frame.
  EXPECT_EQ(lines[4].points[0], (Point{71, 56}));
  EXPECT_EQ(lines[4].points[1], (Point{93, 56}));
  EXPECT_EQ(lines[4].pen.color, Black);
  EXPECT_EQ(lines[20].points[0], (Point{82, 8}));
  EXPECT_EQ(lines[20].points[1], (Point{82, 205}));
  EXPECT_EQ(lines[20].pen.style, platform::PenStyle::Dot);
  EXPECT_EQ(lines[23].points[0], (Point{10, 146}));
  EXPECT_EQ(lines[23].points[1], (Point{251, 146}));
  // X1 at fy = 0.6: the line between the arrowheads, then the arrowhead at the wall.
  EXPECT_EQ(lines[24].points[0], (Point{16, 126}));
  EXPECT_EQ(lines[24].points[1], (Point{76, 126}));
  EXPECT_EQ(lines[24].pen.color, Maroon);
  EXPECT_EQ(lines[24].pen.style, platform::PenStyle::Solid);
  EXPECT_EQ(lines[25].points[0], (Point{10, 126}));
  EXPECT_EQ(lines[25].points[1], (Point{16, 120}));
  EXPECT_EQ(lines[26].points[1], (Point{16, 132}));
  // X3 at fx = 0.6 from the bottom of the frame up to the lower terminals.
  const auto x3 = std::find_if(lines.begin(), lines.end(), [](const auto& l) {
    return l.points[0] == Point{155, 199};
  });
  ASSERT_NE(x3, lines.end());
  EXPECT_EQ(x3->points[1], (Point{155, 152}));

  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"X1", "dl", "X2", "X3", "db", "X4"}));
  const platform::RecordedCall* x1 = canvas.FindText("X1");
  EXPECT_EQ(x1->points[0], (Point{39, 107}));
  EXPECT_EQ(x1->fontHeight, 9);  // 7 px scaled to the picture, raised to the legible floor
  EXPECT_EQ(x1->font.color, Maroon);
  EXPECT_EQ(x1->brush.color, White);
  EXPECT_EQ(canvas.FindText("X3")->points[0], (Point{131, 166}));
  EXPECT_EQ(canvas.FindText("X4")->points[0], (Point{131, 28}));

  EXPECT_TRUE(
      air_testing::MatchesReference(canvas.Dump(), "design/terminal/testdata/legend_squares.ref"));
}

// The same sketch drawn twice gives the same calls: it reads nothing but the canvas size.
TEST(LegendSketch, DrawnAgainTheSame) {
  platform::RecordingCanvas first(262, 214), second(262, 214);
  DrawLegendSketch(first, LegendKind::Squares);
  DrawLegendSketch(second, LegendKind::Squares);
  DrawLegendSketch(second, LegendKind::Squares);
  const std::string once = first.Dump();
  const std::string twice = second.Dump();
  EXPECT_EQ(twice, once + once);
}

// Slots: narrow terminals (half width 4.8208, half length e = 21.6936) dimensioned at their
// ends; ducts: two silver strips under the terminals.
TEST(LegendSketch, SlotsAndDucts) {
  platform::RecordingCanvas slots(262, 214);
  DrawLegendSketch(slots, LegendKind::Slots);
  const auto fills = slots.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 5u);
  EXPECT_EQ(fills[1].rect, (Rect{77, 45, 87, 89}));
  EXPECT_EQ(slots.FindText("X1")->points[0], (Point{39, 87}));
  EXPECT_EQ(slots.FindText("db")->points[0], (Point{131, 108}));
  EXPECT_TRUE(
      air_testing::MatchesReference(slots.Dump(), "design/terminal/testdata/legend_slots.ref"));

  platform::RecordingCanvas ducts(262, 214);
  DrawLegendSketch(ducts, LegendKind::Ducts);
  const auto strips = ducts.CallsOf(CallKind::FillRect);
  ASSERT_EQ(strips.size(), 7u);
  EXPECT_EQ(strips[1].rect, (Rect{71, 8, 93, 205}));
  EXPECT_EQ(strips[1].brush.color, Silver);
  EXPECT_EQ(strips[3].brush.color, White);
  EXPECT_TRUE(
      air_testing::MatchesReference(ducts.Dump(), "design/terminal/testdata/legend_ducts.ref"));
}

}  // namespace
}  // namespace legend_sketch_test
}  // namespace mur5::terminal
