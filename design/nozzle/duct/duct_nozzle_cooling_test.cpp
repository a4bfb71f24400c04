// The cold jet from one duct: the case of each design, the outlines of each case on the
// window's recording canvas (and the same outlines on a printed target), the velocities, and
// designs that give no jet or could make a pass run without end.
#include "design/nozzle/duct/duct_nozzle_cooling.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "design/nozzle/duct/duct_nozzle_test_designs.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "platform/testing/cpu_clock.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::duct_nozzle {
namespace duct_nozzle_cooling_test {
namespace {

using testing_designs::DrawnPicture;
using testing_designs::Duct;
using testing_designs::JetLines;
using testing_designs::OneDuctFlags;
using testing_designs::PictureOf;
using testing_designs::StateOf;
using testing_designs::WindowTarget;

// Designs of a 4 m high room with a 0.4 m duct 1 m from the left wall, a ZU-4 of 80 mm
// (V0 = 0.128 · flow), an allowed velocity of 0.25 m/s; each reaches the case of its name.
constexpr Duct kRisingToCeiling{6, 2.5f, 30, 20, 30, -2};    // flag 1
constexpr Duct kAttachedToWall{6, 2.5f, 30, -20, 100, -10};  // flag 2, down the far wall
constexpr Duct kAttachedInRoom{12, 2.5f, 30, 0, 30, -10};    // flag 2, slows under the ceiling
constexpr Duct kFreeToWall{6, 1, 0, 0, 100, -2};             // flag 3
constexpr Duct kDyingOut{12, 2.5f, 0, 0, 30, -2};            // flag 5
constexpr Duct kLowerEdgeOnFloor{6, 1, 0, 0, 30, -10};       // flag 7
constexpr Duct kBothEdgesOnFloor{6, 1, 0, -20, 30, -2};      // flag 8

TEST(DuctCoolingCase, EachDesignSetsExactlyItsFlag) {
  struct Case {
    int line;
    Duct d;
    int flag;  // 1, 2, 3, 5, 7 or 8
  } cases[] = {
      {__LINE__, kRisingToCeiling, 1},  {__LINE__, kAttachedToWall, 2},
      {__LINE__, kAttachedInRoom, 2},   {__LINE__, kFreeToWall, 3},
      {__LINE__, kDyingOut, 5},         {__LINE__, kLowerEdgeOnFloor, 7},
      {__LINE__, kBothEdgesOnFloor, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(890, 506);
    section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::Cooling);
    nozzle::NozzleJetCases flags;
    flags.Nozzle_DuctJetCase4 = flags.Nozzle_DuctJetCase6 = 1;  // 4 untouched, 6 cleared
    const DrawnPicture picture = PictureOf(Calculate_Cooling(target, StateOf(c.d), flags), flags);
    std::vector<int> expected(9, 0);
    expected[c.flag] = 1;
    expected[4] = 1;
    EXPECT_EQ(OneDuctFlags(flags), expected);
    EXPECT_EQ(picture.outcome,
              c.flag == 1 ? nozzle::DuctJetOutcome::Ceiling : nozzle::DuctJetOutcome::Drawn);
  }
}

// The axis that strikes the ceiling: the message, only the frame, and no velocities.
TEST(DuctCoolingCase, TheAxisAtTheCeilingGivesTheMessageAndNoJet) {
  const ProjectState s = StateOf(kRisingToCeiling);
  platform::RecordingCanvas canvas(890, 506);
  section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::Cooling);
  nozzle::NozzleJetCases flags;
  const DrawnPicture picture = PictureOf(Calculate_Cooling(target, s, flags), flags);
  ASSERT_TRUE(picture.message);
  EXPECT_EQ(picture.message->text,
            "Не достигается настилание струй ( эффект Коанда ) на потолок !");
  EXPECT_EQ(picture.message->caption, "Информация ");
  EXPECT_EQ(JetLines(canvas), 0);
  float vH1 = -1, vH2 = -1;
  EXPECT_EQ(Calculate_Cooling_vel(s, vH1, vH2), kDuctJetVelocitiesCeiling);
  EXPECT_EQ(vH1, -1);
  EXPECT_EQ(vH2, -1);
}

// Each case's outline on the window's picture: in jet blue, every point inside the picture,
// nothing handed to the canvas that it had to refuse; the printed target draws the same lines
// with its own pen width.
TEST(DuctCoolingOutlines, EachCaseDrawsItsOutline) {
  struct Case {
    int line;
    Duct d;
    const char* reference;
  } cases[] = {
      {__LINE__, kAttachedToWall, "design/nozzle/duct/testdata/duct_cooling_attached_wall.ref"},
      {__LINE__, kAttachedInRoom, "design/nozzle/duct/testdata/duct_cooling_attached_room.ref"},
      {__LINE__, kFreeToWall, "design/nozzle/duct/testdata/duct_cooling_free_wall.ref"},
      {__LINE__, kDyingOut, "design/nozzle/duct/testdata/duct_cooling_dying.ref"},
      {__LINE__, kLowerEdgeOnFloor, "design/nozzle/duct/testdata/duct_cooling_lower_floor.ref"},
      {__LINE__, kBothEdgesOnFloor, "design/nozzle/duct/testdata/duct_cooling_both_floor.ref"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    platform::RecordingCanvas canvas(890, 506);
    section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::Cooling);
    nozzle::NozzleJetCases flags;
    EXPECT_EQ(PictureOf(Calculate_Cooling(target, s, flags), flags).outcome,
              nozzle::DuctJetOutcome::Drawn);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    const int lines = JetLines(canvas);
    EXPECT_GT(lines, 20);
    EXPECT_EQ(testing_designs::PointsOutside(canvas), 0);
    EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(), c.reference));
    // The page: the frame of another size, the same jet by the flags the window left.
    int refused = -1;
    const int printed = testing_designs::PrintedJetLines(
        s, DuctNozzleDrawing::Cooling, platform::colors::Blue,
        [&](section::SectionTarget& t, const section::SectionFrame& f) {
          DrawDuctCoolingJet(t, f, MakeDuctJet(s, false), flags);
        },
        refused);
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(refused, 0);
  }
}

