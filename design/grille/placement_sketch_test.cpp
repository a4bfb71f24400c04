#include "design/grille/placement_sketch.h"

#include <gtest/gtest.h>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::grille {
namespace placement_sketch_test {
namespace {

using platform::CallKind;
using platform::Point;
using platform::Rect;
using namespace platform::colors;

// At the picture box's 262 × 214 pixels: the wall from x0 = 10.48, y0 = 8.56, 241.04 × 196.88;
// grilles 48.208 × 14.4624 around (82.792, 47.936) and (179.208, 47.936); arrows 6.026; all
// truncated toward zero.
TEST(PlacementSketch, DrawsTheWallTheGrillesAndTheSymbols) {
  platform::RecordingCanvas canvas(262, 214);
  canvas.brush = {Silver, platform::BrushStyle::Clear};
  DrawPlacementSketch(canvas);

  const auto fills = canvas.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].rect, (Rect{0, 0, 262, 214}));
  EXPECT_EQ(fills[1].rect, (Rect{58, 40, 106, 55}));
  EXPECT_EQ(fills[2].rect, (Rect{155, 40, 203, 55}));
  for (const auto& f : fills) EXPECT_EQ(f.brush.color, White);

  const auto lines = canvas.CallsOf(CallKind::Line);
  ASSERT_GE(lines.size(), 14u);
  // The wall, maroon.
  const Point wall[] = {{10, 8}, {251, 8}, {251, 205}, {10, 205}, {10, 8}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].points[0], wall[i]);
    EXPECT_EQ(lines[i].points[1], wall[i + 1]);
    EXPECT_EQ(lines[i].pen.color, Maroon);
  }
  // The first grille's outline, black, from its top-left corner clockwise.
  EXPECT_EQ(lines[4].points[0], (Point{58, 40}));
  EXPECT_EQ(lines[4].points[1], (Point{106, 40}));
  EXPECT_EQ(lines[4].pen.color, Black);
  // The X3 dimension: its line between the arrowheads, and the arrowhead at the wall.
  EXPECT_EQ(lines[12].points[0], (Point{16, 47}));
  EXPECT_EQ(lines[12].points[1], (Point{52, 47}));
  EXPECT_EQ(lines[12].pen.color, Maroon);
  EXPECT_EQ(lines[13].points[0], (Point{10, 47}));
  EXPECT_EQ(lines[13].points[1], (Point{16, 41}));

  EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"X3", "db", "X4", "H", "левая стена"}));
  const platform::RecordedCall* x3 = canvas.FindText("X3");
  EXPECT_EQ(x3->points[0], (Point{27, 28}));
  EXPECT_EQ(x3->fontHeight, 9);  // 7 px scaled to the picture, raised to the legible floor
  EXPECT_EQ(x3->font.color, Maroon);
  EXPECT_EQ(x3->brush.color, White);
  EXPECT_EQ(canvas.FindText("H")->points[0], (Point{135, 116}));
  EXPECT_EQ(canvas.FindText("левая стена")->points[0], (Point{12, 185}));

  EXPECT_TRUE(
      air_testing::MatchesReference(canvas.Dump(), "design/grille/testdata/placement_sketch.ref"));
}

}  // namespace
}  // namespace placement_sketch_test
}  // namespace mur5::grille
