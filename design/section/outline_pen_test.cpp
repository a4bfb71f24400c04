// The outline pen: a point without a pixel is skipped and counted, never drawn; a dotted run
// is one polyline; a mirrored pen draws the jet from the opposite wall; the room clips lines.
#include "design/section/outline_pen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/recording_canvas.h"

namespace mur5::section {
namespace outline_pen_test {
namespace {

using platform::CallKind;
using platform::Point;

// A 10 x 4 m room on 100 + 400 x 160 px: 40 px a metre, the floor at y = 180.
SectionFrame Frame() {
  SectionFrame f;
  f.left = 100;
  f.top = 20;
  f.w = 400;
  f.h = 160;
  f.length = 10;
  f.height = 4;
  return f;
}

struct Fixture {
  platform::RecordingCanvas canvas{600, 200};
  SectionTarget target{canvas, {}, PensOfWidth(1)};
  SectionFrame frame = Frame();
};

TEST(OutlinePen, PointsWithoutAPixelAreSkippedAndCounted) {
  const double inf = std::numeric_limits<double>::infinity();
  Fixture fx;
  OutlinePen pen(fx.target, fx.frame, fx.target.pens.cold);
  pen.MoveTo(0, 2);
  pen.LineTo(1, 2);
  pen.LineTo(std::nan(""), 2);
  pen.LineTo(1, inf);
  pen.LineTo(1e9, 2);  // 4e10 px
  pen.LineTo(2, 2);
  EXPECT_EQ(pen.Skipped(), 3);
  const auto lines = fx.canvas.CallsOf(CallKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points[0], (Point{100, 100}));
  EXPECT_EQ(lines[0].points[1], (Point{140, 100}));
  EXPECT_EQ(lines[1].points[0], (Point{140, 100}));  // the bad points left the position alone
  EXPECT_EQ(lines[1].points[1], (Point{180, 100}));

  // An outline that starts on a bad point draws from wherever the pen stood: nothing is lost
  // and nothing is drawn at a made-up pixel.
  pen.MoveTo(inf, 0);
  EXPECT_EQ(pen.Skipped(), 4);
}

// A point given in pixels keeps to the same rule and joins the same outline.
TEST(OutlinePen, PixelPointsKeepTheRule) {
  Fixture fx;
  OutlinePen pen(fx.target, fx.frame, fx.target.pens.cold);
  pen.MoveTo(0, 2);
  pen.LineToPixel(std::nan(""), 60);
  pen.LineToPixel(300, -2e9);
  pen.LineToPixel(300, 60);
  EXPECT_EQ(pen.Skipped(), 2);
  const auto lines = fx.canvas.CallsOf(CallKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[0], (Point{100, 100}));
  EXPECT_EQ(lines[0].points[1], (Point{300, 60}));
}

TEST(OutlinePen, ADottedRunIsOnePolylineEndedByTheNextOutline) {
  Fixture fx;
  {
    OutlinePen pen(fx.target, fx.frame, fx.target.pens.warm);
    pen.MoveTo(0, 1);
    fx.canvas.pen.style = platform::PenStyle::Dot;  // an outline turns dotted on its way
    for (int i = 1; i <= 5; ++i) pen.LineTo(i * 0.5, 1);
    pen.MoveTo(0, 3);  // the run ends here
    pen.LineTo(1, 3);
    fx.canvas.pen.style = platform::PenStyle::Dot;
    pen.LineTo(2, 3);
  }  // and the last one with the pen
  const auto polylines = fx.canvas.CallsOf(CallKind::Polyline);
  ASSERT_EQ(polylines.size(), 2u);
  EXPECT_EQ(polylines[0].points.size(), 6u);
  EXPECT_EQ(polylines[0].pen.style, platform::PenStyle::Dot);
  EXPECT_EQ(polylines[1].points.size(), 2u);
  EXPECT_EQ(fx.canvas.CallsOf(CallKind::Line).size(), 1u);  // the solid piece between
}

TEST(OutlinePen, MirroredPensDrawFromTheOppositeWall) {
  for (const Mirror mirror : {Mirror::Rounded, Mirror::Exact}) {
    Fixture fx;
    OutlinePen pen(fx.target, fx.frame, fx.target.pens.cold, mirror);
    pen.MoveTo(0, 2);
    pen.LineTo(2.5, 2);
    const auto lines = fx.canvas.CallsOf(CallKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[0], (Point{500, 100}));
    EXPECT_EQ(lines[0].points[1], (Point{400, 100}));
  }
}

TEST(OutlinePen, DepthPensHangFromTheCeiling) {
  Fixture fx;
  OutlinePen pen(fx.target, fx.frame, fx.target.pens.cold, Mirror::None, Vertical::Depth);
  pen.MoveTo(0, 0);
  pen.LineTo(2.5, 1);
  const auto lines = fx.canvas.CallsOf(CallKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[0], (Point{100, 20}));
  EXPECT_EQ(lines[0].points[1], (Point{200, 60}));
}

// The frame on the target clips the jet pens to the room: a line out through the ceiling is
// drawn up to it and no further.
TEST(OutlinePen, LinesStayInsideTheRoom) {
  Fixture fx;
  SectionInputs in;
  in.length = 10;
  in.height = 4;
  const DrawnSection drawn =
      RoomSectionFrame(fx.target, in, ScreenSectionStyle(600, 200, GridBands::TwoWalls));
  ASSERT_TRUE(drawn);
  fx.canvas.Clear();
  OutlinePen pen(fx.target, *drawn, fx.target.pens.cold);
  pen.MoveTo(5, 2);
  pen.LineTo(5, 40);
  const auto& calls = fx.canvas.Calls();
  ASSERT_FALSE(calls.empty());
  const int ceiling = static_cast<int>(std::lround(drawn->Y(4)));
  for (const auto& c : calls) {
    for (const Point& p : c.points) EXPECT_GE(p.y, ceiling - 1) << c.Dump();
  }
}

}  // namespace
}  // namespace outline_pen_test
}  // namespace mur5::section