// The far-wall jet of the attached jet runs down the wall from where the lower edge reached
// the wall zone and back up along its inner boundary; the free jet gets one up and one down.
TEST(DuctCoolingOutlines, WallJetsRunAlongTheFarWall) {
  struct Case {
    int line;
    Duct d;
    int minNearWall;  // jet points within 0.3 m of the far wall, m
  } cases[] = {
      {__LINE__, kAttachedToWall, 10},
      {__LINE__, kFreeToWall, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(890, 506);
    section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::Cooling);
    nozzle::NozzleJetCases flags;
    const ProjectState s = StateOf(c.d);
    const auto opened = OpenDuctNozzleSection(target, s, DuctNozzleDrawing::Cooling, flags);
    ASSERT_TRUE(opened);
    Calculate_Cooling(target, s, flags);
    const double wall = opened->frame.Right(), near = 0.3 * opened->frame.w / s.Room_Length;
    int nearWall = 0;
    for (const auto& call : canvas.CallsOf(platform::CallKind::Line)) {
      if (call.pen.color == platform::colors::Blue && call.points[1].x > wall - near) ++nearWall;
    }
    EXPECT_GE(nearWall, c.minNearWall);
  }
}

// Velocities of the cases: the ceiling case none; a jet landing on the floor has vH1 = 0 when
// it starts below the occupied zone's edge; the attached jet's floor velocity never exceeds
// its arrival at the wall; every velocity below the outlet velocity.
TEST(DuctCoolingVelocities, FollowTheCaseOfTheAxis) {
  struct Case {
    int line;
    Duct d;
    int status;
    bool vH1Zero;
  } cases[] = {
      {__LINE__, kAttachedToWall, kDuctJetVelocitiesFound, false},
      {__LINE__, kFreeToWall, kDuctJetVelocitiesFound, true},
      {__LINE__, kBothEdgesOnFloor, kDuctJetVelocitiesFound, true},
      {__LINE__, kDyingOut, kDuctJetVelocitiesFound, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    float vH1 = -1, vH2 = -1;
    ASSERT_EQ(Calculate_Cooling_vel(s, vH1, vH2), c.status);
    EXPECT_EQ(vH1 == 0, c.vH1Zero) << vH1;
    EXPECT_GE(vH2, 0);
    EXPECT_LT(vH1, 0.128f * c.d.flow);
    EXPECT_LT(vH2, 0.128f * c.d.flow);
  }
  const DuctJet jet = MakeDuctJet(StateOf(kAttachedToWall), false);
  const DuctJetImpact im =
      ImpactPass(jet, DuctCeilingCurve(jet).trajectory, true, ImpactRule::BeforeWall);
  float vH1 = 0, vH2 = 0;
  Calculate_Cooling_vel(StateOf(kAttachedToWall), vH1, vH2);
  EXPECT_LE(vH2, im.vw);
  EXPECT_GT(vH2, 0);
}

// The ceiling exponent: an attached jet settles on 0.15 or lowers it until its edge is under the
// ceiling; without buoyancy (equal temperatures) lowering cannot help and the search ends at
// once on the free curve.
TEST(DuctCoolingCase, TheCeilingExponentSearchEnds) {
  const DuctJet cold = MakeDuctJet(StateOf(kAttachedToWall), false);
  const section::CeilingCurve curve = DuctCeilingCurve(cold);
  EXPECT_TRUE(curve.attached);
  EXPECT_LE(curve.exponent, 0.15f);
  Duct same = kAttachedToWall;
  same.dT = 0;
  const DuctJet iso = MakeDuctJet(StateOf(same), false);
  EXPECT_EQ(iso.q.Ar, 0);
  const section::CeilingCurve isoCurve = DuctCeilingCurve(iso);
  if (!isoCurve.attached) {
    EXPECT_EQ(isoCurve.trajectory.factor, 1);
  }
}

// Designs without a jet give a clear "no jet": no flag set, no jet line, velocities 0 with
// their own status.
TEST(DuctCoolingCase, NoFlowGivesNoJet) {
  Duct none = kFreeToWall;
  none.flow = 0;
  const ProjectState s = StateOf(none);
  platform::RecordingCanvas canvas(890, 506);
  section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::Cooling);
  nozzle::NozzleJetCases flags;
  flags.Nozzle_DuctJetCase5 = 1;
  EXPECT_EQ(PictureOf(Calculate_Cooling(target, s, flags), flags).outcome,
            nozzle::DuctJetOutcome::NoJet);
  EXPECT_EQ(OneDuctFlags(flags), std::vector<int>(9, 0));
  EXPECT_EQ(JetLines(canvas), 0);
  float vH1 = -1, vH2 = -1;
  EXPECT_EQ(Calculate_Cooling_vel(s, vH1, vH2), kDuctJetVelocitiesNone);
  EXPECT_EQ(vH1, 0);
  EXPECT_EQ(vH2, 0);
}

