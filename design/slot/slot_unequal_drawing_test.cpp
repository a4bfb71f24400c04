// The drawing of the unequal sides (mode 8) on the recording canvas of the results window's
// picture (890 × 506), the jets read back as chains of blue lines. RO-13, one slot, 40 l/s per
// m (v0 = 4.348 m/s), 16 °C air in a 22 °C room 6 m long, the diffuser in the middle: for both
// jets the straight run is 0.52 · 0.015 · 200^1.09 = 2.513 m and the corner radius 0.487 m.
// The left jet (two thirds) has 0.39 m/s at the corner and 0.34 m/s at its end, so it falls
// down the wall; the right one (one third) is down to 0.196 m/s < 0.2 at the corner and dies
// on the ceiling.
#include "design/slot/slot_unequal_drawing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "design/slot/slot_drawing_test_support.h"
#include "design/slot/slot_test_fixture.h"
#include "design/slot/slot_types.h"

namespace mur5::slot {
namespace slot_unequal_drawing_test {
namespace {

using platform::Point;
using Chain = std::vector<Point>;
using Drawn = DrawnSlotJets;

constexpr double kRadius = 0.487;

ProjectState Unequal(float x1, float x2, float length) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = kSlotCoolUnequal;
  s.SlotDiffuser_FlowPerMetre = 40;
  s.Room_Length = length;
  s.SlotDiffuser_X1 = x1;
  s.SlotDiffuser_X2 = x2;
  return s;
}

void Draw(ProjectState s, Drawn& d) {
  DrawSlotJets(Calculate_CoolingUnis, SlotDrawing::CoolingUnis, s, platform::colors::Blue, d);
}

class SlotUnequalDrawingTest : public SlotTablesTest {};

TEST_F(SlotUnequalDrawingTest, TwoThirdsFallDownTheLeftWallOneThirdDiesOnTheCeiling) {
  Drawn d;
  Draw(Unequal(3, 3, 6), d);
  ASSERT_EQ(d.chains.size(), 4u);
  const Point outlet{d.Px(3), d.Py(0)};
  for (const Chain& c : d.chains) EXPECT_EQ(c.front(), outlet);
  // Left: the inner side turns through the corner into the wall, R below the ceiling; the
  // outer edge falls down the wall and closes up it to the depth R.
  const Chain& inner = d.chains[0];
  const Chain& outer = d.chains[1];
  EXPECT_LE(std::abs(inner.back().x - d.Px(0)), 1);
  EXPECT_NEAR(inner.back().y, d.Py(kRadius), 2);
  EXPECT_EQ(outer.back(), (Point{d.Px(0), d.Py(kRadius)}));
  EXPECT_EQ(outer[outer.size() - 2].x, d.Px(0));
  EXPECT_GT(outer[outer.size() - 2].y, d.Py(kRadius + 0.3));
  // Points along the ceiling every centimetre from 0.05 m: the inner side has more than 200.
  EXPECT_GT(inner.size(), 200u);
  // Right: no corner; the outer edge closes back to the last inner point on the ceiling run.
  const Chain& rInner = d.chains[2];
  const Chain& rOuter = d.chains[3];
  EXPECT_EQ(rOuter.back(), rInner.back());
  EXPECT_LT(rInner.back().x, d.Px(6 - kRadius) + 1);
}

// A straight run beyond the wall (no corner: RO-13 25 m from its walls) and a wall closer than
// the first step (no point along the ceiling) end at once; the first draws up to the wall
// only, the second draws no jet on its side.
TEST_F(SlotUnequalDrawingTest, NoCornerOrNoCeilingStepEndsAtOnce) {
  struct Case {
    int line;
    float x1, x2, length;
    size_t chains;
  } cases[] = {
      {__LINE__, 25, 25, 50, 4},
      {__LINE__, 0.05f, 3, 3.05f, 2},
      {__LINE__, 0.04f, 0.04f, 0.08f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Drawn d;
    Draw(Unequal(c.x1, c.x2, c.length), d);
    EXPECT_LT(d.took, std::chrono::seconds(2));
    EXPECT_EQ(d.chains.size(), c.chains);
    for (const Chain& ch : d.chains) {
      for (const Point& p : ch) {
        EXPECT_GE(p.x, d.Px(0));
        EXPECT_LE(p.x, d.Px(c.length) + 1);
      }
    }
  }
}

}  // namespace
}  // namespace slot_unequal_drawing_test
}  // namespace mur5::slot
