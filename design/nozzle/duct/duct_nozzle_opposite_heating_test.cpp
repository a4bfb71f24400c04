// The warm jets from opposite ducts: the decision of each design (the floor and the ceiling
// case together among them), the outlines of each case mirrored on the window's recording
// canvas, the velocities, and designs without a jet or at the bounds of the passes.
#include "design/nozzle/duct/duct_nozzle_opposite_heating.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "design/nozzle/duct/duct_nozzle_opposite_jets.h"
#include "design/nozzle/duct/duct_nozzle_test_designs.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "platform/testing/cpu_clock.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::duct_nozzle {
namespace duct_nozzle_opposite_heating_test {
namespace {

using testing_designs::DrawnPicture;
using testing_designs::Duct;
using testing_designs::JetLines;
using testing_designs::OneDuctFlags;
using testing_designs::PictureOf;
using testing_designs::StateOf;
using testing_designs::WindowTarget;

constexpr platform::Color kRed = platform::colors::Red;

// The ducts 1 m from each end wall, both jets alike (see duct_nozzle_test_designs.h).
constexpr Duct kSinking{6, 1, 0, -30, 30, 2};                 // flag 1
constexpr Duct kMeeting{6, 1, 0, 0, 30, 2};                   // flag 3
constexpr Duct kRising{6, 2.5f, 30, 20, 30, 2};               // flag 4
constexpr Duct kSinkingThenRising{20, 0.3f, -30, 0, 30, 10};  // flags 1 and 4
constexpr Duct kMeetingHigh{8, 3, 0, 0, 60, 3};               // flag 3, meeting above the zone

struct Drawn {
  DrawnPicture picture;
  nozzle::NozzleJetCases flags;
  section::SectionFrame frame;
  int jetLines = 0;  // red lines beyond those of the opening
};

Drawn Draw(platform::RecordingCanvas& canvas, const ProjectState& s) {
  section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::HeatingOppJets);
  Drawn d;
  // Not this drawing's: they stay as they are.
  d.flags.Nozzle_DuctJetCase2 = d.flags.Nozzle_DuctJetCase5 = d.flags.Nozzle_DuctJetCase8 = 1;
  d.picture = PictureOf(Calculate_Heating_OppJets(target, s, d.flags), d.flags);
  platform::RecordingCanvas opening(890, 506);
  section::SectionTarget openingTarget = WindowTarget(opening, DuctNozzleDrawing::HeatingOppJets);
  nozzle::NozzleJetCases scratch;
  if (const auto o =
          OpenDuctNozzleSection(openingTarget, s, DuctNozzleDrawing::HeatingOppJets, scratch)) {
    d.frame = o->frame;
  }
  d.jetLines = JetLines(canvas, 1, kRed) - JetLines(opening, 1, kRed);
  return d;
}

TEST(OppositeDuctHeatingCase, EachDesignSetsItsFlags) {
  struct Case {
    int line;
    Duct d;
    std::vector<int> set;  // of flags 1, 3, 4
    nozzle::DuctJetOutcome outcome;
    int status;
    bool drawn;
  } cases[] = {
      {__LINE__, kSinking, {1}, nozzle::DuctJetOutcome::Floor, kDuctJetVelocitiesFloor, false},
      {__LINE__, kMeeting, {3}, nozzle::DuctJetOutcome::Drawn, kDuctJetVelocitiesFound, true},
      {__LINE__, kRising, {4}, nozzle::DuctJetOutcome::Drawn, kDuctJetVelocitiesFound, true},
      {__LINE__,
       kSinkingThenRising,
       {1, 4},
       nozzle::DuctJetOutcome::Floor,
       kDuctJetVelocitiesFloor,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(890, 506);
    const Drawn d = Draw(canvas, StateOf(c.d));
    std::vector<int> expected(9, 0);
    expected[2] = expected[5] = expected[8] = 1;
    for (int f : c.set) expected[f] = 1;
    EXPECT_EQ(OneDuctFlags(d.flags), expected);
    EXPECT_EQ(d.picture.outcome, c.outcome);
    if (c.outcome == nozzle::DuctJetOutcome::Floor) {
      ASSERT_TRUE(d.picture.message);
      EXPECT_EQ(d.picture.message->text,
                "Не достигается настилание струй ( эффект Коанда ) на пол !");
    }
    EXPECT_EQ(d.jetLines > 0, c.drawn) << d.jetLines;
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Heating_OppJets_vel(StateOf(c.d), vH1, vH2), c.status);
    if (c.status == kDuctJetVelocitiesFloor) {
      EXPECT_EQ(vH1, -1);  // untouched
      EXPECT_EQ(vH2, -1);
    }
  }
}

// Both jets are drawn, the second the mirror image of the first about the middle line, every
// point inside the picture and none refused.
TEST(OppositeDuctHeatingOutlines, EachCaseDrawsBothJetsMirrored) {
  struct Case {
    int line;
    Duct d;
    const char* reference;
  } cases[] = {
      {__LINE__, kMeeting, "design/nozzle/duct/testdata/duct_opposite_heating_meeting.ref"},
      {__LINE__, kRising, "design/nozzle/duct/testdata/duct_opposite_heating_ceiling.ref"},
      {__LINE__, kSinkingThenRising,
       "design/nozzle/duct/testdata/duct_opposite_heating_floor_ceiling.ref"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    platform::RecordingCanvas canvas(890, 506);
    const Drawn d = Draw(canvas, s);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    EXPECT_EQ(testing_designs::PointsOutside(canvas), 0);
    EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(), c.reference));
    const testing_designs::MirrorPairs pairs =
        testing_designs::MirrorPairsAbout(canvas, d.frame.X(s.Room_Length / 2.0), kRed);
    EXPECT_GT(pairs.left, 20u);
    EXPECT_EQ(pairs.unmatched, 0);
  }
}

