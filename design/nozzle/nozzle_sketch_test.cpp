#include "design/nozzle/nozzle_sketch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::nozzle {
namespace nozzle_sketch_test {
namespace {

using platform::CallKind;
using platform::Point;
using platform::Rect;
using Texts = std::vector<std::string>;
using namespace platform::colors;

std::string SketchOf(int mode) {
  platform::RecordingCanvas canvas(262, 214);
  DrawNozzleSketch(canvas, mode);
  return canvas.Dump();
}

// At the picture box's 262 × 214 pixels the frame starts at x0 = 10.48, y0 = 8.56 and is
// 241.04 × 196.88; a nozzle circle has the radius r = 9.6416, a duct band the half width
// d = 10.8468, an arrowhead the size s = 6.026; everything truncated toward zero.
TEST(NozzleSketch, WallSketchOfModesZeroAndOne) {
  platform::RecordingCanvas canvas(262, 214);
  DrawNozzleSketch(canvas, 0);
  const auto fills = canvas.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].rect, (Rect{0, 0, 262, 214}));
  EXPECT_EQ(fills[0].brush.color, White);

  const auto lines = canvas.CallsOf(CallKind::Line);
  const Point frame[] = {{10, 8}, {251, 8}, {251, 205}, {10, 205}, {10, 8}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].points[0], frame[i]);
    EXPECT_EQ(lines[i].points[1], frame[i + 1]);
    EXPECT_EQ(lines[i].pen.color, Maroon);
  }
  // Two nozzles, white discs outlined black, at P(0.3, 0.25) and P(0.7, 0.25).
  const auto circles = canvas.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].rect, (Rect{73, 48, 92, 67}));
  EXPECT_EQ(circles[1].rect, (Rect{169, 48, 188, 67}));
  EXPECT_EQ(circles[0].pen.color, Black);
  EXPECT_EQ(circles[0].brush.color, White);
  // The dotted axis through the nozzles, across the whole frame, its gaps white.
  EXPECT_EQ(lines[4].points[0], (Point{10, 57}));
  EXPECT_EQ(lines[4].points[1], (Point{251, 57}));
  EXPECT_EQ(lines[4].pen.style, platform::PenStyle::Dot);
  EXPECT_EQ(lines[4].brush.color, White);
  // "X3" at b = 0.13 from the left end of the wall: the shaft between the arrowheads first.
  EXPECT_EQ(lines[7].points[0], (Point{16, 34}));
  EXPECT_EQ(lines[7].points[1], (Point{76, 34}));
  EXPECT_EQ(lines[7].pen.color, Maroon);
  EXPECT_EQ(lines[7].pen.style, platform::PenStyle::Solid);

  EXPECT_EQ(canvas.Texts(), (Texts{"X3", "db", "X4", "H", "левая стена"}));
  const platform::RecordedCall* h = canvas.FindText("H");
  EXPECT_EQ(h->points[0], (Point{135, 116}));
  EXPECT_EQ(h->fontHeight, 9);  // 7 px scaled to the picture, raised to the legible floor
  EXPECT_EQ(h->font.color, Maroon);
  EXPECT_EQ(h->brush.color, White);
  EXPECT_EQ(canvas.FindText("левая стена")->points[0], (Point{164, 185}));
  EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(),
                                            "design/nozzle/testdata/nozzle_sketch_wall.ref"));

  // Opposite walls share the sketch, caption included.
  EXPECT_EQ(SketchOf(1), canvas.Dump());
}

TEST(NozzleSketch, PlanSketchesOfTheCeilingAndTheDucts) {
  platform::RecordingCanvas ceiling(262, 214);
  DrawNozzleSketch(ceiling, 2);
  EXPECT_EQ(ceiling.CallsOf(CallKind::Ellipse).size(), 3u);
  EXPECT_EQ(ceiling.Texts(), (Texts{"X1", "X2", "X4", "db", "X3", "Потолок"}));
  EXPECT_TRUE(air_testing::MatchesReference(ceiling.Dump(),
                                            "design/nozzle/testdata/nozzle_sketch_ceiling.ref"));

  // One duct: the silver band, then three white boxes on its right side.
  platform::RecordingCanvas one(262, 214);
  DrawNozzleSketch(one, 3);
  const auto fills = one.CallsOf(CallKind::FillRect);
  ASSERT_EQ(fills.size(), 5u);
  EXPECT_EQ(fills[1].rect, (Rect{47, 8, 69, 205}));
  EXPECT_EQ(fills[1].brush.color, Silver);
  EXPECT_EQ(fills[2].rect, (Rect{69, 49, 77, 66}));
  EXPECT_EQ(fills[2].brush.color, White);
  EXPECT_EQ(one.Texts(), (Texts{"X1", "X2", "X4", "db", "X3", "один воздуховод"}));
  EXPECT_TRUE(air_testing::MatchesReference(one.Dump(),
                                            "design/nozzle/testdata/nozzle_sketch_one_duct.ref"));

  // Two ducts: both bands first, the boxes of the right duct on its left side; no caption.
  platform::RecordingCanvas two(262, 214);
  DrawNozzleSketch(two, 4);
  const auto bands = two.CallsOf(CallKind::FillRect);
  ASSERT_EQ(bands.size(), 9u);
  EXPECT_EQ(bands[2].brush.color, Silver);
  EXPECT_EQ(bands[6].rect, (Rect{184, 49, 192, 66}));
  EXPECT_EQ(two.Texts(), (Texts{"X1", "dl", "X2", "X4", "db", "X3"}));
  EXPECT_TRUE(air_testing::MatchesReference(two.Dump(),
                                            "design/nozzle/testdata/nozzle_sketch_two_ducts.ref"));
}

// Another mode: the white ground and the empty frame. The same mode drawn again gives the same
// calls; the sketch scales with the canvas.
TEST(NozzleSketch, UnknownModeAndRedrawing) {
  platform::RecordingCanvas canvas(262, 214);
  DrawNozzleSketch(canvas, 5);
  EXPECT_EQ(canvas.Calls().size(), 5u);
  EXPECT_EQ(SketchOf(3) + SketchOf(3), [] {
    platform::RecordingCanvas twice(262, 214);
    DrawNozzleSketch(twice, 3);
    DrawNozzleSketch(twice, 3);
    return twice.Dump();
  }());
  platform::RecordingCanvas large(524, 428);
  DrawNozzleSketch(large, 0);
  EXPECT_EQ(large.CallsOf(CallKind::Ellipse)[0].rect, (Rect{146, 96, 184, 134}));
}

// A 260 × 180 sketch on the 262 pixels wide box: from (2, 2) to (259, 2.62 + 256.76·180/260).
TEST(NozzleSketch, InstallationSketchStretchedToTheWidth) {
  platform::RecordingCanvas canvas(262, 214);
  DrawInstallationSketch(canvas, platform::Bitmap{"/x/Skica 1.bmp", 260, 180});
  ASSERT_EQ(canvas.Calls().size(), 2u);
  EXPECT_EQ(canvas.Calls()[0].rect, (Rect{0, 0, 262, 214}));
  EXPECT_EQ(canvas.Calls()[1].kind, CallKind::StretchDraw);
  EXPECT_EQ(canvas.Calls()[1].rect, (Rect{2, 2, 259, 180}));
  canvas.Clear();
  DrawInstallationSketch(canvas, platform::Bitmap{"/x/Skica 1.bmp", 0, 0});
  EXPECT_EQ(canvas.Calls().size(), 1u);
}

}  // namespace
}  // namespace nozzle_sketch_test
}  // namespace mur5::nozzle
