// The ceiling diffuser sections on the recording canvas of the window's picture (890 × 506):
// the frame origin is (26.7, 35.42), a 6 × 3 m room is 792.1 × 396.05 pixels (132.0167 per
// metre), so px(m) = 26.7 + 132.0167 m and py(d) = 35.42 + 132.0167 d.
#include "design/ceiling/ceiling_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/recording_canvas.h"

namespace mur5::ceiling {
namespace ceiling_section_test {
namespace {

using platform::CallKind;
using platform::Point;
using platform::RecordedCall;
using platform::RecordingCanvas;

// The RE-1 /4 example: 100 l/s per diffuser, room 22 °C, supply 289 K, 0.2 m/s allowed, two
// diffusers 3 m apart 1.5 m from each wall of a 6 × 6 × 3 m room, occupied zone 1.8 m.
ProjectState WorkedExample() {
  ProjectState s;
  s.Room_Length = 6;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Room_AllowedVelocity = 0.2f;
  s.Diffuser_SizeIndex = 3;
  s.Diffuser_Register = 4;
  s.Diffuser_FlowPerDiffuser = 100;
  s.Diffuser_nl = 2;
  s.Diffuser_dl = 3;
  s.Diffuser_X1 = 1.5f;
  s.Diffuser_X2 = 1.5f;
  return s;
}

// A RA-5 300 design in a 10 m room: two diffusers 3 m apart, 3.5 m from each wall.
ProjectState Ra5Design() {
  ProjectState s = WorkedExample();
  s.Room_Length = 10;
  s.Diffuser_SizeIndex = 0;
  s.Diffuser_FlowPerDiffuser = 90;
  s.Diffuser_X1 = 3.5f;
  s.Diffuser_X2 = 3.5f;
  return s;
}

// The window's picture on its screen target.
void WindowPicture(platform::Canvas& canvas, const ProjectState& s, CeilingSeries series) {
  section::SectionTarget target = ScreenCeilingTarget(canvas);
  CeilingCases cases{series};
  EXPECT_FALSE(Calculate_CoolingCeiling(target, s, cases));
}

struct Drawing {
  RecordingCanvas canvas{890, 506};
  std::vector<RecordedCall> blue;  // the jet lines

  Drawing(const ProjectState& s, CeilingSeries series) {
    WindowPicture(canvas, s, series);
    for (const RecordedCall& c : canvas.CallsOf(CallKind::Line)) {
      if (c.pen.color == platform::colors::Blue) blue.push_back(c);
    }
  }
  bool LineTo(Point p) const {
    return std::any_of(blue.begin(), blue.end(),
                       [&](const RecordedCall& c) { return c.points[1] == p; });
  }
  int LinesToX(int x) const {
    return static_cast<int>(std::count_if(
        blue.begin(), blue.end(), [&](const RecordedCall& c) { return c.points[1].x == x; }));
  }
  size_t Arcs() const { return canvas.CallsOf(CallKind::Arc).size(); }
};

TEST(RegisterSection, WorkedExampleFallsBetweenTheDiffusersToHalfAMetre) {
  const Drawing d(WorkedExample(), CeilingSeries::RE1);
  // Diffusers: 0.36 m boxes 0.1 m tall on the ceiling line, black on white.
  const auto boxes = d.canvas.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].rect, (platform::Rect{200, 22, 248, 35}));
  EXPECT_EQ(boxes[0].pen.color, platform::colors::Black);
  EXPECT_EQ(boxes[0].brush.color, platform::colors::White);
  // The flow label above the first diffuser, red after the occupied zone's label.
  const RecordedCall* label = d.canvas.FindText("Vol = 100.0 l/s");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->points[0], (Point{260, 15}));
  EXPECT_EQ(label->font.color, platform::colors::Red);

  // vx(1.5) ≈ 0.218 m/s > 1.05 v: both wall jets fall and close against their walls.
  EXPECT_TRUE(d.LineTo({26, 35}));
  EXPECT_TRUE(d.LineTo({818, 35}));
  // zo(1.0) ≈ 0.080 m: the left jet's lower edge 1 m from its diffuser (px(0.5) = 92).
  EXPECT_TRUE(d.LineTo({92, 46}));

