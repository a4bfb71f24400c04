// The warm jet from one duct: the case of each design, the outlines of each case on the
// window's recording canvas (and the same outlines on a printed target), the velocities with
// the layer that has no length, and designs that give no jet or could make a pass run without
// end.
#include "design/nozzle/duct/duct_nozzle_heating.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "design/nozzle/duct/duct_nozzle_test_designs.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "platform/testing/cpu_clock.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::duct_nozzle {
namespace duct_nozzle_heating_test {
namespace {

using testing_designs::DrawnPicture;
using testing_designs::Duct;
using testing_designs::JetLines;
using testing_designs::OneDuctFlags;
using testing_designs::PictureOf;
using testing_designs::StateOf;
using testing_designs::WindowTarget;

constexpr platform::Color kRed = platform::colors::Red;

// Warm designs of the test room (see duct_nozzle_test_designs.h); each reaches the case of its
// name.
constexpr Duct kStrikesFloor{6, 1, 0, -30, 30, 2};      // flag 1
constexpr Duct kFloorToWall{6, 1, 0, -20, 30, 10};      // flag 2, the axis reaches the far wall
constexpr Duct kFloorInRoom{12, 1, 0, -20, 30, 10};     // flag 2, it rises again in the room
constexpr Duct kFreeToWall{6, 1, 0, 0, 100, 2};         // flag 3
constexpr Duct kDyingOut{12, 1, 0, 0, 30, 2};           // flag 5
constexpr Duct kCeilingToWall{6, 2.5f, 0, 0, 30, 10};   // flag 7, the axis passes the far wall
constexpr Duct kCeilingInRoom{30, 3, 10, 0, 15, 1};     // flag 7, it slows under the ceiling
constexpr Duct kCeilingStrike{6, 2.5f, 30, 20, 30, 2};  // flag 8

nozzle::NozzleJetCases DrawHeating(platform::RecordingCanvas& canvas, const ProjectState& s,
                                   DrawnPicture* picture = nullptr) {
  section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::Heating);
  nozzle::NozzleJetCases flags;
  flags.Nozzle_DuctJetCase4 = flags.Nozzle_DuctJetCase6 = 1;  // not this drawing's
  const DrawnPicture p = PictureOf(Calculate_Heating(target, s, flags), flags);
  if (picture) *picture = p;
  return flags;
}

// The red lines of the jet on the window's canvas: those of the whole picture less those of the
// opening (the occupied zone's border is red too).
int WarmJetLines(const platform::RecordingCanvas& canvas, const ProjectState& s) {
  platform::RecordingCanvas opening(890, 506);
  section::SectionTarget target = WindowTarget(opening, DuctNozzleDrawing::Heating);
  nozzle::NozzleJetCases flags;
  (void)OpenDuctNozzleSection(target, s, DuctNozzleDrawing::Heating, flags);
  return JetLines(canvas, 1, kRed) - JetLines(opening, 1, kRed);
}

TEST(DuctHeatingCase, EachDesignSetsExactlyItsFlag) {
  struct Case {
    int line;
    Duct d;
    int flag;  // 1, 2, 3, 5, 7 or 8
  } cases[] = {
      {__LINE__, kStrikesFloor, 1},  {__LINE__, kFloorToWall, 2},   {__LINE__, kFloorInRoom, 2},
      {__LINE__, kFreeToWall, 3},    {__LINE__, kDyingOut, 5},      {__LINE__, kCeilingToWall, 7},
      {__LINE__, kCeilingInRoom, 7}, {__LINE__, kCeilingStrike, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(890, 506);
    DrawnPicture picture;
    const nozzle::NozzleJetCases flags = DrawHeating(canvas, StateOf(c.d), &picture);
    std::vector<int> expected(9, 0);
    expected[c.flag] = expected[4] = expected[6] = 1;
    EXPECT_EQ(OneDuctFlags(flags), expected);
    EXPECT_EQ(picture.outcome,
              c.flag == 1 ? nozzle::DuctJetOutcome::Floor : nozzle::DuctJetOutcome::Drawn);
  }
  // The two kinds of each attached case: the axis reaches (passes) the far wall or not.
  const DuctJet toWall = MakeDuctJet(StateOf(kFloorToWall), false);
  const DuctJet inRoom = MakeDuctJet(StateOf(kFloorInRoom), false);
  EXPECT_TRUE(ImpactPass(toWall, DuctFloorCurve(toWall).trajectory, true, ImpactRule::BeforeWall)
                  .AxisReachesWall);
  EXPECT_FALSE(ImpactPass(inRoom, DuctFloorCurve(inRoom).trajectory, true, ImpactRule::BeforeWall)
                   .AxisReachesWall);
  for (const auto& [d, passes] : {std::pair{kCeilingToWall, true}, {kCeilingInRoom, false}}) {
    const DuctJet j = MakeDuctJet(StateOf(d), false);
    EXPECT_EQ(
        ImpactPass(j, j.March().PlainTrajectory(), true, ImpactRule::PastWallFast).AxisPassesWall,
        passes);
  }
}

// The axis that sinks below the floor: the message, only the frame, and no velocities.
TEST(DuctHeatingCase, TheAxisBelowTheFloorGivesTheMessageAndNoJet) {
  const ProjectState s = StateOf(kStrikesFloor);
  platform::RecordingCanvas canvas(890, 506);
  DrawnPicture picture;
  DrawHeating(canvas, s, &picture);
  ASSERT_TRUE(picture.message);
  EXPECT_EQ(picture.message->text, "Не достигается настилание струй ( эффект Коанда ) на пол !");
  EXPECT_EQ(picture.message->caption, "Информация ");
  EXPECT_EQ(WarmJetLines(canvas, s), 0);
  float vH1 = -1, vH2 = -1;
  EXPECT_EQ(Calculate_Heating_vel(s, vH1, vH2), kDuctJetVelocitiesFloor);
  EXPECT_EQ(vH1, -1);
  EXPECT_EQ(vH2, -1);
}

// Each case's outline on the window's picture: in jet red, every point inside the picture,
// nothing handed to the canvas that it had to refuse; the printed target draws the same lines
// with its own pen width.
TEST(DuctHeatingOutlines, EachCaseDrawsItsOutline) {
  struct Case {
    int line;
    Duct d;
    const char* reference;
  } cases[] = {
      {__LINE__, kFloorToWall, "design/nozzle/duct/testdata/duct_heating_floor_wall.ref"},
      {__LINE__, kFloorInRoom, "design/nozzle/duct/testdata/duct_heating_floor_room.ref"},
      {__LINE__, kFreeToWall, "design/nozzle/duct/testdata/duct_heating_free_wall.ref"},
      {__LINE__, kDyingOut, "design/nozzle/duct/testdata/duct_heating_dying.ref"},
      {__LINE__, kCeilingToWall, "design/nozzle/duct/testdata/duct_heating_ceiling_wall.ref"},
      {__LINE__, kCeilingInRoom, "design/nozzle/duct/testdata/duct_heating_ceiling_room.ref"},
      {__LINE__, kCeilingStrike, "design/nozzle/duct/testdata/duct_heating_ceiling_strike.ref"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    platform::RecordingCanvas canvas(890, 506);
    const nozzle::NozzleJetCases flags = DrawHeating(canvas, s);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    const int lines = WarmJetLines(canvas, s);
    EXPECT_GT(lines, 20);
    EXPECT_EQ(testing_designs::PointsOutside(canvas), 0);
    EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(), c.reference));
    // The page: the frame of another size, the same jet by the flags the window left.
    int refused = -1;
    const int printed = testing_designs::PrintedJetLines(
        s, DuctNozzleDrawing::Heating, kRed,
        [&](section::SectionTarget& t, const section::SectionFrame& f) {
          DrawDuctHeatingJet(t, f, MakeDuctJet(s, false), flags);
        },
        refused);
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(refused, 0);
  }
}

// Where the jet reaches the far wall fast enough its outline runs on along the wall: up it for
// the floor-attached and the free jet, down it for the jet along the ceiling.
TEST(DuctHeatingOutlines, WallJetsRunAlongTheFarWall) {
  for (const Duct& d : {kFloorToWall, kFreeToWall, kCeilingToWall}) {
    const ProjectState s = StateOf(d);
    platform::RecordingCanvas canvas(890, 506);
    DrawHeating(canvas, s);
    platform::RecordingCanvas scratch(890, 506);
    const auto frame = section::RoomSectionFrame(
        scratch, nozzle::NozzleSectionInputs(s),
        ScreenDuctNozzleSectionStyle(890, 506, DuctNozzleDrawing::Heating));
    ASSERT_TRUE(frame);
    const double wall = frame->Right(), near = 0.3 * frame->w / s.Room_Length;
    int nearWall = 0;
    for (const auto& call : canvas.CallsOf(platform::CallKind::Line)) {
      nearWall += call.pen.color == kRed && call.points[1].x > wall - near;
    }
    EXPECT_GE(nearWall, 10) << d.L << " " << d.jet;
  }
}

// The velocities follow the axis: each is finite, not negative and below the outlet velocity;
// a jet that ends at the ceiling gives the profile at its turning point.
TEST(DuctHeatingVelocities, FollowTheCaseOfTheAxis) {
  struct Case {
    int line;
    Duct d;
    bool vH2Positive;
  } cases[] = {
      {__LINE__, kFloorToWall, true},    {__LINE__, kFreeToWall, true},
      {__LINE__, kDyingOut, true},       {__LINE__, kCeilingToWall, true},
      {__LINE__, kCeilingStrike, false},  // the profile far above the floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float vH1 = -1, vH2 = -1;
    ASSERT_EQ(Calculate_Heating_vel(StateOf(c.d), vH1, vH2), kDuctJetVelocitiesFound);
    EXPECT_TRUE(std::isfinite(vH1) && std::isfinite(vH2));
    EXPECT_GE(vH1, 0);
    EXPECT_EQ(vH2 > 0.01f, c.vH2Positive) << vH2;
    EXPECT_LT(vH1, 0.128f * c.d.flow);
    EXPECT_LT(vH2, 0.128f * c.d.flow);
  }
}

// A free jet that meets the far wall steeper than about 60.7° has a layer down the wall without
// length (T ≤ 0), where the formula gives no number: status 1 and no velocity, never a value
// shown as less than 0.10 m/s; just below that angle the layer's velocities are shown.
TEST(DuctHeatingVelocities, ALayerWithoutLengthGivesNoVelocities) {
  struct Case {
    int line;
    Duct d;
    bool steep;
  } cases[] = {
      {__LINE__, {1.8f, 0.5f, 60, 0, 30, 5}, true},   // 60.8° at the wall
      {__LINE__, {1.8f, 0.5f, 45, 30, 30, 5}, true},  // 76°
      {__LINE__, {1.8f, 1, 60, 0, 100, 5}, false},    // 60.1°
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const DuctJet jet = MakeDuctJet(StateOf(c.d), false);
    ASSERT_EQ(FirstDuctAxisEvent(jet), DuctAxisEvent::Wall);
    ASSERT_FALSE(EdgeAtSurface(jet, true));
    float vH1 = -1, vH2 = -1;
    const int status = Calculate_Heating_vel(StateOf(c.d), vH1, vH2);
    if (c.steep) {
      EXPECT_EQ(status, kDuctJetVelocitiesFloor);
      EXPECT_EQ(vH1, -1);
      EXPECT_EQ(vH2, -1);
    } else {
      EXPECT_EQ(status, kDuctJetVelocitiesFound);
      EXPECT_GT(vH1, 0.1f);
      EXPECT_GT(vH2, 0);
    }
  }
}

// Designs without a jet give a clear "no jet": no flag set, no jet line, velocities 0 with
// their own status.
TEST(DuctHeatingCase, NoFlowGivesNoJet) {
  Duct none = kFreeToWall;
  none.flow = 0;
  const ProjectState s = StateOf(none);
  platform::RecordingCanvas canvas(890, 506);
  DrawnPicture picture;
  const nozzle::NozzleJetCases flags = DrawHeating(canvas, s, &picture);
  EXPECT_EQ(picture.outcome, nozzle::DuctJetOutcome::NoJet);
  EXPECT_EQ(OneDuctFlags(flags), (std::vector<int>{0, 0, 0, 0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(WarmJetLines(canvas, s), 0);
  float vH1 = -1, vH2 = -1;
  EXPECT_EQ(Calculate_Heating_vel(s, vH1, vH2), kDuctJetVelocitiesNone);
  EXPECT_EQ(vH1, 0);
  EXPECT_EQ(vH2, 0);
}

// Inputs that drive the passes to their bounds (the floor exponent search among them): every
// drawing and velocity routine ends in time and hands the canvas only finite points.
TEST(DuctHeatingCase, PathologicalDesignsEndInTime) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int line;
    Duct d;
    float va;
  } cases[] = {
      {__LINE__, {6, 1, 0, -20, 30, 0.001f}, 0.25f},    // hardly any buoyancy to lift it
      {__LINE__, {6, 0.3f, -90, -30, 100, 15}, 0.25f},  // straight down onto the floor
      {__LINE__, {0.5f, 0.3f, 0, 0, 200, 15}, 0.25f},   // a room smaller than the jet's start
      {__LINE__, {6, 2.5f, 0, 0, 1e6f, 15}, 0.25f},     // a jet that never slows in the room
      {__LINE__, {6, 2.5f, 0, -30, 1e6f, 15}, 0.01f},   // … and a tiny allowed velocity
      {__LINE__, {1e4f, 1e3f, 0, 0, 200, 15}, 0.25f},   // a huge room
      {__LINE__, {6, 2.5f, 0, 0, 100, 15}, 0},          // no allowed velocity
      {__LINE__, {6, 2.5f, 0, 0, inf, 15}, 0.25f},      // a flow that is no number
      {__LINE__, {6, -1, 0, 0, 100, 15}, 0.25f},        // mounted below the floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = StateOf(c.d);
    s.Room_AllowedVelocity = c.va;
    const auto begin = air_testing::ThreadCpuClock::now();
    platform::RecordingCanvas canvas(890, 506);
    DrawHeating(canvas, s);
    float vH1 = 0, vH2 = 0;
    Calculate_Heating_vel(s, vH1, vH2);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    // Every outline on whatever frame the room allows, as a printout by stale flags would.
    platform::RecordingCanvas any(890, 506);
    section::SectionTarget anyTarget{
        any, ScreenDuctNozzleSectionStyle(890, 506, DuctNozzleDrawing::Heating), {}};
    if (const auto frame =
            section::RoomSectionFrame(any, nozzle::NozzleSectionInputs(s), anyTarget.style)) {
      nozzle::NozzleJetCases all;
      all.Nozzle_DuctJetCase2 = all.Nozzle_DuctJetCase3 = all.Nozzle_DuctJetCase5 = 1;
      all.Nozzle_DuctJetCase7 = all.Nozzle_DuctJetCase8 = 1;
      DrawDuctHeatingJet(anyTarget, *frame, MakeDuctJet(s, false), all);
    }
    const double seconds =
        std::chrono::duration<double>(air_testing::ThreadCpuClock::now() - begin).count();
    EXPECT_LT(seconds, 20.0);
    EXPECT_EQ(any.RefusedCalls(), 0);
    EXPECT_TRUE(std::isfinite(vH1) && std::isfinite(vH2));
  }
}

}  // namespace
}  // namespace duct_nozzle_heating_test
}  // namespace mur5::duct_nozzle
