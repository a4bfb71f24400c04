// The cold jets from opposite ducts: the case of each design, the outlines of each case on the
// window's recording canvas, their mirror symmetry, the velocities, and the designs without a
// jet.
#include "design/nozzle/duct/duct_nozzle_opposite_cooling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/nozzle/duct/duct_nozzle_test_designs.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "platform/testing/cpu_clock.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::duct_nozzle {
namespace duct_nozzle_opposite_cooling_test {
namespace {

using testing_designs::DrawnPicture;
using testing_designs::Duct;
using testing_designs::JetLines;
using testing_designs::OneDuctFlags;
using testing_designs::PictureOf;
using testing_designs::StateOf;
using testing_designs::WindowTarget;

// The ducts 1 m from each end wall, both jets alike (see duct_nozzle_test_designs.h).
constexpr Duct kMeeting{6, 1, 0, -20, 30, -2};    // flag 3
constexpr Duct kRising{6, 2.5f, 30, 20, 30, -2};  // flag 4
constexpr Duct kFading{30, 1, 0, 20, 30, -2};     // flag 5
constexpr Duct kSinking{12, 1, 0, -20, 30, -2};   // flag 8

struct Drawn {
  DrawnPicture picture;
  nozzle::NozzleJetCases flags;
  section::SectionFrame frame;
};

Drawn Draw(platform::RecordingCanvas& canvas, const ProjectState& s) {
  section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::CoolingOppJets);
  Drawn d;
  d.flags.Nozzle_DuctJetCase1 = d.flags.Nozzle_DuctJetCase7 = 1;  // not this drawing's
  d.picture = PictureOf(Calculate_Cooling_OppJets(target, s, d.flags), d.flags);
  platform::RecordingCanvas scratch(890, 506);
  if (const auto f =
          section::RoomSectionFrame(scratch, nozzle::NozzleSectionInputs(s), target.style)) {
    d.frame = *f;
  }
  return d;
}

TEST(OppositeDuctCoolingCase, EachDesignSetsExactlyItsFlag) {
  struct Case {
    int line;
    Duct d;
    int flag;  // 3, 4, 5 or 8
    int status;
  } cases[] = {
      {__LINE__, kMeeting, 3, kDuctJetVelocitiesFound},
      {__LINE__, kRising, 4, kDuctJetVelocitiesCeiling},
      {__LINE__, kFading, 5, kDuctJetVelocitiesFound},
      {__LINE__, kSinking, 8, kDuctJetVelocitiesFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(890, 506);
    const Drawn d = Draw(canvas, StateOf(c.d));
    std::vector<int> expected(9, 0);
    expected[c.flag] = expected[1] = expected[7] = 1;
    EXPECT_EQ(OneDuctFlags(d.flags), expected);
    EXPECT_EQ(d.picture.outcome,
              c.flag == 4 ? nozzle::DuctJetOutcome::Ceiling : nozzle::DuctJetOutcome::Drawn);
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Cooling_OppJets_vel(StateOf(c.d), vH1, vH2), c.status);
    if (c.status == kDuctJetVelocitiesCeiling) {
      EXPECT_EQ(vH1, -1);  // untouched
      ASSERT_TRUE(d.picture.message);
      EXPECT_EQ(d.picture.message->text, kDuctCoandaMessage);
      EXPECT_EQ(JetLines(canvas), 0);
    } else {
      EXPECT_GE(vH1, 0);
      EXPECT_GE(vH2, 0);
    }
  }
}

// Both jets are drawn, the second the mirror image of the first about the middle line: the
// blue points left and right of it pair up within the truncation of their pixels.
TEST(OppositeDuctCoolingOutlines, EachCaseDrawsBothJetsMirrored) {
  struct Case {
    int line;
    Duct d;
    const char* reference;
  } cases[] = {
      {__LINE__, kMeeting, "design/nozzle/duct/testdata/duct_opposite_meeting.ref"},
      {__LINE__, kFading, "design/nozzle/duct/testdata/duct_opposite_fading.ref"},
      {__LINE__, kSinking, "design/nozzle/duct/testdata/duct_opposite_sinking.ref"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    platform::RecordingCanvas canvas(890, 506);
    const Drawn d = Draw(canvas, s);
    ASSERT_EQ(d.picture.outcome, nozzle::DuctJetOutcome::Drawn);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(), c.reference));
    const testing_designs::MirrorPairs pairs = testing_designs::MirrorPairsAbout(
        canvas, d.frame.X(s.Room_Length / 2.0), platform::colors::Blue);
    EXPECT_GT(pairs.left, 20u);
    EXPECT_EQ(pairs.left, pairs.right);
    EXPECT_EQ(pairs.unmatched, 0);
  }
}

