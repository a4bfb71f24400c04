// The ceiling drawing of the slot diffusers in modes 0, 1 and 2 on the recording canvas of the
// results window's picture (890 × 506). The jets are read back as chains: runs of blue lines
// each starting where the one before ended (a move of the pen starts a new chain). Expected
// corner radii come from R = X − cd · b · (X / b)^1.09 worked by hand (RO-13 with X = 3 m:
// d = 2.271 m, R = 0.729 m), the meeting-jet turn from the RO-13 example at 40 l/s per m and
// dl = 3 m (I = 0.761 m/s, R' = 0.319 m, so the curtain starts 0.35 m below the ceiling).
#include "design/slot/slot_ceiling_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "design/report/report_blocks.h"
#include "design/report/report_page.h"
#include "design/slot/slot_drawing_test_support.h"
#include "design/slot/slot_printed_styles.h"
#include "design/slot/slot_section_frame.h"
#include "design/slot/slot_test_fixture.h"
#include "design/slot/slot_types.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/cpu_clock.h"

namespace mur5::slot {
namespace slot_ceiling_drawing_test {
namespace {

using platform::CallKind;
using platform::Point;
using platform::RecordedCall;
using platform::RecordingCanvas;
using Chain = std::vector<Point>;

constexpr int kW = 890;
constexpr int kH = 506;

// A cold design (6 K below the 22 °C room, va = 0.2 m/s) in a 3 m high room.
ProjectState Design(int type, int mode, float flow, float length, float x1, float x2, int nl,
                    float dl) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Type = type;
  s.SlotDiffuser_Mode = mode;
  s.SlotDiffuser_FlowPerMetre = flow;
  s.Room_Length = length;
  s.SlotDiffuser_X1 = x1;
  s.SlotDiffuser_X2 = x2;
  s.SlotDiffuser_nl = nl;
  s.SlotDiffuser_dl = dl;
  return s;
}

double Radius(double X, double cd, double b) { return X - cd * b * std::pow(X / b, 1.09); }

using Drawn = DrawnSlotJets;

void Draw(ProjectState s, Drawn& d, int penWidth = 1) {
  DrawSlotJets(Calculate_CoolingCeiling, SlotDrawing::CoolingCeiling, s, platform::colors::Blue, d,
               penWidth);
}

// Every point of every chain lies in the room (no NaN, nothing through a wall or the floor).
void ExpectInsideTheRoom(const Drawn& d) {
  for (const Chain& c : d.chains) {
    for (const Point& p : c) {
      EXPECT_GE(p.x, d.Left());
      EXPECT_LE(p.x, d.Right());
      EXPECT_GE(p.y, static_cast<int>(d.f.top));
      EXPECT_LE(p.y, static_cast<int>(d.f.Floor()));
    }
  }
}

class SlotCeilingDrawingTest : public SlotTablesTest {};

// One RO-13 at 40 l/s per m in a 5 m room: a fast jet into the farther wall (the left one on a
// tie) runs along the ceiling, turns at R from the wall, falls down the wall and closes along
// it back to the depth R. With va = 0.2 m/s it reaches the floor; with 0.45 m/s (um = 0.504 m/s
// at the end of the corner) it ends 1.81 m below the corner, 2.54 m below the ceiling (worked
// step by step from um and the buoyant gain with TQ = 0.779 at the path 3.416 m).
TEST_F(SlotCeilingDrawingTest, OneSideJetTurnsIntoTheFartherWallAndFallsDownIt) {
  struct Case {
    int line;
    float x1, x2;
    bool right;
    double R;
    float va;
    double endDepth;
  } cases[] = {
      {__LINE__, 3, 2, false, 0.729, 0.2f, 3},
      {__LINE__, 2, 3, true, 0.729, 0.2f, 3},
      {__LINE__, 2.5f, 2.5f, false, Radius(2.5, 0.47, 0.015), 0.2f, 3},
      {__LINE__, 3, 2, false, 0.729, 0.45f, 2.54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Drawn d;
    ProjectState s = Design(kSlotSeriesRO13, kSlotCoolOneSide, 40, 5, c.x1, c.x2, 1, 2);
    s.Room_AllowedVelocity = c.va;
    Draw(s, d);
    ASSERT_EQ(d.chains.size(), 2u);
    const Chain& inner = d.chains[0];
    const Chain& outer = d.chains[1];
    const int wall = c.right ? d.Right() : d.Left();
    const double cornerStart = c.right ? 5 - c.R : c.R;
    EXPECT_EQ(inner.front(), (Point{d.Px(c.x1), d.Py(0)}));
    EXPECT_EQ(outer.front(), inner.front());
    // The inner side enters the corner where the straight run ends, on the ceiling, and leaves
    // it at the wall, R below the ceiling.
    bool cornerEntered = false;
    for (const Point& p : inner) {
      cornerEntered |= std::abs(p.x - d.Px(cornerStart)) <= 1 && p.y == d.Py(0);
    }
    EXPECT_TRUE(cornerEntered);
    EXPECT_LE(std::abs(inner.back().x - wall), 2);
    EXPECT_LE(std::abs(inner.back().y - d.Py(c.R)), d.Py(0.03) - d.Py(0));  // a step of 0.025 m
    // The outline closes along the wall from the end of the descent up to R.
    ASSERT_GE(outer.size(), 4u);
    EXPECT_EQ(outer.back(), (Point{wall, d.Py(c.R)}));
    const Point end = outer[outer.size() - 2];
    EXPECT_EQ(end.x, wall);
    EXPECT_EQ(outer[outer.size() - 3].y, end.y);
    EXPECT_LE(std::abs(end.y - d.Py(c.endDepth)), 1);
    ExpectInsideTheRoom(d);
  }
}

// A jet slower than va before its straight run ends (10 l/s per m) stops on the ceiling: the
// one-side and opposite-side jets close back to their inner side, the two-side jets stay open.
TEST_F(SlotCeilingDrawingTest, AJetThatDiesOnTheCeilingClosesBackExceptInTwoSides) {
  struct Case {
    int line;
    int mode;
    size_t jets;
    bool closed;
  } cases[] = {
      {__LINE__, kSlotCoolOneSide, 1, true},
      {__LINE__, kSlotCoolTwoSides, 2, false},
      {__LINE__, kSlotCoolOpposite, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Drawn d;
    Draw(Design(kSlotSeriesRO13, c.mode, 10, 5, 3, 2, 1, 2), d);
    ASSERT_EQ(d.chains.size(), 2 * c.jets);
    for (size_t j = 0; j < c.jets; ++j) {
      const Chain& inner = d.chains[2 * j];
      const Chain& outer = d.chains[2 * j + 1];
      EXPECT_EQ(outer.back() == inner.back(), c.closed);
      for (const Chain* chain : {&inner, &outer}) {
        for (const Point& p : *chain) {
          EXPECT_GT(p.x, d.Left() + 2);  // nothing reaches a wall
          EXPECT_LT(p.x, d.Right() - 2);
        }
      }
    }
  }
}

// Mode 0 with several diffusers: only meeting jets, two halves per pair that turn 0.35 m below
// the ceiling along mirror-image quarter ellipses and end their curtains at the midpoint.
TEST_F(SlotCeilingDrawingTest, NeighbouringJetsMeetAndFallAsOneCurtain) {
  for (int nl : {2, 4}) {
    SCOPED_TRACE(nl);
    Drawn d;
    const auto length = static_cast<float>(3 * nl + 2);
    Draw(Design(kSlotSeriesRO13, kSlotCoolOneSide, 40, length, 1, 1, nl, 3), d);
    const size_t pairs = static_cast<size_t>(nl - 1);
    ASSERT_EQ(d.arcs.size(), 2 * pairs);
    ASSERT_EQ(d.chains.size(), 6 * pairs);  // inner side, outer edge and curtain of each half
    for (size_t j = 0; j < pairs; ++j) {
      const int middle = d.Px(1 + 3.0 * static_cast<double>(j) + 1.5);
      const RecordedCall& right = d.arcs[2 * j];  // from the curtain's edge up to the ceiling edge
      const RecordedCall& left = d.arcs[2 * j + 1];
      EXPECT_EQ(right.points[0].y, d.Py(0.35));
      EXPECT_EQ(left.points[1].y, d.Py(0.35));
      EXPECT_LT(right.points[0].x, middle);
      EXPECT_LE(std::abs(right.points[0].x + left.points[1].x - 2 * middle), 1);
      for (size_t half : {2u, 5u}) {
        const Chain& curtain = d.chains[6 * j + half];
        EXPECT_EQ(curtain.back().x, middle);
        EXPECT_GT(curtain.back().y, d.Py(0.35));
      }
    }
    ExpectInsideTheRoom(d);
  }
}

// No turn where R' is 0: the velocity at dl / 2 rounded up to 0.05 m is not above va (the ratio
// table's 0), or the straight run reaches the midpoint (VE-15 with dl = 22 m). The buoyant gain
// has no root at the depth 0, so the half closes at the midpoint along the ceiling edge; with
// the opposite sides the gain is taken 0.05 m deeper and the curtain falls from the ceiling.
TEST_F(SlotCeilingDrawingTest, WithoutATurnTheHalfClosesAtTheMidpoint) {
  // va between um(1.53 m) and um(1.55 m) of the RO-13 at 40 l/s per m.
  const double umAt154 = 1.75 * 40 * 0.001 / 0.0092 * std::sqrt(0.015 / 1.54);
  struct Case {
    int line;
    int type, mode;
    float dl, va;
    size_t arcs;
  } cases[] = {
      {__LINE__, kSlotSeriesRO13, kSlotCoolOneSide, 3.06f, static_cast<float>(umAt154), 0},
      {__LINE__, kSlotSeriesVE15, kSlotCoolOneSide, 22, 0.2f, 0},
      {__LINE__, kSlotSeriesVE15, kSlotCoolTwoSides, 22, 0.2f, 0},
      {__LINE__, kSlotSeriesVE15, kSlotCoolOpposite, 22, 0.2f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Drawn d;
    ProjectState s =
        Design(c.type, c.mode, c.type == kSlotSeriesVE15 ? 60 : 40, c.dl + 2, 1, 1, 2, c.dl);
    s.Room_AllowedVelocity = c.va;
    Draw(s, d);
    EXPECT_EQ(d.arcs.size(), c.arcs);
    const int middle = d.Px(1 + c.dl / 2.0);
    // Each half: its inner side, its outer edge and, after a turn, its curtain.
    // Two and opposite sides draw the left corner jet (two chains) first and the right one last.
    const size_t perHalf = c.arcs == 0 ? 2 : 3;
    const size_t corner = c.mode == kSlotCoolOneSide ? 0 : 2;
    ASSERT_EQ(d.chains.size(), 2 * perHalf + 2 * corner);
    for (size_t half = 0; half < 2; ++half) {
      const Chain& last = d.chains[corner + half * perHalf + perHalf - 1];
      EXPECT_EQ(last.back().x, middle);
      if (c.arcs == 0) {
        EXPECT_EQ(last[last.size() - 2].y, last.back().y);  // level with the ceiling edge
      } else {
        EXPECT_EQ(last.front(), d.arcs[half].points[half == 0 ? 0 : 1]);  // from the turn
        EXPECT_GT(last.back().y, last.front().y);                         // down the curtain
      }
    }
    ExpectInsideTheRoom(d);
  }
}

// Two and opposite sides: the first diffuser blows into the left wall, the pairs meet between
// the diffusers, and the last one blows into the right wall, each corner of radius
// X − 0.52 · b · (X / b)^1.09.
TEST_F(SlotCeilingDrawingTest, TwoAndOppositeSidesTurnIntoBothWallsAroundTheMeetingJets) {
  for (int mode : {kSlotCoolTwoSides, kSlotCoolOpposite}) {
    SCOPED_TRACE(mode);
    Drawn d;
    Draw(Design(kSlotSeriesRO13, mode, 40, 9, 1.5f, 1.5f, 3, 3), d);
    const double R = Radius(1.5, 0.52, 0.015);
    EXPECT_EQ(d.arcs.size(), 4u);
    ASSERT_EQ(d.chains.size(), 2 + 12 + 2u);
    EXPECT_EQ(d.chains.front().front(), (Point{d.Px(1.5), d.Py(0)}));
    EXPECT_LT(d.chains.front()[1].x, d.Px(1.5));  // the first jet goes left
    EXPECT_EQ(d.chains[1].back(), (Point{d.Left(), d.Py(R)}));
    EXPECT_EQ(d.chains[d.chains.size() - 2].front(), (Point{d.Px(7.5), d.Py(0)}));
    EXPECT_EQ(d.chains.back().back(), (Point{d.Right(), d.Py(R)}));
    ExpectInsideTheRoom(d);
  }
}

// A free run so long that the straight run reaches the wall (R ≤ 0: VE-15 from about 10.7 m
// with cd = 0.52, 33 m with 0.47) has no corner: the jet runs to the wall, closes back there
// and the drawing returns at once.
TEST_F(SlotCeilingDrawingTest, AStraightRunThatReachesTheWallEndsThereAtOnce) {
  struct Case {
    int line;
    int mode;
    float length, x1, x2;
    size_t jets;
  } cases[] = {
      {__LINE__, kSlotCoolTwoSides, 22, 11, 11, 2},
      {__LINE__, kSlotCoolOpposite, 22, 11, 11, 2},
      {__LINE__, kSlotCoolOneSide, 35, 34, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Drawn d;
    const auto start = air_testing::ThreadCpuClock::now();
    Draw(Design(kSlotSeriesVE15, c.mode, 60, c.length, c.x1, c.x2, 1, 2), d);
    EXPECT_LT(air_testing::ThreadCpuClock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(d.chains.size(), 2 * c.jets);
    for (size_t j = 0; j < c.jets; ++j) {
      const Chain& inner = d.chains[2 * j];
      const Chain& outer = d.chains[2 * j + 1];
      EXPECT_EQ(outer.back(), inner.back());
      const int wall = j == 0 ? d.Left() : d.Right();
      EXPECT_LE(std::abs(inner.back().x - wall), 1);
    }
    ExpectInsideTheRoom(d);
  }
}

// The printed report runs the same drawing on its page with the 3-pixel pens: the same lines
// and arcs, only wider.
TEST_F(SlotCeilingDrawingTest, ThePageDrawsTheSameJetsWithTheWidePen) {
  const ProjectState s = Design(kSlotSeriesRO13, kSlotCoolTwoSides, 40, 9, 1.5f, 1.5f, 3, 3);
  Drawn screen;
  Draw(s, screen);
  RecordingCanvas paper(4800, 6800, 600);
  report::ReportPage page(paper, 4800, 6800);
  section::SectionTarget printed{paper, PrintedSlotSectionStyle(page), section::PensOfWidth(3)};
  SlotCases cases;
  ASSERT_EQ(Calculate_CoolingCeiling(printed, s, cases), std::nullopt);
  size_t screenLines = 0, paperLines = 0;
  for (const Chain& c : screen.chains) screenLines += c.size() - 1;
  for (const RecordedCall& call : paper.CallsOf(CallKind::Line)) {
    if (call.pen.color != platform::colors::Blue) continue;
    ++paperLines;
    EXPECT_EQ(call.pen.width, 3);
  }
  EXPECT_EQ(paperLines, screenLines);
  EXPECT_EQ(paper.CallsOf(CallKind::Arc).size(), screen.arcs.size());
  ASSERT_TRUE(cases.sizes.body && cases.sizes.plenum);  // the sizes left for the views
  EXPECT_FLOAT_EQ(cases.sizes.body->plenumHeight, 0.22f);
}

}  // namespace
}  // namespace slot_ceiling_drawing_test
}  // namespace mur5::slot
