#include "design/grille/grille_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "design/grille/grille_supply.h"
#include "platform/core/text.h"

namespace mur5::grille {
namespace grille_placement_test {
namespace {

std::string Shown(float v) { return platform::Format("%1.2f", static_cast<double>(v)); }

// Worked by hand: the velocity through one grille's effective area is flow / nb · 0.001 / A0;
// the first count at most 2.5 m/s is taken; the gap (W − nb·B) / nb goes half to each end wall.
// 300 l/s through 0.05 m² gives 6, 3 and 2 m/s for 1, 2 and 3 grilles.
TEST(GrillePlacementTest, AutomaticPlacementCentresTheFewestGrilles) {
  struct Case {
    int line;
    float flow, a0, width, b, h, height;
    int mode;
    int nb;
    const char* x3;
    const char* db;
    const char* mount;
    const char* flowPerGrille;
  };
  const Case cases[] = {
      {__LINE__, 300, 0.05f, 6, 0.5f, 0.2f, 3, kSupplyOneWall, 3, "0.75", "1.50", "2.79", "100.0"},
      {__LINE__, 300, 0.05f, 6, 0.5f, 0.2f, 3, kSupplyOppositeWalls, 3, "0.75", "1.50", "2.79",
       "50.0"},
      // Exactly 2.5 m/s through one grille: one grille, no spacing, centred.
      {__LINE__, 250, 0.1f, 6, 0.5f, 0.2f, 3, kSupplyOneWall, 1, "2.75", "0.00", "2.79", "250.0"},
      // A gap of exactly 0.5 m is enough.
      {__LINE__, 300, 0.05f, 6, 1.5f, 0.2f, 3, kSupplyOneWall, 3, "0.25", "0.50", "2.79", "100.0"},
      // No flow: one grille.
      {__LINE__, 0, 0.05f, 6, 0.5f, 0.2f, 3, kSupplyOneWall, 1, "2.75", "0.00", "2.79", "0.0"},
      // 2000 / nb m/s: 800 grilles on a 10 km wall, 12 m apart.
      {__LINE__, 1e6f, 0.5f, 10000, 0.5f, 0.2f, 3, kSupplyOneWall, 800, "6.00", "12.00", "2.79",
       "1250.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<AutoPlacement> placed =
        PlaceGrilles(c.flow, c.a0, c.b, c.h, c.width, c.height, c.mode, -1);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->row.count, c.nb);
    EXPECT_EQ(Shown(placed->row.start), c.x3);
    EXPECT_EQ(placed->row.end, placed->row.start);
    EXPECT_EQ(Shown(placed->row.spacing), c.db);
    EXPECT_EQ(Shown(placed->mountHeight), c.mount);
    EXPECT_EQ(platform::Format("%1.1f", static_cast<double>(placed->flowPerGrille)),
              c.flowPerGrille);
  }
}

// A supply mode other than the two leaves the flow per grille as it was.
TEST(GrillePlacementTest, AutomaticPlacementKeepsTheFlowOfAnUnknownMode) {
  const std::optional<AutoPlacement> placed = PlaceGrilles(300, 0.05f, 0.5f, 0.2f, 6, 3, 7, 42);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->flowPerGrille, 42.0f);
}

// The placement that fails: gaps below 0.5 m, no room, and the inputs for which no count can
// carry the flow (each of these ends at once instead of searching without end).
TEST(GrillePlacementTest, AutomaticPlacementFailsWhenNoCountFits) {
  struct Case {
    int line;
    float flow, a0, width, b;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {__LINE__, 300, 0.05f, 6, 1.6f},   // gap 0.4667 m
      {__LINE__, 300, 0.05f, 0, 0.5f},   // room not entered
      {__LINE__, 1e6f, 0.05f, 6, 0.5f},  // 8000 grilles on a 6 m wall
      {__LINE__, 300, 0, 6, 0.5f},       // no size: no effective area
      {__LINE__, inf, 0.05f, 6, 0.5f},
      {__LINE__, 3e38f, 1e-6f, 3e38f, 0},  // a count beyond the int range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(PlaceGrilles(c.flow, c.a0, c.b, 0.2f, c.width, 3, 0, 0));
  }
  const platform::FailedCheck message = NoPlacementMessage();
  EXPECT_EQ(message.text,
            "Не найден вариант  размещения для заданных условий. Выберите больший размер и "
            "повторите размещение.");
  EXPECT_EQ(message.caption, "Предупреждение");
  EXPECT_EQ(message.icon, platform::MsgIcon::Warning);
  EXPECT_EQ(message.focus, "");
}

// The count comes from the quotient instead of a search from 1 up; it must be the count the
// search finds, also where the float rounding of the velocity lies on 2.5 m/s.
TEST(GrillePlacementTest, AutomaticCountIsTheFirstThatTheSearchFinds) {
  const float areas[] = {0.006f, 0.014f, 0.029f, 0.1f, 0.448f};
  for (const float a0 : areas) {
    for (int flow = 0; flow <= 3000; flow += 5) {
      int searched = 1;
      while (platform::ToStoredFloat(flow / static_cast<double>(searched) * 0.001 / a0) > 2.5) {
        ++searched;
      }
      const std::optional<AutoPlacement> placed =
          PlaceGrilles(static_cast<float>(flow), a0, 0, 0, 1e6f, 3, 0, 0);
      ASSERT_TRUE(placed) << a0 << " " << flow;
      EXPECT_EQ(placed->row.count, searched) << a0 << " " << flow;
    }
  }
}

// The count solver in a room 10 m wide with X3 = X4 = 0.5 m and grilles 0.6 m wide:
// db = (10 − 1 − nb · 0.6) / (nb − 1).
TEST(GrillePlacementTest, CountSolverFitsTheRowToTheWall) {
  struct Case {
    int line;
    double typed;
    float db;  // the spacing stored before
    CountSolved solved;
    int nb;
    const char* x3;
    const char* x4;
    const char* dbShown;
  };
  const Case cases[] = {
      {__LINE__, 4, 0, CountSolved::Spaced, 4, "0.50", "0.50", "2.20"},
      {__LINE__, 2.7, 0, CountSolved::Spaced, 2, "0.50", "0.50", "7.80"},
      {__LINE__, 14, 0, CountSolved::TooClose, 14, "0.50", "0.50", "0.05"},
      // One grille after X3 while the spacing is 0: X4 takes the rest of the wall.
      {__LINE__, 1, 0, CountSolved::OneGrilleAtX3, 1, "0.50", "8.90", "0.00"},
      // One grille while the spacing is not 0: the question first, nothing changed yet.
      {__LINE__, 1, 2.2f, CountSolved::AskOneGrille, 1, "0.50", "0.50", "2.20"},
      {__LINE__, 0, 2.2f, CountSolved::NoGrilles, 0, "0.50", "0.50", "2.20"},
      {__LINE__, -3, 2.2f, CountSolved::NoGrilles, -3, "0.50", "0.50", "2.20"},
      // The largest count the field holds: a spacing far below 0.1 m, no overflow.
      {__LINE__, INT_MAX, 0, CountSolved::TooClose, INT_MAX, "0.50", "0.50", "-0.60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<int> count = TypedGrilleCount(c.typed);
    ASSERT_TRUE(count);
    terminal::TerminalAxis row{0.5f, 0.5f, *count, c.db};
    EXPECT_EQ(SolveGrilleCount(10, 0.6f, row), c.solved);
    EXPECT_EQ(row.count, c.nb);
    EXPECT_EQ(Shown(row.start), c.x3);
    EXPECT_EQ(Shown(row.end), c.x4);
    EXPECT_EQ(Shown(row.spacing), c.dbShown);
  }

  terminal::TerminalAxis one{0.5f, 0.5f, 1, 2.2f};
  CentreOneGrille(10, 0.6f, one);
  EXPECT_EQ(Shown(one.start), "4.70");
  EXPECT_EQ(one.end, one.start);
  EXPECT_EQ(one.count, 1);
  EXPECT_EQ(one.spacing, 0.0f);

  const platform::FailedCheck message = MinimumSpacingMessage("Edit94");
  EXPECT_EQ(message.text, "Минимальное расстояние между решетками 0.1м !");
  EXPECT_EQ(message.caption, "Информация ");
  EXPECT_EQ(message.icon, platform::MsgIcon::Information);
  EXPECT_EQ(message.focus, "Edit94");
}

// A count beyond the int range cannot be converted: it is refused (and never stored).
TEST(GrillePlacementTest, TypedCountBeyondTheIntRangeIsRefused) {
  EXPECT_EQ(TypedGrilleCount(2147483647.9), INT_MAX);
  EXPECT_EQ(TypedGrilleCount(-2147483648.9), INT_MIN);
  EXPECT_FALSE(TypedGrilleCount(2147483648.0));
  EXPECT_FALSE(TypedGrilleCount(-2147483649.0));
  EXPECT_FALSE(TypedGrilleCount(1e300));
  EXPECT_FALSE(TypedGrilleCount(std::numeric_limits<double>::infinity()));
}

// The spacing solver: the counts below and above the exact fit of the typed spacing, and the
// one whose spacing lies closer wins. In the 10 m room: a typed 1.4 m gives q = 8.4 / 2.0 = 4.2,
// 5 grilles 1.50 m apart and 6 grilles 1.08 m apart. In a room 14 m wide with grilles 1 m wide,
// 2 grilles stand 11 m apart and 3 grilles 5 m apart: a typed 8 m lies as near to both, and the
// larger count wins.
TEST(GrillePlacementTest, SpacingSolverChoosesTheNearestCount) {
  struct Case {
    int line;
    float typed;
    float width, b;
    int nbBefore;
    int nb;
    const char* x4;
    const char* db;
  };
  const Case cases[] = {
      {__LINE__, 1.4f, 10, 0.6f, 3, 5, "0.50", "1.50"},
      {__LINE__, 1.1f, 10, 0.6f, 3, 6, "0.50", "1.08"},
      // Only a one-grille floor candidate: the count stays, its spacing follows.
      {__LINE__, 9, 10, 0.6f, 3, 3, "0.50", "3.60"},
      {__LINE__, 9, 10, 0.6f, 1, 1, "8.90", "0.00"},
      {__LINE__, 9, 10, 0.6f, 0, 0, "0.50", "9.30"},
      // Candidates closer than 0.1 m: the count stays.
      {__LINE__, 0.05f, 10, 0.6f, 4, 4, "0.50", "2.20"},
      // Spacing 0: one grille after X3.
      {__LINE__, 0, 10, 0.6f, 3, 1, "8.90", "0.00"},
      {__LINE__, 0, 10, 0, 3, 1, "9.50", "0.00"},
      // No room for a second grille.
      {__LINE__, 1, 1.5f, 0.6f, 3, 1, "0.40", "0.00"},
      {__LINE__, 8, 14, 1, 5, 3, "0.50", "5.00"},
      {__LINE__, 8.5f, 14, 1, 5, 2, "0.50", "11.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    terminal::TerminalAxis row{0.5f, 0.5f, c.nbBefore, 9.3f};
    ASSERT_TRUE(SolveGrilleSpacing(c.typed, c.width, c.b, row));
    EXPECT_EQ(row.count, c.nb);
    EXPECT_EQ(Shown(row.start), "0.50");
    EXPECT_EQ(Shown(row.end), c.x4);
    EXPECT_EQ(Shown(row.spacing), c.db);
  }
}

// A negative spacing, or counts that cannot be held, are refused and change nothing.
TEST(GrillePlacementTest, SpacingSolverRefusesWhatItCannotCount) {
  struct Case {
    int line;
    float typed, width, b;
  };
  const Case cases[] = {
      {__LINE__, -0.1f, 10, 0.6f},
      {__LINE__, -0.6f, 10, 0.6f},  // typed + B = 0
      {__LINE__, -5, 10, 0.6f},
      {__LINE__, 1e-30f, 1e30f, 0},  // 1e60 grilles
      {__LINE__, 1, std::numeric_limits<float>::infinity(), 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    terminal::TerminalAxis row{0.5f, 0.5f, 3, 2.2f};
    EXPECT_FALSE(SolveGrilleSpacing(c.typed, c.width, c.b, row));
    EXPECT_EQ(row.count, 3);
    EXPECT_EQ(row.end, 0.5f);
    EXPECT_EQ(row.spacing, 2.2f);
  }
}

// Limits of the placement edits, inclusive: a typed 0.1 passes (its float lies above 0.1).
TEST(GrillePlacementTest, EditChecksHoldTheirLimits) {
  ProjectState s;
  s.Grille_X3 = 0.1f;
  s.Grille_X4 = 0.1f;
  s.Room_Height = 3;
  s.Grille_H = 0.2f;
  s.Grille_MountHeight = 2.8f;  // 0.1 m under the ceiling
  EXPECT_FALSE(LowerWallDistanceCheck(s));
  EXPECT_FALSE(UpperWallDistanceCheck(s));
  EXPECT_FALSE(MountHeightCheck(s));

  s.Grille_X3 = 0.09f;
  s.Grille_X4 = -1;
  s.Grille_MountHeight = 2.85f;
  const auto x3 = LowerWallDistanceCheck(s);
  const auto x4 = UpperWallDistanceCheck(s);
  const auto mount = MountHeightCheck(s);
  ASSERT_TRUE(x3 && x4 && mount);
  EXPECT_EQ(x3->text, "Минимальное расстояние от нижней стены (по плану) до решетки - 0,1м !");
  EXPECT_EQ(x3->focus, "Edit92");
  EXPECT_EQ(x4->text, "Минимальное расстояние от верхней стены (по плану) до решетки - 0,1м !");
  EXPECT_EQ(x4->focus, "Edit93");
  EXPECT_EQ(mount->text, "Минимальное расстояние от потолка до решетки - 0,1м !");
  EXPECT_EQ(mount->focus, "Edit96");
  EXPECT_EQ(mount->caption, "Информация ");
}

// The total nb·B + X3 + (nb − 1)·db + X4 against the room width 6 m, both bounds strict. The
// totals of exactly 6.1 and 5.9 m (in double) are made of floats that add up to them exactly.
TEST(GrillePlacementTest, PlacementCheckHoldsAtATenthOfAMetre) {
  struct Case {
    int line;
    int nb;
    float b, x3, db, x4;
    int fits;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {__LINE__, 3, 0.5f, 0.75f, 1.5f, 0.75f, 1},
      {__LINE__, 1, 0x1.866666p+2f, 0x1.999998p-24f, 9, 0x1.8p-48f, 0},  // 6.1
      {__LINE__, 1, 0x1.799998p+2f, 0x1.999998p-22f, 9, 0x1.ap-46f, 0},  // 5.9
      {__LINE__, 1, 0x1.85c28ep+2f, 0x1.5c28f4p-22f, 9, 0x1.cp-46f, 1},  // 6.09
      {__LINE__, 1, 0x1.7a3d70p+2f, 0x1.47ae14p-23f, 9, 0x1.0p-48f, 1},  // 5.91
      // No grilles: the wall distances alone fill the wall ("Выберите размещение !" is what
      // refuses such a row before the results).
      {__LINE__, 0, 0, 3, 0, 3, 1},
      // Rows that cannot stand, although their totals come to 6 m.
      {__LINE__, 3, 0.5f, -0.25f, 2, 0.75f, 0},
      {__LINE__, 3, 0.5f, 0.75f, 2.5f, -1.25f, 0},
      {__LINE__, 3, 2, 0.75f, -0.75f, 0.75f, 0},  // the grilles overlap
      {__LINE__, -1, 0.5f, 3, 0.5f, 4.5f, 0},
      {__LINE__, 3, 0.5f, 0.75f, 1.5f, nan, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Room_Width = 6;
    s.Grille_nb = c.nb;
    s.Grille_B = c.b;
    s.Grille_X3 = c.x3;
    s.Grille_db = c.db;
    s.Grille_X4 = c.x4;
    EXPECT_EQ(Grille_PlacementCheck(s), c.fits);
  }
  EXPECT_EQ(terminal::InconsistentPlacementMessage().text, "Несогласованное размещение !");
  EXPECT_EQ(terminal::InconsistentPlacementMessage().focus, "");
}

}  // namespace
}  // namespace grille_placement_test
}  // namespace mur5::grille