// Inputs that drive the passes to their bounds: every drawing and velocity routine ends, each
// well within the time bound, and hands the canvas only finite points.
TEST(DuctCoolingCase, PathologicalDesignsEndInTime) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int line;
    Duct d;
    float va;
  } cases[] = {
      {__LINE__, {6, 2.5f, 30, 0, 100, 0}, 0.25f},      // no buoyancy: the exponent search
      {__LINE__, {6, 3.9f, 90, 30, 100, -15}, 0.25f},   // straight up under the ceiling
      {__LINE__, {0.5f, 0.3f, 0, 0, 200, -15}, 0.25f},  // a room smaller than the jet's start
      {__LINE__, {6, 2.5f, 0, 0, 1e6f, -15}, 0.25f},    // a jet that never slows in the room
      {__LINE__, {6, 2.5f, 0, -30, 1e6f, -15}, 0.01f},  // … and a tiny allowed velocity
      {__LINE__, {1e4f, 1e3f, 0, 0, 200, -15}, 0.25f},  // a huge room
      {__LINE__, {6, 2.5f, 0, 0, 100, -15}, 0},         // no allowed velocity
      {__LINE__, {6, 2.5f, 0, 0, inf, -15}, 0.25f},     // a flow that is no number
      {__LINE__, {6, -1, 0, 0, 100, -15}, 0.25f},       // mounted below the floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = StateOf(c.d);
    s.Room_AllowedVelocity = c.va;
    const auto begin = air_testing::ThreadCpuClock::now();
    platform::RecordingCanvas canvas(890, 506);
    section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::Cooling);
    nozzle::NozzleJetCases flags;
    Calculate_Cooling(target, s, flags);
    float vH1 = 0, vH2 = 0;
    Calculate_Cooling_vel(s, vH1, vH2);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    // Every outline on whatever frame the room allows, as a printout by stale flags would.
    platform::RecordingCanvas any(890, 506);
    section::SectionTarget anyTarget{any, target.style, {}};
    if (const auto frame =
            section::RoomSectionFrame(any, nozzle::NozzleSectionInputs(s), target.style)) {
      for (int flag : {2, 3, 5, 7, 8}) {
        nozzle::NozzleJetCases one;
        int* fields[] = {nullptr,
                         nullptr,
                         &one.Nozzle_DuctJetCase2,
                         &one.Nozzle_DuctJetCase3,
                         nullptr,
                         &one.Nozzle_DuctJetCase5,
                         nullptr,
                         &one.Nozzle_DuctJetCase7,
                         &one.Nozzle_DuctJetCase8};
        *fields[flag] = 1;
        DrawDuctCoolingJet(anyTarget, *frame, MakeDuctJet(s, false), one);
      }
    }
    const double seconds =
        std::chrono::duration<double>(air_testing::ThreadCpuClock::now() - begin).count();
    EXPECT_LT(seconds, 20.0);
    EXPECT_EQ(any.RefusedCalls(), 0);
    EXPECT_TRUE(std::isfinite(vH1) && std::isfinite(vH2));
  }
}

}  // namespace
}  // namespace duct_nozzle_cooling_test
}  // namespace mur5::duct_nozzle