// The ceiling case ends every outline that reaches the ceiling on the ceiling row, at the axis's
// last point below the ceiling on its own side.
TEST(OppositeDuctHeatingOutlines, TheCeilingOutlinesEndOnTheCeiling) {
  const ProjectState s = StateOf(kRising);
  platform::RecordingCanvas canvas(890, 506);
  const Drawn d = Draw(canvas, s);
  const double ceilingRow = d.frame.Y(s.Room_Height);
  int onCeiling = 0;
  for (const auto& call : canvas.CallsOf(platform::CallKind::Line)) {
    if (call.pen.color != kRed) continue;
    onCeiling += std::abs(call.points[0].y - ceilingRow) <= 1 &&
                 std::abs(call.points[1].y - ceilingRow) <= 1;
  }
  EXPECT_GE(onCeiling, 4);  // along the ceiling on both sides, for both outlines
}

// Meeting velocities: above the occupied zone the merged flow's with the warm pair's buoyancy
// taken off; at or below it the axis velocity at the zone's edge (0 when the outlet lies below
// it); the ceiling case gives 0 for both.
TEST(OppositeDuctHeatingVelocities, FollowTheDecision) {
  float vH1 = -1, vH2 = -1;
  const ProjectState high = StateOf(kMeetingHigh);
  ASSERT_EQ(Calculate_Heating_OppJets_vel(high, vH1, vH2), kDuctJetVelocitiesFound);
  const DuctJet jet = MakeDuctJet(high, true);
  const section::MeetingValues mt = OppositeMeeting(jet);
  ASSERT_GT(mt.hM, jet.occupiedHeight);
  const float depth = static_cast<float>(static_cast<double>(mt.hM) - jet.occupiedHeight);
  EXPECT_EQ(vH1, MeetingDescent(jet, mt, depth, PairBuoyancy::Warm));
  EXPECT_LT(vH1, MeetingDescent(jet, mt, depth, PairBuoyancy::Cold));
  EXPECT_EQ(vH2, MeetingDescent(jet, mt, mt.hM, PairBuoyancy::Warm));
  ASSERT_EQ(Calculate_Heating_OppJets_vel(StateOf(kMeeting), vH1, vH2), kDuctJetVelocitiesFound);
  EXPECT_EQ(vH1, 0);  // mounted at 1 m, below the zone's edge
  EXPECT_GT(vH2, 0.1f);
  ASSERT_EQ(Calculate_Heating_OppJets_vel(StateOf(kRising), vH1, vH2), kDuctJetVelocitiesFound);
  EXPECT_EQ(vH1, 0);
  EXPECT_EQ(vH2, 0);
}

// No flow, and ducts so close that their jets would meet before their first trace point: no
// flag, no jet line, velocities 0 with their own status; pathological pairs end in time.
TEST(OppositeDuctHeatingCase, DesignsWithoutAJetOrAtTheBoundsEnd) {
  Duct noFlow = kMeeting;
  noFlow.flow = 0;
  ProjectState close = StateOf(kMeeting);
  close.Nozzle_X1 = close.Nozzle_X2 = 2.8f;
  close.Nozzle_DuctGap = 0.4f;
  for (const ProjectState& s : {StateOf(noFlow), close}) {
    platform::RecordingCanvas canvas(890, 506);
    const Drawn d = Draw(canvas, s);
    EXPECT_EQ(d.picture.outcome, nozzle::DuctJetOutcome::NoJet);
    EXPECT_FALSE(d.flags.Nozzle_DuctJetCase1 || d.flags.Nozzle_DuctJetCase3 ||
                 d.flags.Nozzle_DuctJetCase4);
    EXPECT_EQ(d.jetLines, 0);
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Heating_OppJets_vel(s, vH1, vH2), kDuctJetVelocitiesNone);
    EXPECT_EQ(vH1, 0);
    EXPECT_EQ(vH2, 0);
  }
  for (const Duct& d : {Duct{6, 2, 0, 0, 1e6f, 15}, Duct{1e4f, 2, 0, -30, 200, 15},
                        Duct{6, 2, 90, 30, 100, 15}, Duct{6, 0.3f, -90, -30, 100, 15}}) {
    const ProjectState s = StateOf(d);
    const auto begin = air_testing::ThreadCpuClock::now();
    platform::RecordingCanvas canvas(890, 506);
    Draw(canvas, s);
    section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::HeatingOppJets);
    if (const auto frame =
            section::RoomSectionFrame(canvas, nozzle::NozzleSectionInputs(s), target.style)) {
      nozzle::NozzleJetCases all;
      all.Nozzle_DuctJetCase3 = all.Nozzle_DuctJetCase4 = 1;
      DrawOppositeHeatingJets(target, *frame, MakeDuctJet(s, true), all);
    }
    float vH1 = 0, vH2 = 0;
    Calculate_Heating_OppJets_vel(s, vH1, vH2);
    EXPECT_LT(std::chrono::duration<double>(air_testing::ThreadCpuClock::now() - begin).count(),
              20.0);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    EXPECT_TRUE(std::isfinite(vH1) && std::isfinite(vH2));
  }
}

}  // namespace
}  // namespace duct_nozzle_opposite_heating_test
}  // namespace mur5::duct_nozzle
