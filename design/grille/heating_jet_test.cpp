// The warm jet from one wall, on designs of a grille 0.5 × 0.2 m of effective area 0.05 m² in a
// room 3 m high with 22 °C air and an occupied zone of 1.8 m. The velocities are those this
// routine gives for each case (regression values, 1e-6 m/s); the flags and the case of each
// design follow from where its edges meet the floor, the ceiling and the far wall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/grille/heating_jet.h"
#include "design/grille/heating_jet_outlines.h"
#include "design/grille/jet_test_designs.h"
#include "design/grille/opposite_heating_jets.h"
#include "design/grille/grille_jet_pictures.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::grille {
namespace heating_jet_test {
namespace {

TEST(HeatingJetFromOneWall, FlagsAndVelocitiesOfDesigns) {
  struct Case {
    int line;
    Design d;
    std::string flags;
    float vH1, vH2;
  } cases[] = {
      // Thrown steeply down: both edges and the axis reach the floor (flag 1, case A). At the
      // zone the jet is still in its core: vH1 is the outlet's veff = 3 m/s.
      {__LINE__, {6, 2.5f, -45, 150, 5, 0.2f}, "16", 3, 0.8924519f},
      {__LINE__, {12, 1.5f, -30, 250, 2, 0.2f}, "16", 0, 1.806153f},
      // Only the lower edge on the floor, the axis near it (flag 4, case B).
      {__LINE__, {6, 2.5f, -30, 150, 2, 0.2f}, "46", 2.344415f, 0.7287515f},
      // The axis starts at the 32-bit 0.35 m, which lies below 0.35 m: near the floor.
      {__LINE__, {6, 0.35f, 0, 100, 0.0003f, 0.2f}, "46", 0, 0},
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

// A grille 1.0 × 0.15 m (0.0951 m² free, 521 l/s: veff = 5.48 m/s) mounted just above a 1.4 m
// zone in a 35.7 × 4.6 m room, 303 K air into 24 °C, blown 10° down: the march starts inside
// the jet's core, where the decay law alone gives 25.76 m/s at the zone. The axis is never
// faster than the air leaves the grille; higher up the velocities are the law's own.
TEST(HeatingJetFromOneWall, JetJustAboveTheZoneIsNoFasterThanTheOutlet) {
  for (float mount : {1.45f, 1.6f, 1.9f, 2.4f}) {
    SCOPED_TRACE(mount);
    ProjectState s = StateOf({35.7f, mount, -10, 521, 0, 0.25f});
    s.Room_Width = 25.7f;
    s.Room_Height = 4.6f;
    s.Room_OccupiedZoneHeight = 1.4f;
    s.Room_Temperature = 24;
    s.Supply_TemperatureK = 303;
    s.Grille_B = 1;
    s.Grille_H = 0.15f;
    s.Grille_A0 = 0.0951f;
    const float veff = 0.521f / 0.0951f;
    float vH1 = -1, vH2 = -1;
    ASSERT_EQ(Calculate_Heating_vel(s, vH1, vH2), kJetVelocitiesFound);
    EXPECT_GT(vH1, 0.1f);
    EXPECT_LE(vH1, veff);
    EXPECT_LE(vH2, veff);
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
  const LowestPoint none = PlainLowestPoint(level);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(Lifted(level, none, 0.15f).factor, 1);
  EXPECT_EQ(LiftExponent(level, none), 0.15f);

  const GrilleJet dive = MakeGrilleJet(StateOf({6, 0.5f, -60, 250, 0.2f, 0.1f}));
  const LowestPoint low = PlainLowestPoint(dive);
  EXPECT_FALSE(low.found);
  float E = 0;
  section::JetMarch m = dive.March();
  while (m.Velocity() >= 0.2) {
    m.Step();
    if (m.Velocity() >= 0.2) {
      const section::Envelope e = m.EdgesAt(0.2);
      E = static_cast<float>(m.Y() + static_cast<double>(e.r) * std::cos(e.theta));
    }
    m.Advance();
  }
  ASSERT_LT(dive.Hm + E, 0);
  EXPECT_EQ(LiftExponent(dive, low), 0.15f);

  // Each step takes 0.01 off the exponent and keeps the 32-bit result.
  const GrilleJet lifted = MakeGrilleJet(StateOf({6, 1.2f, -20, 60, 1, 0.2f}));
  float p = 0.15f;
  for (int i = 0; i < 11; ++i) p = static_cast<float>(p - 0.01);
  EXPECT_EQ(LiftExponent(lifted, PlainLowestPoint(lifted)), p);
}

// The pictures of the warm jet from one wall, one design per outline: the flags of the picture,
// every outline in red inside the room, the wall jets reaching the far wall, the closed outlines
// of jets dying out in the room ending at the outlet, and the dotted stretch of flag 4 (the
// upper edge from where the axis rises again) as one run with silver gaps. A design whose
// contacts match no flag shows the frame alone.
TEST(HeatingJetFromOneWall, PicturesOfTheCases) {
  struct Case {
    int line;
    Design d;
    std::string flags;
    const char* reference;  // nullptr: no reference file
    bool dotted, toFarWall, closed;
  } cases[] = {
      {__LINE__, {6, 2.5f, -45, 150, 5, 0.2f}, "1", nullptr, false, false, false},
      {__LINE__,
       {3, 0.3f, -30, 40, 5, 0.2f},
       "4",
       "design/grille/testdata/heating_case4.ref",
       true,
       false,
       false},
      // Lifted off the floor, its fast part past the far wall: the rising wall jet.
      {__LINE__,
       {3, 0.6f, -5, 100, 2, 0.2f},
       "2",
       "design/grille/testdata/heating_case2.ref",
       false,
       true,
       false},
      {__LINE__, {6, 0.5f, 0, 200, 2, 0.2f}, "2", nullptr, false, true, false},
      // ... its upper edge up to the ceiling, its lower edge leaving the room high on the wall.
      {__LINE__, {5, 0.4f, -3, 60, 8, 0.1f}, "2", nullptr, false, true, false},
      {__LINE__, {3, 0.7f, -20, 30, 3, 0.1f}, "2", nullptr, false, true, false},
      // Rising and falling wall jets on the far wall.
      {__LINE__,
       {6, 2.5f, -20, 100, 3, 0.2f},
       "3",
       "design/grille/testdata/heating_case3.ref",
       false,
       true,
       false},
      {__LINE__, {6, 2.0f, 0, 40, 0.5f, 0.2f}, "5", nullptr, false, false, true},
      {__LINE__, {10, 0.4f, 0, 100, 1, 0.3f}, "7", nullptr, false, false, true},
      // Flags 4 and 7 together, flag 7's outline last; flag 4's upper edge dotted under it.
      {__LINE__, {3, 0.3f, -15, 40, 5, 0.4f}, "47", nullptr, true, false, true},
      // Against the ceiling, passing the far wall (the falling wall jet) or not.
      {__LINE__,
       {4, 2.0f, 0, 150, 2, 0.2f},
       "8",
       "design/grille/testdata/heating_case8.ref",
       false,
       true,
       false},
      {__LINE__, {6, 2.0f, -30, 40, 5, 0.2f}, "8", nullptr, false, false, false},
      {__LINE__, {6, 2.5f, 30, 150, 3, 0.2f}, "9", nullptr, false, false, false},
      {__LINE__, {2, 0.2f, -3, 30, 15, 0.1f}, "", nullptr, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProjectState s = StateOf(c.d);
    platform::RecordingCanvas canvas(890, 506);
    GrilleJetCases flags{};
    flags.Grille_JetCase6 = 1;
    section::SectionTarget target = ScreenGrilleTarget(canvas, s);
    Calculate_Heating(target, s, flags);
    flags.Grille_JetCase6 = 0;
    EXPECT_EQ(Flags(flags), c.flags);
    EXPECT_EQ(canvas.RefusedCalls(), 0);

    platform::RecordingCanvas frameOnly(890, 506);
    section::SectionTarget frameOnlyTarget = ScreenGrilleTarget(frameOnly, s);
    const section::SectionFrame f = GrilleSectionFrame(frameOnlyTarget, s).value();
    if (c.flags.empty()) {
      EXPECT_EQ(canvas.Dump(), frameOnly.Dump());
      continue;
    }
    const int left = static_cast<int>(f.left), right = static_cast<int>(f.left + f.w);
    const int top = static_cast<int>(f.top), floor = static_cast<int>(f.top + f.h);
    std::vector<platform::RecordedCall> red;
    for (const auto& call : canvas.Calls()) {
      const bool line =
          call.kind == platform::CallKind::Line || call.kind == platform::CallKind::Polyline;
      if (line && call.pen.color == platform::colors::Red && call.pen.width == 1)
        red.push_back(call);
    }
    ASSERT_GT(red.size(), 100u);
    int dotted = 0, onFarWall = 0;
    for (const platform::RecordedCall& call : red) {
      for (const platform::Point& p : call.points) {
        EXPECT_TRUE(p.x >= left && p.x <= right && p.y >= top && p.y <= floor) << p.x << "," << p.y;
        onFarWall += p.x == right && p.y > top && p.y < floor;
      }
      if (call.pen.style == platform::PenStyle::Dot) {
        // The dotted stretch is one polyline, so that its pattern runs on along it.
        EXPECT_EQ(call.kind, platform::CallKind::Polyline);
        EXPECT_GT(call.points.size(), 2u);
        EXPECT_EQ(call.brush.color, platform::colors::Silver);
        ++dotted;
      }
    }
    EXPECT_EQ(dotted, c.dotted ? 1 : 0);
    EXPECT_EQ(onFarWall > 0, c.toFarWall);
    const platform::Point outlet{left, static_cast<int>(f.Y(c.d.mount))};
    EXPECT_EQ(red.back().points.back() == outlet, c.closed);
    if (c.reference) {
      EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(), c.reference));
    }
  }
}

// The printed picture draws the same outlines with its own pen width: the drawings take the
// target's pens.
TEST(HeatingJetFromOneWall, OutlinesKeepThePenWidthOfTheTarget) {
  const ProjectState s = StateOf({3, 0.3f, -15, 40, 5, 0.4f});
  const GrilleJet jet = MakeGrilleJet(s);
  GrilleJetCases flags{};
  ClassifyHeatingJet(jet, flags);
  platform::RecordingCanvas canvas(2000, 1400);
  const section::SectionFrame frame{100, 100, 1500, 900, 3, 3};
  section::SectionTarget target{canvas, {}, section::PensOfWidth(3)};
  DrawHeatingJetCases(target, frame, jet, flags);
  const auto lines = canvas.CallsOf(platform::CallKind::Line);
  ASSERT_GT(lines.size(), 100u);
  for (const auto& call : lines) EXPECT_EQ(call.pen.width, 3);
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
// velocities are 0; the drawing still closes each outline at a defined height.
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

  // Neither edge pass draws a point: each jet's upper outline closes at the middle at the height
  // of its upper lip.
  platform::RecordingCanvas canvas(890, 506);
  section::SectionTarget target = ScreenGrilleTarget(canvas, s);
  Calculate_Heating_OppJets(target, s, flags);
  EXPECT_EQ(canvas.RefusedCalls(), 0);
  platform::RecordingCanvas frameOnly(890, 506);
  section::SectionTarget frameOnlyTarget = ScreenGrilleTarget(frameOnly, s);
  const section::SectionFrame f = GrilleSectionFrame(frameOnlyTarget, s).value();
  const platform::Point lip{static_cast<int>(f.left), static_cast<int>(f.Y(2.1))};
  const platform::Point middle{static_cast<int>(f.X(3)), static_cast<int>(f.Y(2.1))};
  bool closes = false;
  for (const auto& call : canvas.CallsOf(platform::CallKind::Line)) {
    closes = closes || (call.pen.color == platform::colors::Red && call.points[0] == lip &&
                        call.points[1] == middle);
  }
  EXPECT_TRUE(closes);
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
      {__LINE__,
       {20, 0.8f, -30, 250, 10, 0.2f},
       "design/grille/testdata/opposite_heating_floor.ref",
       true},
      {__LINE__,
       {4, 2.5f, -30, 150, 1, 0.2f},
       "design/grille/testdata/opposite_heating_meeting.ref",
       false},
      {__LINE__, {12, 2.5f, 0, 150, 5, 0.2f}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = StateOf(c.d);
    s.Grille_SupplyMode = 1;
    platform::RecordingCanvas canvas(890, 506);
    GrilleJetCases flags{};
    section::SectionTarget target = ScreenGrilleTarget(canvas, s);
    Calculate_Heating_OppJets(target, s, flags);
    EXPECT_EQ(canvas.RefusedCalls(), 0);
    int red = 0, dotted = 0;
    for (const auto& call : canvas.Calls()) {
      if (call.kind != platform::CallKind::Line && call.kind != platform::CallKind::Polyline)
        continue;
      if (call.pen.color != platform::colors::Red) continue;
      ++red;
      if (call.pen.style == platform::PenStyle::Dot) {
        // Each jet's dotted stretch is one polyline.
        EXPECT_EQ(call.kind, platform::CallKind::Polyline);
        ++dotted;
        EXPECT_EQ(call.brush.color, platform::colors::Silver);
      }
    }
    if (c.reference) {
      EXPECT_GT(red, 50);
      EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(), c.reference));
    } else {
      platform::RecordingCanvas frameOnly(890, 506);
      section::SectionTarget frameOnlyTarget = ScreenGrilleTarget(frameOnly, s);
      GrilleSectionFrame(frameOnlyTarget, s);
      EXPECT_EQ(canvas.Dump(), frameOnly.Dump());
    }
    EXPECT_EQ(dotted, c.dotted ? 2 : 0);
  }
}

}  // namespace
}  // namespace heating_jet_test
}  // namespace mur5::grille
