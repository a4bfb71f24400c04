#include "design/terminal/terminal_placement.h"

#include <gtest/gtest.h>

#include <limits>

#include "design/terminal/terminal_flow.h"

namespace mur5::terminal {
namespace terminal_placement_test {
namespace {

// The count solver on a 10 m room with the terminals 1 m from both walls (free length 8 m),
// minimum spacing 1.0 m; the spacings are F / (n − 1) by hand.
TEST(TerminalCountSolver, CountGivesTheSpacing) {
  struct Case {
    int line;
    int count;
    float storedSpacing;
    TerminalCountSolved solved;
    float spacing, end;
  };
  const Case cases[] = {
      {__LINE__, 5, 0, TerminalCountSolved::Spaced, 2.0f, 1},
      {__LINE__, 2, 3, TerminalCountSolved::Spaced, 8.0f, 1},
      // 8 / 9 = 0.888…: too close, but stored.
      {__LINE__, 10, 0, TerminalCountSolved::TooClose, 0.8888889f, 1},
      {__LINE__, 9, 0, TerminalCountSolved::Spaced, 1.0f, 1},
      // One terminal: spacing 0 puts the end at the rest of the room; a stored spacing asks.
      {__LINE__, 1, 0, TerminalCountSolved::OneAtStart, 0, 9},
      {__LINE__, 1, 2, TerminalCountSolved::AskOne, 2, 1},
      {__LINE__, 0, 2, TerminalCountSolved::NoTerminals, 2, 1},
      {__LINE__, -3, 2, TerminalCountSolved::NoTerminals, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TerminalAxis axis{1, 1, c.count, c.storedSpacing};
    EXPECT_EQ(SolveTerminalCount(10, 1.0, axis), c.solved);
    EXPECT_EQ(axis.spacing, c.spacing);
    EXPECT_EQ(axis.end, c.end);
    EXPECT_EQ(axis.start, 1);
    EXPECT_EQ(axis.count, c.count);
  }
}

TEST(TerminalCountSolver, OneTerminalIsCentred) {
  TerminalAxis axis{1, 2, 4, 2.5f};
  CentreOneTerminal(7, axis);
  EXPECT_EQ(axis.start, 3.5f);
  EXPECT_EQ(axis.end, 3.5f);
  EXPECT_EQ(axis.count, 1);
  EXPECT_EQ(axis.spacing, 0);
  EXPECT_EQ(TerminalAxisCheck(7, axis), 1);
}

// The spacing solver: floor and ceiling candidates, the closer spacing wins, a tie goes to the
// ceiling. Room lengths and wall distances as in each line; candidates worked out by hand.
TEST(TerminalSpacingSolver, TypedSpacingChoosesTheClosestCount) {
  struct Case {
    int line;
    float length, start, end, storedSpacing, typed;
    TerminalSpacingSolved solved;
    int count;
    float spacing, endAfter;
  };
  const Case cases[] = {
      // F = 8: nf = 3 (4.0), nc = 4 (2.67); |4 − 3| = 1 is not below 0.33.
      {__LINE__, 10, 1, 1, 0, 3, TerminalSpacingSolved::Spaced, 4, 2.6666667f, 1},
      // F = 6: nf = 3 (3.0), nc = 4 (2.0); both miss by 0.5: the ceiling.
      {__LINE__, 8, 1, 1, 0, 2.5f, TerminalSpacingSolved::Spaced, 4, 2.0f, 1},
      // F = 8: nf = 3 (4.0) against nc = 4 (2.67) for 3.8: the floor.
      {__LINE__, 10, 1, 1, 0, 3.8f, TerminalSpacingSolved::Spaced, 3, 4.0f, 1},
      // An exact fit: both candidates are 5 with 2.0.
      {__LINE__, 10, 1, 1, 0, 2, TerminalSpacingSolved::Spaced, 5, 2.0f, 1},
      // 0 typed, or no free length left (one terminal centred): one terminal.
      {__LINE__, 10, 1, 1, 0, 0, TerminalSpacingSolved::OneAtStart, 1, 0, 9},
      {__LINE__, 10, 5, 5, 0, 2, TerminalSpacingSolved::OneAtStart, 1, 0, 5},
      // A spacing larger than the free length: nf = 1 (0), nc = 2 (8): 8 is closer to 20.
      {__LINE__, 10, 1, 1, 0, 20, TerminalSpacingSolved::Spaced, 2, 8.0f, 1},
      // One terminal while a spacing is stored: asked, nothing written.
      {__LINE__, 10, 1, 1, 2, 0, TerminalSpacingSolved::AskOne, 7, 2, 1},
      // A negative spacing or a negative free length gives no count below 1.
      {__LINE__, 10, 1, 1, 0, -2, TerminalSpacingSolved::OneAtStart, 1, 0, 9},
      {__LINE__, 10, 6, 6, 0, 2, TerminalSpacingSolved::OneAtStart, 1, 0, 4},
      // Counts beyond the int range are refused, nothing written.
      {__LINE__, 10, 1, 1, 0, 1e-30f, TerminalSpacingSolved::Refused, 7, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TerminalAxis axis{c.start, c.end, 7, c.storedSpacing};
    EXPECT_EQ(SolveTerminalSpacing(c.typed, c.length, axis), c.solved);
    EXPECT_EQ(axis.count, c.count);
    EXPECT_EQ(axis.spacing, c.spacing);
    EXPECT_EQ(axis.end, c.endAfter);
  }
}

// Slot diffusers 1.2 m long across a room 4 m wide, 0.5 m from both boundaries: the spacing is
// the gap between their ends, (3 − n·1.2) / (n − 1); one is centred on (4 − 1.2) / 2.
TEST(TerminalCountSolver, UnitLengthTakesItsShareOfTheAxis) {
  TerminalAxis axis{0.5f, 0.5f, 2, 0};
  EXPECT_EQ(SolveTerminalCount(4, 0.1, axis, 1.2f), TerminalCountSolved::Spaced);
  EXPECT_FLOAT_EQ(axis.spacing, 0.6f);
  axis.count = 3;
  EXPECT_EQ(SolveTerminalCount(4, 0.1, axis, 1.2f), TerminalCountSolved::TooClose);
  EXPECT_FLOAT_EQ(axis.spacing, -0.3f);
  axis = {0.5f, 0.5f, 1, 0};
  EXPECT_EQ(SolveTerminalCount(4, 0.1, axis, 1.2f), TerminalCountSolved::OneAtStart);
  EXPECT_FLOAT_EQ(axis.end, 2.3f);
  CentreOneTerminal(4, axis, 1.2f);
  EXPECT_FLOAT_EQ(axis.start, 1.4f);
  EXPECT_FLOAT_EQ(axis.end, 1.4f);
  EXPECT_EQ(TerminalAxisCheck(4, axis, 1.2f, 0.01), 1);
}

// The width axes of the slot diffusers (1.2 m long, room 6 m wide, 0.5 m margins, free 5 m,
// stored count 2): the candidates are chosen only when both gaps are at least 0.1 m, else the
// stored count stays with its gap worked out again; the wall page puts one diffuser at the
// start without a question when none fits between the margins.
TEST(TerminalSpacingSolver, UnitLengthAndTheLeastSpacing) {
  const SpacingChoice ceiling{.unit = 1.2f, .leastSpacing = 0.1};
  const SpacingChoice wall{
      .unit = 1.2f, .leastSpacing = 0.1, .oneWhenNoRoom = true, .askBeforeOne = false};
  struct Case {
    int line;
    SpacingChoice choice;
    float width, margin, stored, typed;
    TerminalSpacingSolved solved;
    int count;
    float spacing, end;
  };
  const Case cases[] = {
      // q = 3.8 / 2.2: 2 (2.6) or 3 (0.7); 0.7 is closer to 1.
      {__LINE__, ceiling, 6, 0.5f, 2.6f, 1, TerminalSpacingSolved::Spaced, 3, 0.7f, 0.5f},
      // q = 3.8 / 1.8: 3 (0.7) or 4 (0.067 < 0.1): the count 2 stays.
      {__LINE__, ceiling, 6, 0.5f, 0.7f, 0.6f, TerminalSpacingSolved::Spaced, 2, 2.6f, 0.5f},
      // −1.2 typed makes the divisor 0: no candidates, the count 2 stays.
      {__LINE__, ceiling, 6, 0.5f, 0.7f, -1.2f, TerminalSpacingSolved::Spaced, 2, 2.6f, 0.5f},
      {__LINE__, wall, 6, 0.5f, 0.7f, -1.2f, TerminalSpacingSolved::Spaced, 2, 2.6f, 0.5f},
      // Room 3 m, margins 1 m: no diffuser fits. The ceiling page keeps the count, the wall page
      // puts one at the start at once.
      {__LINE__, ceiling, 3, 1, 0.5f, 1, TerminalSpacingSolved::Spaced, 2, -1.4f, 1},
      {__LINE__, wall, 3, 1, 0.5f, 1, TerminalSpacingSolved::OneAtStart, 1, 0, 0.8f},
      // 0 typed on the wall page: one without a question; on the ceiling page it asks.
      {__LINE__, wall, 6, 0.5f, 0.7f, 0, TerminalSpacingSolved::OneAtStart, 1, 0, 4.3f},
      {__LINE__, ceiling, 6, 0.5f, 0.7f, 0, TerminalSpacingSolved::AskOne, 2, 0.7f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TerminalAxis axis{c.margin, c.margin, 2, c.stored};
    EXPECT_EQ(SolveTerminalSpacing(c.typed, c.width, axis, c.choice), c.solved);
    EXPECT_EQ(axis.count, c.count);
    EXPECT_FLOAT_EQ(axis.spacing, c.spacing);
    EXPECT_FLOAT_EQ(axis.end, c.end);
  }
  // A count that stays below 1 gives nothing.
  TerminalAxis none{0.5f, 0.5f, 0, 0};
  EXPECT_EQ(SolveTerminalSpacing(-1.2f, 6, none, ceiling), TerminalSpacingSolved::Refused);
  EXPECT_EQ(none.count, 0);
}

// The check is strict on both sides of ±1 mm.
TEST(TerminalAxisCheck, LengthAxisFitsWithinAMillimetre) {
  struct Case {
    int line;
    TerminalAxis axis;
    int fits;
  };
  const Case cases[] = {
      {__LINE__, {1, 1.0005f, 3, 4}, 1},  // 10.0005
      {__LINE__, {1, 1.002f, 3, 4}, 0},   // 10.002
      {__LINE__, {1, 0.998f, 3, 4}, 0},   // 9.998
      {__LINE__, {5, 5, 1, 0}, 1},
      {__LINE__, {1, 1, 10, 0.8888889f}, 1},  // a spacing below the minimum still adds up
      {__LINE__, {1, 1, 5, 2}, 1},
      {__LINE__, {1, 1, 4, 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(TerminalAxisCheck(10, c.axis), c.fits);
  }
  EXPECT_EQ(TerminalAxisCheck(std::numeric_limits<float>::quiet_NaN(), {1, 1, 5, 2}), 0);
  // Two units of 1.2 m with a 0.6 m gap in 4 m, within 10 mm.
  EXPECT_EQ(TerminalAxisCheck(4, {0.5f, 0.505f, 2, 0.6f}, 1.2f, 0.01), 1);
  EXPECT_EQ(TerminalAxisCheck(4, {0.5f, 0.52f, 2, 0.6f}, 1.2f, 0.01), 0);
}

// Only the length axis counts for the ceiling diffusers.
TEST(TerminalAxisCheck, DiffuserCheckIgnoresTheWidth) {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Diffuser_X1 = 1;
  s.Diffuser_X2 = 1;
  s.Diffuser_nl = 5;
  s.Diffuser_dl = 2;
  s.Diffuser_X3 = 3;
  s.Diffuser_X4 = 3;
  s.Diffuser_nb = 4;
  s.Diffuser_db = 5;  // 3 + 3 + 15 ≠ 6
  EXPECT_EQ(Diffuser_PlacementCheck(s), 1);
  s.Diffuser_dl = 2.1f;
  EXPECT_EQ(Diffuser_PlacementCheck(s), 0);
}

TEST(TerminalCount, TypedCountIsTruncatedAndHeldToInt) {
  EXPECT_EQ(TypedTerminalCount(3.9), 3);
  EXPECT_EQ(TypedTerminalCount(-2.7), -2);
  EXPECT_EQ(TypedTerminalCount(1e12), std::nullopt);
  EXPECT_EQ(TypedTerminalCount(-1e12), std::nullopt);
}

// Room 6 × 5 × 3 m at 2 l/s per m²: 60 l/s through 2 × 3 diffusers is 10 l/s each.
TEST(TerminalFlow, FlowPerTerminalOnlyForAGrid) {
  float flow = 7;
  EXPECT_EQ(FlowPerTerminal(60, 2, 3, flow), kFlowPerTerminalCurrent);
  EXPECT_EQ(flow, 10.0f);
  EXPECT_EQ(FlowPerTerminal(60, 0, 3, flow), kNoTerminalGrid);
  EXPECT_EQ(FlowPerTerminal(60, 3, -1, flow), kNoTerminalGrid);
  EXPECT_EQ(flow, 10.0f);
  EXPECT_EQ(FlowPerTerminal(100, 3, 1, flow), kFlowPerTerminalCurrent);
  EXPECT_EQ(flow, 33.333333f);
  // 120 l/s through 2 × 2 diffusers 1.5 m long: 20 l/s per metre; no length, no flow.
  EXPECT_EQ(FlowPerMetre(120, 2, 2, 1.5f, flow), kFlowPerTerminalCurrent);
  EXPECT_EQ(flow, 20.0f);
  EXPECT_EQ(FlowPerMetre(120, 2, 2, 0, flow), kNoTerminalGrid);
  EXPECT_EQ(FlowPerMetre(120, 1, 0, 1.5f, flow), kNoTerminalGrid);
  EXPECT_EQ(flow, 20.0f);
}

}  // namespace
}  // namespace terminal_placement_test
}  // namespace mur5::terminal