// The meeting case closes both upper outlines on the middle line and takes the merged flow down
// from the meeting height.
TEST(OppositeDuctCoolingOutlines, TheMergedFlowSinksFromTheMeetingPoint) {
  const ProjectState s = StateOf(kMeeting);
  const DuctJet jet = MakeDuctJet(s, true);
  const section::MeetingValues mt = OppositeMeeting(jet);
  EXPECT_GT(mt.sM, 0);
  EXPECT_GT(mt.vM, 0.1f);
  platform::RecordingCanvas canvas(890, 506);
  const Drawn d = Draw(canvas, s);
  const double middle = d.frame.X(jet.middleX);
  int onMiddle = 0, belowMeeting = 0;
  const double meetRow = d.frame.Y(mt.hM);
  for (const auto& call : canvas.CallsOf(platform::CallKind::Line)) {
    if (call.pen.color != platform::colors::Blue) continue;
    onMiddle += std::abs(call.points[1].x - middle) <= 1;
    belowMeeting += call.points[1].y > meetRow + 2;
  }
  EXPECT_GE(onMiddle, 4);
  EXPECT_GT(belowMeeting, 4);
}

// No flow, and ducts so close that their jets would meet before their first trace point: no
// flag, no jet line, velocities 0 with their own status.
TEST(OppositeDuctCoolingCase, NoFlowAndDuctsTooCloseGiveNoJet) {
  Duct noFlow = kMeeting;
  noFlow.flow = 0;
  ProjectState close = StateOf(kMeeting);
  close.Nozzle_X1 = 2.8f;
  close.Nozzle_X2 = 2.8f;
  close.Nozzle_DuctGap = 0.4f;  // the outlets 0 m apart; the trace starts 0.05 m out
  for (const ProjectState& s : {StateOf(noFlow), close}) {
    platform::RecordingCanvas canvas(890, 506);
    const Drawn d = Draw(canvas, s);
    EXPECT_EQ(d.picture.outcome, nozzle::DuctJetOutcome::NoJet);
    EXPECT_FALSE(d.flags.Nozzle_DuctJetCase3 || d.flags.Nozzle_DuctJetCase4 ||
                 d.flags.Nozzle_DuctJetCase5 || d.flags.Nozzle_DuctJetCase8);
    EXPECT_EQ(JetLines(canvas), 0);
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Cooling_OppJets_vel(s, vH1, vH2), kDuctJetVelocitiesNone);
    EXPECT_EQ(vH1, 0);
    EXPECT_EQ(vH2, 0);
  }
}

