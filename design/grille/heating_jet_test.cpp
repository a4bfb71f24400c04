// The warm jet from one wall, on designs of a grille 0.5 × 0.2 m of effective area 0.05 m² in a
// room 3 m high with 22 °C air and an occupied zone of 1.8 m. The velocities are those this
// routine gives for each case (regression values, 1e-6 m/s); the flags and the case of each
// design follow from where its edges meet the floor, the ceiling and the far wall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/grille/heating_jet.h"
#include "design/grille/jet_test_designs.h"
#include "design/grille/opposite_heating_jets.h"
#include "design/grille/grille_jet_pictures.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5 {
namespace {

using jet_testing::Design;
using jet_testing::Flags;
using jet_testing::StateOf;

TEST(HeatingJetFromOneWall, FlagsAndVelocitiesOfDesigns) {
  struct Case {
    int line;
    Design d;
    std::string flags;
    float vH1, vH2;
  } cases[] = {
      // Thrown steeply down: both edges and the axis reach the floor (flag 1, case A).
      {__LINE__, {6, 2.5f, -45, 150, 5, 0.2f}, "16", 3.312198f, 0.8924519f},
      {__LINE__, {12, 1.5f, -30, 250, 2, 0.2f}, "16", 0, 1.806153f},
      // Only the lower edge on the floor, the axis near it (flag 4, case B).
      {__LINE__, {6, 2.5f, -30, 150, 2, 0.2f}, "46", 2.344415f, 0.7287515f},
      // Skims the floor and is lifted off it, its fast part past the far wall (flag 2, case C).
      {__LINE__, {6, 0.5f, 0, 200, 2, 0.2f}, "26", 0, 4.094524e-05f},
      {__LINE__, {6, 0.4f, 0, 60, 0.5f, 0.2f}, "26", 0, 0.009165175f},
      // Free jets reaching the far wall (flag 3) or dying out in the room (flag 5), case D.
      {__LINE__, {6, 2.5f, -20, 100, 3, 0.2f}, "36", 1.006713f, 0.2777061f},
      {__LINE__, {3, 2.0f, 0, 100, 0.2f, 0.2f}, "36", 0.726957f, 0.3026661f},
      {__LINE__, {6, 2.0f, 0, 40, 0.5f, 0.2f}, "56", 0.01026955f, 0.0001798935f},
      // Grazes the floor and dies out in the room (flag 7, case C).
      {__LINE__, {10, 0.4f, 0, 100, 1, 0.3f}, "67", 0.2140694f, 0.0008793774f},
      // Lower edge on the floor, the axis near it, dying out in the room: flags 4 and 7 together.
      {__LINE__, {10, 0.45f, -5, 100, 1, 0.3f}, "467", 0, 1.857238f},
      {__LINE__, {10, 0.3f, 0, 100, 1, 0.3f}, "467", 0, 0},
      // Rises against the ceiling (flag 8, case D) and spreads along it (flag 9, case E: the
      // Gaussian profile far below the lowest point gives values near 0).
      {__LINE__, {4, 2.0f, 0, 150, 2, 0.2f}, "68", 0.8174943f, 0.4274515f},
      {__LINE__, {6, 2.5f, 30, 150, 3, 0.2f}, "69", 7.343629e-09f, 7.76847e-10f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    GrilleJetCases flags{};
    flags.Grille_JetCase6 = 1;  // only the cold picture sets it
    ClassifyHeatingJet(MakeGrilleJet(s), flags);
    EXPECT_EQ(Flags(flags), c.flags);
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Heating_vel(s, vH1, vH2), kJetVelocitiesFound);
    EXPECT_NEAR(vH1, c.vH1, 1e-6);
    EXPECT_NEAR(vH2, c.vH2, 1e-6);
  }
}

TEST(HeatingJetFromOneWall, ClassificationClearsItsOwnFlags) {
  GrilleJetCases flags{1, 1, 1, 1, 1, 0, 1, 1, 1};
  ClassifyHeatingJet(MakeGrilleJet(StateOf({6, 2.5f, -20, 100, 3, 0.2f})), flags);
  EXPECT_EQ(Flags(flags), "3");
}

// An outlet slower than 0.1 m/s and va: nothing is marched, the jet counts as dying out in the
// room, and both velocities are written as 0.
TEST(HeatingJetFromOneWall, OutletBelowEveryLimitGivesFlag5AndZeroVelocities) {
  const ProjectState s = StateOf({6, 2.0f, 0, 3, 2, 0.2f});
  GrilleJetCases flags{};
  ClassifyHeatingJet(MakeGrilleJet(s), flags);
  EXPECT_EQ(Flags(flags), "5");
  float vH1 = -1, vH2 = -1;
  EXPECT_EQ(Calculate_Heating_vel(s, vH1, vH2), kJetVelocitiesFound);
  EXPECT_EQ(vH1, 0);
  EXPECT_EQ(vH2, 0);
}

// A design the jet formulas cannot trace writes both velocities as 0.
TEST(HeatingJetFromOneWall, RefusedDesignWritesZeroVelocities) {
  ProjectState s = StateOf({6, 2.0f, 0, 100, 2, 0.2f});
  s.Room_Length = 0;
  float vH1 = -1, vH2 = -1;
  EXPECT_EQ(Calculate_Heating_vel(s, vH1, vH2), kJetVelocitiesRefused);
  EXPECT_EQ(vH1, 0);
  EXPECT_EQ(vH2, 0);
}

// A jet blown horizontally has no lowest point: the lifted trajectory is the plain one and the
// exponent stays at its start. A jet driven into the floor finds no lowest point either, and its
// upper 0.2 m/s edge ends below the floor whatever the exponent: the search must not run on.
TEST(HeatingJetFromOneWall, LiftExponentSearchIsBounded) {
  const GrilleJet level = MakeGrilleJet(StateOf({6, 2.0f, 0, 100, 2, 0.2f}));
  const heating::LowestPoint none = heating::PlainLowestPoint(level);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(heating::Lifted(level, none, 0.15f).factor, 1);
  EXPECT_EQ(heating::LiftExponent(level, none), 0.15f);

  const GrilleJet dive = MakeGrilleJet(StateOf({6, 0.5f, -60, 250, 0.2f, 0.1f}));
  const heating::LowestPoint low = heating::PlainLowestPoint(dive);
  EXPECT_FALSE(low.found);
  float E = 0;
  section::JetMarch m = dive.March();
  while (m.v >= 0.2) {
    m.Step();
    if (m.v >= 0.2) {
      const section::Envelope e = m.EdgesAt(0.2);
      E = static_cast<float>(m.y + static_cast<double>(e.r) * std::cos(e.theta));
    }
    m.Advance();
  }
  ASSERT_LT(dive.Hm + E, 0);
  EXPECT_EQ(heating::LiftExponent(dive, low), 0.15f);
}

// Warm jets from opposite walls with 150 l/s per grille (250 l/s in the 30 m room): the axis
// below the floor before the middle (flag 1), up to the ceiling (flag 4: status 1), both (flags
// 1 and 4: the floor velocities, status 1) or neither, where the jets meet (flag 3). The other
// flags are left as an earlier drawing left them (flag 7 here).
TEST(HeatingJetsFromOppositeWalls, FlagsAndVelocitiesOfDesigns) {
  struct Case {
    int line;
    Design d;
    std::string flags;
    int status;
    float vH1, vH2;
  } cases[] = {
      {__LINE__, {8, 0.8f, -30, 150, 1, 0.2f}, "17", kJetVelocitiesFound, 0, 2.039919f},
      {__LINE__, {12, 2.5f, -30, 150, 1, 0.2f}, "17", kJetVelocitiesFound, 2.34289f, 0.6365494f},
      // Meeting: the lowest point above the zone (profile below it), ...
      {__LINE__, {4, 2.5f, -30, 150, 1, 0.2f}, "37", kJetVelocitiesFound, 2.34289f, 0.5447841f},
      // ... a horizontal jet whose last marched point lies past the middle (fall velocity), ...
      {__LINE__, {4, 2.5f, 0, 150, 1, 0.2f}, "37", kJetVelocitiesFound, 1.018788f, 0.3483843f},
      // ... a grille inside the zone (the axis enters it at the outlet).
      {__LINE__, {4, 0.8f, 0, 150, 1, 0.2f}, "37", kJetVelocitiesFound, 0, 0.9546728f},
      {__LINE__, {12, 2.5f, 0, 150, 5, 0.2f}, "47", kJetVelocitiesCeiling, 0, 0},
      {__LINE__, {30, 0.8f, -30, 250, 10, 0.2f}, "147", kJetVelocitiesCeiling, 0, 3.383235f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = StateOf(c.d);
    s.Grille_SupplyMode = 1;
    GrilleJetCases flags{};
    flags.Grille_JetCase7 = 1;
    flags.Grille_JetCase3 = 1;
    ClassifyOppositeHeatingJets(MakeGrilleJet(s), flags);
    EXPECT_EQ(Flags(flags), c.flags);
    float vH1 = -1, vH2 = -1;
    EXPECT_EQ(Calculate_Heating_OppJets_vel(s, vH1, vH2), c.status);
    EXPECT_NEAR(vH1, c.vH1, 1e-6);
    EXPECT_NEAR(vH2, c.vH2, 1e-6);
  }
}

// An outlet slower than 0.1 m/s: nothing is marched, the jets count as meeting and both
// velocities are 0.
TEST(HeatingJetsFromOppositeWalls, MeetingWithoutAMarchedPointGivesZeroVelocities) {
  ProjectState s = StateOf({6, 2.0f, 0, 3, 2, 0.2f});
  s.Grille_SupplyMode = 1;
  GrilleJetCases flags{};
  ClassifyOppositeHeatingJets(MakeGrilleJet(s), flags);
  EXPECT_EQ(Flags(flags), "3");
  float vH1 = -1, vH2 = -1;
  EXPECT_EQ(Calculate_Heating_OppJets_vel(s, vH1, vH2), kJetVelocitiesFound);
  EXPECT_EQ(vH1, 0);
  EXPECT_EQ(vH2, 0);
}

// The pictures of the floor case (the upper edges turn dotted from the lowest point of the axis,
// with silver gaps) and of the meeting case, in red over the two-wall frame; the ceiling case
// draws the frame alone.
TEST(HeatingJetsFromOppositeWalls, PicturesOfTheCases) {
  struct Case {
    int line;
    Design d;
    const char* reference;
    bool dotted;
  } cases[] = {
      {__LINE__, {20, 0.8f, -30, 250, 10, 0.2f}, "design/grille/testdata/opposite_heating_floor.ref", true},
      {__LINE__, {4, 2.5f, -30, 150, 1, 0.2f}, "design/grille/testdata/opposite_heating_meeting.ref", false},
      {__LINE__, {12, 2.5f, 0, 150, 5, 0.2f}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = StateOf(c.d);
    s.Grille_SupplyMode = 1;
    platform::RecordingCanvas canvas(890, 506);
    GrilleJetCases flags{};
    Calculate_Heating_OppJets(canvas, s, flags);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    int red = 0, dotted = 0;
    for (const auto& call : canvas.CallsOf(platform::CallKind::Line)) {
      if (call.pen.color != platform::colors::Red) continue;
      ++red;
      if (call.pen.style == platform::PenStyle::Dot) {
        ++dotted;
        EXPECT_EQ(call.brush.color, platform::colors::Silver);
      }
    }
    if (c.reference) {
      EXPECT_GT(red, 50);
      EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(), c.reference));
    } else {
      platform::RecordingCanvas frameOnly(890, 506);
      GrilleSectionFrame(frameOnly, s, section::GridBands::TwoWalls);
      EXPECT_EQ(canvas.Dump(), frameOnly.Dump());
    }
    EXPECT_EQ(dotted > 0, c.dotted);
  }
}

}  // namespace
}  // namespace mur5