  // The meeting jets fall; the last point of each half lies 0.56 m down (py = 109), closed on
  // the middle px(3) = 422, and nothing of the pair goes deeper.
  const auto arcs = d.canvas.CallsOf(CallKind::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  // Left half: the upper right quarter, from the merged jet's edge 0.5 m down up to the last
  // lower-edge point; right half: the upper left quarter the other way round.
  EXPECT_EQ(arcs[0].points[0].y, 101);
  EXPECT_EQ(arcs[0].points[1].y, 44);
  EXPECT_GT(arcs[0].points[0].x, arcs[0].points[1].x);
  EXPECT_EQ(arcs[1].points[0].y, 44);
  EXPECT_EQ(arcs[1].points[1].y, 101);
  EXPECT_GT(arcs[1].points[0].x, arcs[1].points[1].x);
  int closing = 0, deepest = 0;
  for (const RecordedCall& c : d.blue) {
    if (c.points[1].x > 350 && c.points[1].x < 500) deepest = std::max(deepest, c.points[1].y);
    closing += c.points[1] == Point{422, 109};
  }
  EXPECT_EQ(closing, 2);
  EXPECT_EQ(deepest, 109);
}

TEST(RegisterSection, OneDiffuserHasItsFlowLabelAndTwoWallJets) {
  ProjectState s = WorkedExample();
  s.Diffuser_nl = 1;
  s.Diffuser_SizeIndex = 2;
  s.Room_OccupiedZoneHeight = 0;
  const Drawing d(s, CeilingSeries::DA1);
  EXPECT_EQ(d.Arcs(), 0u);
  ASSERT_EQ(d.canvas.CallsOf(CallKind::Rectangle).size(), 1u);
  const RecordedCall* label = d.canvas.FindText("Vol = 100.0 l/s");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->font.color, platform::colors::Maroon);  // no occupied zone
  EXPECT_EQ(d.canvas.FindText("occ=0.0"), nullptr);
  EXPECT_TRUE(d.LineTo({26, 35}));
  EXPECT_TRUE(d.LineTo({818, 35}));
}

// A jet that reaches its wall but slows below v before it has dropped past its corner draws no
// point down the wall: no closing line from a depth that was never drawn (it used to run from
// above the ceiling).
TEST(RegisterSection, AWallJetWithoutPointsHasNoClosingLine) {
  ProjectState s = WorkedExample();
  s.Supply_TemperatureK = 295;  // no buoyancy
  s.Diffuser_nl = 1;
  s.Diffuser_X1 = 0.4f;
  s.Diffuser_FlowPerDiffuser = 21.3f;  // vx(0.4) just below 1.05 v: the lower edge runs to the wall
  EXPECT_EQ(Drawing(s, CeilingSeries::RE1).LinesToX(26), 2);
  s.Diffuser_FlowPerDiffuser = 21.5f;  // just above: the jet reaches the wall, nothing falls
  const Drawing d(s, CeilingSeries::RE1);
  EXPECT_EQ(d.LinesToX(26), 1);  // the upper edge alone
  for (const RecordedCall& c : d.blue) EXPECT_GE(c.points[1].y, 35);
}

TEST(Ra5Section, FlowLabelAndMeetingJetsOnlyBetweenDiffusers) {
  ProjectState s = Ra5Design();
  Drawing two(s, CeilingSeries::RA5);
  EXPECT_NE(two.canvas.FindText("Vol = 90.0 l/s"), nullptr);
  EXPECT_EQ(two.Arcs(), 2u);

  // Outside the 300's flow range: its range text, no jets between, both wall jets drawn.
  s.Diffuser_FlowPerDiffuser = 120;
  const Drawing outside(s, CeilingSeries::RA5);
  const RecordedCall* range = outside.canvas.FindText("Vol = ( 40 ... 110 ) л/с");
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->points[0], two.canvas.FindText("Vol = 90.0 l/s")->points[0]);
  EXPECT_EQ(outside.Arcs(), 0u);
  EXPECT_TRUE(outside.LineTo({26, 35}));
  EXPECT_TRUE(outside.LineTo({818, 35}));
  // Size 625: a 0.625 m face, the range of the 600.
  s.Diffuser_SizeIndex = 4;
  s.Diffuser_FlowPerDiffuser = 320;
  const Drawing big(s, CeilingSeries::RA5);
  EXPECT_NE(big.canvas.FindText("Vol = ( 100 ... 300 ) л/с"), nullptr);
  const auto boxes = big.canvas.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].rect.right - boxes[0].rect.left, 49);  // 0.625 m of 79.21 px/m

  // One diffuser: no flow text at all, whatever the flow.
  s = Ra5Design();
  s.Diffuser_nl = 1;
  s.Diffuser_FlowPerDiffuser = 120;
  const Drawing one(s, CeilingSeries::RA5);
  for (const std::string& t : one.canvas.Texts()) EXPECT_FALSE(t.starts_with("Vol")) << t;
  EXPECT_EQ(one.Arcs(), 0u);
  EXPECT_FALSE(one.blue.empty());
}

TEST(CeilingSection, DrawnOnlyInCooling) {
  ProjectState s = WorkedExample();
  s.Supply_TemperatureK = 295.01f;
  RecordingCanvas warm(890, 506);
  WindowPicture(warm, s, CeilingSeries::RE1);
  EXPECT_TRUE(warm.Calls().empty());
  // As warm as the room: drawn, nothing gains speed as it falls.
  s.Supply_TemperatureK = 295;
  EXPECT_FALSE(Drawing(s, CeilingSeries::RE1).blue.empty());
  EXPECT_FALSE(Drawing(s, CeilingSeries::RA5).blue.empty());
}