// "Вычислить" refuses opposite ducts whose jets would meet before they start (ducts on one
// line, or closer than twice a jet's start of 0.4 m from its duct's axis), naming the least
// distance between the ducts; ducts that far apart, and one duct, pass.
TEST(OppositeDuctsCheck, RefusesDuctsTooCloseForTheirJets) {
  struct Case {
    int line;
    int mode;
    float x1, x2;  // the gap between the ducts is the rest of the 6 m
    bool refused;
  } cases[] = {
      {__LINE__, nozzle::kNozzleTwoDucts, 3, 3, true},
      {__LINE__, nozzle::kNozzleTwoDucts, 2.8f, 2.8f, true},
      {__LINE__, nozzle::kNozzleTwoDucts, 2, 3.55f, true},
      {__LINE__, nozzle::kNozzleTwoDucts, 2.7f, 2.7f, true},
      {__LINE__, nozzle::kNozzleTwoDucts, 2.5f, 2.5f, false},
      {__LINE__, nozzle::kNozzleTwoDucts, 1, 1, false},
      {__LINE__, nozzle::kNozzleOneDuct, 3, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = StateOf(kMeeting);
    s.Nozzle_Mode = c.mode;
    s.Nozzle_X1 = c.x1;
    s.Nozzle_X2 = c.x2;
    s.Nozzle_DuctGap = s.Room_Length - c.x1 - c.x2;
    const std::optional<platform::FailedCheck> failed = OppositeDuctsCheck(s);
    ASSERT_EQ(failed.has_value(), c.refused);
    if (!failed) continue;
    EXPECT_EQ(failed->text, "Минимальное расстояние между воздуховодами 0.8м !");
    EXPECT_EQ(failed->focus, "Edit107");
    EXPECT_EQ(failed->icon, platform::MsgIcon::Information);
  }
}

// Meeting velocities: above the occupied zone the merged flow's, which slows on the way to the
// floor; a pair that sinks to the floor has its last axis velocities there.
TEST(OppositeDuctCoolingVelocities, FollowTheDecision) {
  Duct high = kMeeting;
  high.mount = 3;
  high.A = 0;
  high.jet = 0;
  high.flow = 60;
  float vH1 = 0, vH2 = 0;
  ASSERT_EQ(Calculate_Cooling_OppJets_vel(StateOf(high), vH1, vH2), kDuctJetVelocitiesFound);
  const section::MeetingValues mt = OppositeMeeting(MakeDuctJet(StateOf(high), true));
  ASSERT_GT(mt.hM, 1.8f);
  EXPECT_GT(vH1, 0);
  EXPECT_GT(vH2, 0);
  EXPECT_LT(vH2, vH1 * 1.5f);
  ASSERT_EQ(Calculate_Cooling_OppJets_vel(StateOf(kSinking), vH1, vH2), kDuctJetVelocitiesFound);
  EXPECT_EQ(vH1, 0);  // mounted at 1 m, below the zone's edge
  EXPECT_GT(vH2, 0.1f);
}

// Pathological pairs end in time and hand the canvas only finite points.
TEST(OppositeDuctCoolingCase, PathologicalDesignsEndInTime) {
  struct Case {
    int line;
    Duct d;
    float gap;  // Nozzle_DuctGap, m
  } cases[] = {
      {__LINE__, {6, 2, 0, 0, 1e6f, -15}, 4},  // never slows in the room
      {__LINE__, {6, 2, 0, 0, 100, 0}, 4},     // no buoyancy
      {__LINE__, {1e4f, 2, 0, -30, 200, -15}, 9998},
      {__LINE__, {6, 2, 0, 0, 100, -15}, 0.55f},  // just far enough apart
      {__LINE__, {6, 2, 90, 30, 100, -15}, 4},    // straight up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = StateOf(c.d);
    s.Nozzle_DuctGap = c.gap;
    const auto begin = air_testing::ThreadCpuClock::now();
    platform::RecordingCanvas canvas(890, 506);
    Draw(canvas, s);
    section::SectionTarget target = WindowTarget(canvas, DuctNozzleDrawing::CoolingOppJets);
    if (const auto frame =
            section::RoomSectionFrame(canvas, nozzle::NozzleSectionInputs(s), target.style)) {
      nozzle::NozzleJetCases all;
      all.Nozzle_DuctJetCase3 = all.Nozzle_DuctJetCase5 = all.Nozzle_DuctJetCase8 = 1;
      DrawOppositeCoolingJets(target, *frame, MakeDuctJet(s, true), all);
    }
    float vH1 = 0, vH2 = 0;
    Calculate_Cooling_OppJets_vel(s, vH1, vH2);
    const double seconds =
        std::chrono::duration<double>(air_testing::ThreadCpuClock::now() - begin).count();
    EXPECT_LT(seconds, 20.0);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    EXPECT_TRUE(std::isfinite(vH1) && std::isfinite(vH2));
  }
}

}  // namespace
}  // namespace duct_nozzle_opposite_cooling_test
}  // namespace mur5::duct_nozzle
