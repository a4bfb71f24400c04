#include "design/nozzle/nozzle_placement.h"

#include <gtest/gtest.h>

#include "design/nozzle/nozzle_types.h"

namespace mur5::nozzle {
namespace nozzle_placement_test {
namespace {

// A 10 × 6 m room with the nozzle row 0.5 m from both plan boundaries (span 5 m).
ProjectState Room() {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.Nozzle_X3 = 0.5f;
  s.Nozzle_X4 = 0.5f;
  return s;
}

// The count solver is the shared one with 2.5 outlet diameters as its minimum: 4 nozzles over
// the 5 m span are 1.67 m apart, well above 2.5·0.22 = 0.55 m for ZU-4 "220".
TEST(NozzlePlacement, CountGivesTheSpacingAboveTwoAndAHalfDiameters) {
  ProjectState s = Room();
  terminal::TerminalAxis axis = NozzleWidthAxis(s);
  axis.count = 4;
  EXPECT_EQ(terminal::SolveTerminalCount(s.Room_Width, NozzleMinimumSpacing(0.22f), axis),
            terminal::TerminalCountSolved::Spaced);
  EXPECT_FLOAT_EQ(axis.spacing, 5.0f / 3);
  // 21 nozzles are 0.25 m apart, closer than 0.55 m.
  axis.count = 21;
  EXPECT_EQ(terminal::SolveTerminalCount(s.Room_Width, NozzleMinimumSpacing(0.22f), axis),
            terminal::TerminalCountSolved::TooClose);
  EXPECT_FLOAT_EQ(axis.spacing, 0.25f);
}

// The typed spacing chooses the count only when both candidates are at least 0.1 m apart;
// otherwise the stored count (3 here) stays and the spacing is fitted to it.
TEST(NozzlePlacement, SpacingSolverKeepsTheCountWhenACandidateIsTooClose) {
  struct Case {
    int line;
    float width, x3, x4;
    float typed;
    NozzleSpacingSolved solved;
    int count;
    float spacing;
    float x4After;
  };
  const Case cases[] = {
      // 10 m over 5 m: the floor candidate is one nozzle (spacing 0): 3 stay, 2.50 m apart.
      {__LINE__, 6, 0.5f, 0.5f, 10, NozzleSpacingSolved::Spaced, 3, 2.5f, 0.5f},
      // 1.9 m: 3 nozzles 2.5 m apart or 4 nozzles 1.67 m apart; the closer is 4.
      {__LINE__, 6, 0.5f, 0.5f, 1.9f, NozzleSpacingSolved::Spaced, 4, 5.0f / 3, 0.5f},
      // 2.5 m over 6 m lies half-way between 3 m (3 nozzles) and 2 m (4): the ceiling wins.
      {__LINE__, 7, 0.5f, 0.5f, 2.5f, NozzleSpacingSolved::Spaced, 4, 2, 0.5f},
      // 0.05 m: the candidates are 0.05 m apart, below 0.1 m.
      {__LINE__, 6, 0.5f, 0.5f, 0.05f, NozzleSpacingSolved::Spaced, 3, 2.5f, 0.5f},
      // A spacing so small that no count follows keeps the count too.
      {__LINE__, 6, 0.5f, 0.5f, 1e-30f, NozzleSpacingSolved::Spaced, 3, 2.5f, 0.5f},
      // 0 typed, or a span not above the outlet diameter (0.1 m ≤ 0.22 m): one nozzle, the
      // rest of the width to the upper boundary.
      {__LINE__, 6, 0.5f, 0.5f, 0, NozzleSpacingSolved::One, 1, 0, 5.5f},
      {__LINE__, 6, 3, 2.9f, 1, NozzleSpacingSolved::One, 1, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    terminal::TerminalAxis axis{c.x3, c.x4, 3, 1.2f};
    EXPECT_EQ(SolveNozzleSpacing(c.typed, c.width, 0.22f, axis), c.solved);
    EXPECT_EQ(axis.count, c.count);
    EXPECT_FLOAT_EQ(axis.spacing, c.spacing);
    EXPECT_FLOAT_EQ(axis.end, c.x4After);
  }
  // No nozzle stored and none chosen: nothing changes.
  terminal::TerminalAxis none{0.5f, 0.5f, 0, 0};
  EXPECT_EQ(SolveNozzleSpacing(10, 6, 0.22f, none), NozzleSpacingSolved::NoNozzles);
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.spacing, 0);
}

// One duct: X1 = 2 in the 10 m room puts X2 at 8; X1 = 0.4 is too close and X2 stays. Two
// ducts: X1 = 2 and X2 = 3 leave a gap of 5. The walls and the ceiling only store.
TEST(NozzlePlacement, SideDistancesFollowTheMode) {
  ProjectState s = Room();
  s.Nozzle_Mode = kNozzleOneDuct;
  s.Nozzle_X1 = 2;
  EXPECT_EQ(SolveSideDistance(s, true), SideDistanceSolved::OtherFollows);
  EXPECT_EQ(s.Nozzle_X2, 8);
  s.Nozzle_X2 = 3.5f;
  EXPECT_EQ(SolveSideDistance(s, false), SideDistanceSolved::OtherFollows);
  EXPECT_EQ(s.Nozzle_X1, 6.5f);
  s.Nozzle_X1 = 0.4f;
  EXPECT_EQ(SolveSideDistance(s, true), SideDistanceSolved::TooClose);
  EXPECT_EQ(s.Nozzle_X2, 3.5f);
  s.Nozzle_X1 = 0.5f;
  EXPECT_EQ(SolveSideDistance(s, true), SideDistanceSolved::OtherFollows);

  s.Nozzle_Mode = kNozzleTwoDucts;
  s.Nozzle_X1 = 2;
  s.Nozzle_X2 = 3;
  EXPECT_EQ(SolveSideDistance(s, false), SideDistanceSolved::GapFollows);
  EXPECT_EQ(s.Nozzle_DuctGap, 5);

  s.Nozzle_Mode = kNozzleCeiling;
  s.Nozzle_X1 = 0.2f;
  EXPECT_EQ(SolveSideDistance(s, true), SideDistanceSolved::Stored);
  EXPECT_EQ(s.Nozzle_X2, 3);
}

// Across the width in every mode, along the length only for the ducts; 1 mm either way, strict.
TEST(NozzlePlacement, CheckOfEachMode) {
  struct Case {
    int line;
    int mode;
    float x1, x2, gap;
    float x4;
    int check;
  };
  const Case cases[] = {
      {__LINE__, 0, 0, 0, 0, 0.5f, 1},
      {__LINE__, 1, 0, 0, 0, 0.5009f, 1},
      {__LINE__, 0, 0, 0, 0, 0.502f, 0},
      // The ceiling does not test X1 and X2.
      {__LINE__, 2, 1, 1, 0, 0.5f, 1},
      {__LINE__, 3, 2, 8, 0, 0.5f, 1},
      {__LINE__, 3, 2, 7.9f, 0, 0.5f, 0},
      {__LINE__, 3, 2, 8, 0, 0.49f, 0},
      {__LINE__, 4, 2, 3, 5, 0.5f, 1},
      {__LINE__, 4, 2, 3, 4.9f, 0.5f, 0},
      {__LINE__, 4, 2, 3, 5, 0.6f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Room();
    s.Nozzle_Mode = c.mode;
    s.Nozzle_nb = 3;
    s.Nozzle_db = 2.5f;
    s.Nozzle_X4 = c.x4;
    s.Nozzle_X1 = c.x1;
    s.Nozzle_X2 = c.x2;
    s.Nozzle_DuctGap = c.gap;
    EXPECT_EQ(Nozzle_PlacementCheck(s), c.check);
  }
}

}  // namespace
}  // namespace nozzle_placement_test
}  // namespace mur5::nozzle