// A room without length or height cannot be mapped: the picture is only made white.
TEST(CeilingSection, ZeroRoomDimensionLeavesTheWhitePicture) {
  for (CeilingSeries series : {CeilingSeries::RA5, CeilingSeries::RE1}) {
    for (int dimension = 0; dimension < 2; ++dimension) {
      ProjectState s = WorkedExample();
      (dimension == 0 ? s.Room_Length : s.Room_Height) = 0;
      RecordingCanvas canvas(890, 506);
      WindowPicture(canvas, s, series);
      ASSERT_EQ(canvas.Calls().size(), 1u);
      EXPECT_EQ(canvas.Calls()[0].kind, CallKind::FillRect);
      EXPECT_EQ(canvas.Calls()[0].brush.color, platform::colors::White);
      EXPECT_EQ(canvas.RefusedCalls(), 0);
    }
  }
}

// Wall distances from an edited file far beyond the room end their traces at a bound instead
// of running on (a 32-bit sum of 0.01 stops growing there).
TEST(CeilingSection, AHugeWallDistanceEndsItsTraces) {
  for (CeilingSeries series : {CeilingSeries::RA5, CeilingSeries::RE1}) {
    ProjectState s = WorkedExample();
    s.Diffuser_SizeIndex = 0;
    s.Diffuser_X1 = 1e7f;
    s.Diffuser_X2 = 3e38f;
    RecordingCanvas canvas(890, 506);
    WindowPicture(canvas, s, series);
    EXPECT_FALSE(canvas.Calls().empty());
  }
}

// The jets keep inside the room's outline (a pen's width around it): a row of diffusers from an
// edited file that runs past the far wall has its jets end at the walls instead of running on
// beside the room; the diffusers themselves stay drawn where they stand.
TEST(CeilingSection, JetOutlinesStayInsideTheRoom) {
  struct Case {
    int line;
    CeilingSeries series;
    float x1, x2;
  } cases[] = {
      {__LINE__, CeilingSeries::RE1, 4.5f, -1.5f},  // the second diffuser 1.5 m past the wall
      {__LINE__, CeilingSeries::DA1, 4.5f, -1.5f},
      {__LINE__, CeilingSeries::RA5, 8.5f, -1.5f},
      {__LINE__, CeilingSeries::RE1, 1.5f, 1.5f},  // the worked example, nothing to clip
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = c.series == CeilingSeries::RA5 ? Ra5Design() : WorkedExample();
    s.Diffuser_X1 = c.x1;
    s.Diffuser_X2 = c.x2;
    const Drawing d(s, c.series);
    ASSERT_FALSE(d.blue.empty());
    RecordingCanvas scratch(890, 506);
    const section::SectionInputs in{s.Room_Length, s.Room_Height, s.Room_OccupiedZoneHeight, 0,
                                    s.Diffuser_FlowPerDiffuser};
    const section::DrawnSection frame =
        section::RoomSectionFrame(scratch, in, ScreenCeilingSectionStyle(890, 506));
    ASSERT_TRUE(frame);
    const int left = static_cast<int>(frame->left) - 1, top = static_cast<int>(frame->top) - 1;
    const int right = static_cast<int>(frame->Right()) + 1;
    const int bottom = static_cast<int>(frame->Floor()) + 1;
    int outside = 0;
    for (const RecordedCall& line : d.canvas.Calls()) {
      // An arc that leaves the room comes as its chords; texts may stand outside.
      const bool lines = line.kind == CallKind::Line || line.kind == CallKind::Polyline;
      if (line.pen.color != platform::colors::Blue || !lines) continue;
      for (const Point& p : line.points) {
        outside += !(p.x >= left && p.x <= right && p.y >= top && p.y <= bottom);
      }
    }
    EXPECT_EQ(outside, 0);
  }
}

TEST(CeilingSection, GridOfHalfOrWholeMetresAndANumberAtEveryMetre) {
  struct Case {
    int line;
    float length;
    size_t verticals;
  } cases[] = {
      {__LINE__, 5.0f, 10},   // 0.5 m
      {__LINE__, 5.01f, 5},   // 1 m
      {__LINE__, 25.0f, 25},  // still 1 m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = WorkedExample();
    s.Room_Length = c.length;
    const Drawing d(s, CeilingSeries::RE1);
    size_t verticals = 0;
    for (const RecordedCall& call : d.canvas.CallsOf(CallKind::Line)) {
      verticals += call.pen.color == platform::colors::Maroon &&
                   call.points[0].x == call.points[1].x && call.points[0].y == 35;
    }
    EXPECT_EQ(verticals, c.verticals + 1);  // and the right-hand wall of the outline
    const int last = static_cast<int>(c.length);
    EXPECT_NE(d.canvas.FindText(std::to_string(last)), nullptr);
    // The length numbers stand 0.01 of the height below the floor.
    const double floorLine = 35.42 + std::min(0.89 * 890 * 3 / c.length, 445.0);
    int below = 0;
    for (const RecordedCall& t : d.canvas.CallsOf(CallKind::Text)) {
      below += t.points[0].y == static_cast<int>(floorLine + 5.06);
    }
    EXPECT_EQ(below, last + 1);
  }
}

}  // namespace
}  // namespace ceiling_section_test
}  // namespace mur5::ceiling
