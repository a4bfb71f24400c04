// The heating drawing of the round slot diffusers on the recording canvas of the results
// window's picture (890 × 506).
#include "design/round_slot/round_slot_heating_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/round_slot/round_slot_section_frame.h"
#include "design/round_slot/round_slot_status.h"
#include "design/round_slot/round_slot_velocity.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::round_slot {
namespace round_slot_heating_drawing_test {
namespace {

using platform::CallKind;
using namespace platform::colors;

constexpr int kW = 890;
constexpr int kH = 506;

// RTB-13/5 on a 0.4 m duct 3.5 m up, 3 m from the left wall of a 6 × 4 m room at 22 °C, with
// 28 °C air at 50 l/s·m (v0 = 1.087 m/s); occupied zone 1.8 m, allowed 0.2 m/s: the jet
// stops about a metre below the duct.
ProjectState Design() {
  ProjectState s;
  s.Room_Length = 6;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 301;
  s.Room_AllowedVelocity = 0.2f;
  s.DuctDiffuser_SizeIndex = 4;
  s.DuctDiffuser_FlowPerMetre = 50;
  s.DuctDiffuser_Diameter = 0.4f;
  s.DuctDiffuser_MountHeight = 3.5f;
  s.DuctDiffuser_X1 = 3;
  s.DuctDiffuser_dl = 2;
  s.DuctDiffuser_nl = 1;
  s.DuctDiffuser_Mode = 4;
  return s;
}

struct Drawn {
  platform::RecordingCanvas canvas{kW, kH};
  section::SectionFrame frame;
  RoundSlotPictureCases cases;
  std::vector<platform::RecordedCall> warmLines, arcs;
};

void Draw(Drawn& d, const ProjectState& s) {
  section::SectionTarget target{d.canvas, ScreenRoundSlotSectionStyle(kW, kH), {}};
  ASSERT_EQ(Calculate_HeatingVertical(target, s, d.cases), std::nullopt);
  platform::RecordingCanvas frameOnly(kW, kH);
  section::SectionTarget again{frameOnly, ScreenRoundSlotSectionStyle(kW, kH), {}};
  d.frame = DuctSectionFrame(again, s, RoundSlotDrawing::HeatingVertical).value().frame;
  // The jets' lines: the red lines after the ducts (those before are the occupied zone's).
  bool ducts = false;
  for (const auto& c : d.canvas.Calls()) {
    ducts |= c.kind == CallKind::Ellipse;
    if (ducts && c.kind == CallKind::Line && c.pen.color == Red) d.warmLines.push_back(c);
  }
  d.arcs = d.canvas.CallsOf(CallKind::Arc);
}

TEST(RoundSlotHeatingDrawing, ContoursClosedByTheCapAtTheThrow) {
  ProjectState s = Design();
  Drawn d;
  Draw(d, s);
  EXPECT_EQ(d.canvas.RefusedCalls(), 0);
  ASSERT_EQ(d.arcs.size(), 1u);
  EXPECT_EQ(d.arcs[0].pen.color, Red);
  // The cap passes through the throw below the duct's bottom.
  float h1 = 0, h1max = 0;
  ASSERT_EQ(Diffuser_HeatingVertical_h1(s, h1, h1max), kRoundSlotFound);
  EXPECT_GT(h1, 0.5f);
  EXPECT_EQ(d.arcs[0].rect.bottom, static_cast<int>(d.frame.Y(3.5 - 0.2 - h1)));
  // The right contour widens to the right of the duct, the left one to the left.
  ASSERT_FALSE(d.warmLines.empty());
  const int axis = static_cast<int>(d.frame.X(3));
  EXPECT_GT(d.warmLines.front().points[1].x, axis);
  EXPECT_LT(d.warmLines.back().points[1].x, axis);
  ASSERT_TRUE(d.cases.jetX && d.cases.jetY);
  EXPECT_NE(*d.cases.jetX, 0);
  EXPECT_TRUE(air_testing::MatchesReference(
      d.canvas.Dump(), "design/round_slot/testdata/round_slot_heating_cap.ref"));
}

TEST(RoundSlotHeatingDrawing, JetToTheFloorEndsOnTheFloorWithoutCap) {
  // Three times the flow and 2 K warmer air only: the jet reaches the floor.
  ProjectState s = Design();
  s.DuctDiffuser_FlowPerMetre = 150;
  s.Supply_TemperatureK = 297;
  Drawn d;
  Draw(d, s);
  EXPECT_TRUE(d.arcs.empty());
  const int floor = static_cast<int>(d.frame.Y(0));
  const int axis = static_cast<int>(d.frame.X(3));
  // Each contour: down to the floor at its widest offset, then along it to below the axis.
  int onFloor = 0;
  for (size_t i = 1; i < d.warmLines.size(); ++i) {
    const auto& a = d.warmLines[i - 1].points;
    const auto& b = d.warmLines[i].points;
    if (a[1].y == floor && a[0].x == a[1].x && b[1] == (platform::Point{axis, floor})) ++onFloor;
  }
  EXPECT_EQ(onFloor, 2);
}

TEST(RoundSlotHeatingDrawing, SmallestSizeAndJetsWithoutContour) {
  // RTB-13/1: no spread angle, and its side contours use its own slot width: the two contours
  // start at the same point and mirror each other.
  ProjectState s = Design();
  s.DuctDiffuser_SizeIndex = 0;
  s.DuctDiffuser_FlowPerMetre = 12;
  Drawn d;
  Draw(d, s);
  ASSERT_EQ(d.warmLines.size() % 2, 0u);
  const size_t half = d.warmLines.size() / 2;
  ASSERT_GT(half, 0u);
  EXPECT_EQ(d.warmLines[0].points[0], d.warmLines[half].points[0]);
  const int axis = static_cast<int>(d.frame.X(3));
  for (size_t i = 0; i < half; ++i) {
    EXPECT_NEAR(d.warmLines[i].points[1].x - axis, axis - d.warmLines[half + i].points[1].x, 1);
    EXPECT_EQ(d.warmLines[i].points[1].y, d.warmLines[half + i].points[1].y);
  }
  EXPECT_EQ(d.arcs.size(), 1u);

  // An outlet slower than the allowed velocity, and an allowed velocity of 0: the frame alone.
  for (auto edit : {+[](ProjectState& p) { p.Room_AllowedVelocity = 2; },
                    +[](ProjectState& p) { p.Room_AllowedVelocity = 0; },
                    +[](ProjectState& p) { p.DuctDiffuser_FlowPerMetre = 0; }}) {
    ProjectState t = Design();
    edit(t);
    Drawn e;
    Draw(e, t);
    EXPECT_TRUE(e.warmLines.empty());
    EXPECT_TRUE(e.arcs.empty());
    EXPECT_EQ(e.canvas.CallsOf(CallKind::Ellipse).size(), 1u);
  }
}

TEST(RoundSlotHeatingDrawing, EveryDuctGetsItsJet) {
  ProjectState s = Design();
  s.Room_Length = 8;
  s.DuctDiffuser_X1 = 2;
  s.DuctDiffuser_dl = 4;
  s.DuctDiffuser_nl = 2;
  Drawn d;
  Draw(d, s);
  EXPECT_EQ(d.canvas.CallsOf(CallKind::Ellipse).size(), 2u);
  ASSERT_EQ(d.arcs.size(), 2u);
  EXPECT_EQ(d.arcs[1].rect.left - d.arcs[0].rect.left,
            static_cast<int>(d.frame.X(6)) - static_cast<int>(d.frame.X(2)));
}

}  // namespace
}  // namespace round_slot_heating_drawing_test
}  // namespace mur5::round_slot
