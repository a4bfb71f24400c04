// The wall cooling drawings of the slot diffusers (mode 3) on the recording canvas of the
// results window's picture (890 × 506), the jets read back as chains of blue lines. RO-13 with
// one slot at 40 l/s per m (v0 = 4.348 m/s), 16 °C air in a 22 °C room 6 × 3 m: mounted at
// 2.8 m (clearance 0.19 m) the jet attaches: its arcs meet the ceiling w = 4 sin(acos 0.95) =
// 1.249 m from the wall, it leaves the ceiling at D = 0.52 · 0.015 · 400^1.09 = 5.353 m with
// vx = 0.81 m/s and reaches the far wall (K = 6.369 m) with 0.74 m/s, so it runs down it.
// Mounted at 2 m the free jet at 0° (Ar = −0.000158) has its axis on the floor about 4.1 m
// out, its upper edge somewhat farther.
#include "design/slot/slot_wall_cooling_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "design/slot/slot_drawing_test_support.h"
#include "design/slot/slot_test_fixture.h"
#include "design/slot/slot_types.h"

namespace mur5::slot {
namespace slot_wall_cooling_drawing_test {
namespace {

using platform::Point;
using Chain = std::vector<Point>;
using Drawing = SlotDrawingCall;
using Drawn = DrawnSlotJets;

ProjectState Wall(float mount, int side = 0) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = kSlotCoolWall;
  s.SlotDiffuser_FlowPerMetre = 40;
  s.Room_Length = 6;
  s.SlotDiffuser_MountHeight = mount;
  s.SlotDiffuser_WallSide = side;
  return s;
}

// Every drawing here ends at once: the hang cases are timed too.
void Draw(ProjectState s, Drawn& d, const Drawing& drawing = DrawCoolingWallByClearance) {
  DrawSlotJets(drawing, SlotDrawing::CoolingWallJet, s, platform::colors::Blue, d);
  EXPECT_LT(d.took, std::chrono::seconds(2));
}

TEST(SlotWallCoolingDrawingTest, AttachedJetClingsToTheCeilingTurnsAndRunsDownTheFarWall) {
  Drawn d;
  Draw(Wall(2.8f), d);
  ASSERT_EQ(d.chains.size(), 2u);
  const Chain& upper = d.chains[0];
  const Chain& lower = d.chains[1];
  EXPECT_EQ(upper[0], (Point{d.Px(0), d.Pz(2.8)}));
  EXPECT_EQ(upper[1], (Point{d.Px(0), d.Pz(2.815)}));
  EXPECT_EQ(lower[1], (Point{d.Px(0), d.Pz(2.785)}));
  // The upper edge runs along the ceiling (inner side within a few cm of it) to D.
  int onCeiling = 0;
  for (const Point& p : upper)
    onCeiling += p.x > d.Px(1.3) && p.x <= d.Px(5.36) && p.y <= d.Py(0.05);
  EXPECT_GT(onCeiling, 70);
  // The lower edge's ceiling run starts at 1.25 m, one 0.025 m step past w.
  bool runStart = false;
  for (const Point& p : lower) runStart |= p.x == d.Px(1.25) && p.y < d.Py(0.2);
  EXPECT_TRUE(runStart);
  // Down the far wall, and closed up it to the depth L − D = 0.647 m.
  const Point& last = lower.back();
  const Point& beforeLast = lower[lower.size() - 2];
  EXPECT_EQ(last.x, d.Px(6));
  EXPECT_NEAR(last.y, d.Py(0.647), 1);
  EXPECT_EQ(beforeLast.x, d.Px(6));
  EXPECT_GT(beforeLast.y, d.Py(1.5));
  EXPECT_LE(beforeLast.y, static_cast<int>(d.f.Floor()));

  // On the right wall the upper edge is the mirror image.
  Drawn r;
  Draw(Wall(2.8f, 1), r);
  ASSERT_EQ(r.chains.size(), 2u);
  ASSERT_EQ(r.chains[0].size(), upper.size());
  for (size_t i = 0; i < upper.size(); ++i) {
    EXPECT_NEAR(r.chains[0][i].x, 2.0 * d.f.left + d.f.w - upper[i].x, 2);
    EXPECT_EQ(r.chains[0][i].y, upper[i].y);
  }
}

// The free jet at 0° falls; below the floor it is not drawn, and both edges close on the floor.
TEST(SlotWallCoolingDrawingTest, FreeJetFallsToTheFloorAndClosesAlongIt) {
  Drawn d;
  Draw(Wall(2), d);
  ASSERT_EQ(d.chains.size(), 2u);
  const Chain& upper = d.chains[0];
  const Chain& lower = d.chains[1];
  EXPECT_EQ(upper[1], (Point{d.Px(0), d.Pz(2.0075)}));
  EXPECT_EQ(lower[1], (Point{d.Px(0), d.Pz(1.9925)}));
  const int floor = static_cast<int>(d.f.Floor());
  EXPECT_EQ(upper.back().y, floor);
  EXPECT_EQ(upper.back().x, upper[upper.size() - 2].x);
  EXPECT_GT(upper.back().x, d.Px(4));
  EXPECT_LT(upper.back().x, d.Px(5.5));
  EXPECT_EQ(lower.back(), upper.back());
  for (const Chain& c : d.chains) {
    for (const Point& p : c) EXPECT_LE(p.y, floor);
  }
  // The angle turns the jet up first: at 30° it reaches farther before it falls, and its
  // upper edge, which would rise through the ceiling, is cut at the room's outline (in two
  // pieces, out and back in).
  ProjectState up = Wall(2);
  up.SlotDiffuser_JetAngle = 30;
  Drawn u;
  Draw(up, u);
  ASSERT_EQ(u.chains.size(), 3u);
  int reach = 0;
  for (const Chain& c : u.chains) {
    for (const Point& p : c) EXPECT_GE(p.y, static_cast<int>(u.f.top) - 1);
    reach = std::max(reach, c.back().x);
  }
  EXPECT_GT(reach, upper.back().x);
}

// The faults that must not hang or misdraw: a separation distance beyond the far wall (VE-15,
// 12 m room: D = 12.13 m) ends the outline at the wall; a mounting height that leaves no room
// for the slot, an outlet slower than 0.5 m/s and a negative allowed velocity draw no jet.
TEST(SlotWallCoolingDrawingTest, NoSeparationBeforeTheWallOrNoClearanceEndsAtOnce) {
  ProjectState far = Wall(2.8f);
  far.SlotDiffuser_Type = kSlotSeriesVE15;
  far.Room_Length = 12;
  Drawn d;
  Draw(far, d);
  ASSERT_EQ(d.chains.size(), 2u);
  for (const Chain& c : d.chains) {
    for (const Point& p : c) EXPECT_LE(p.x, d.Px(12));
  }
  EXPECT_EQ(d.chains[1].back(), d.chains[0].back());
  EXPECT_GE(d.chains[0].back().x, d.Px(11.9));

  struct Case {
    int line;
    float mount, flow, va;
    bool attachedOnly;  // the 0.5 m/s floor is the attached jet's alone
  } none[] = {
      {__LINE__, 2.995f, 40, 0.2f, false}, {__LINE__, 3.5f, 40, 0.2f, false},
      {__LINE__, 2.8f, 4, 0.2f, true},     {__LINE__, 2.8f, 40, -0.2f, false},
      {__LINE__, 2, 40, -0.2f, false},
  };
  for (const Case& c : none) {
    SCOPED_TRACE(c.line);
    ProjectState s = Wall(c.mount);
    s.SlotDiffuser_FlowPerMetre = c.flow;
    s.Room_AllowedVelocity = c.va;
    const Drawing drawings[] = {DrawCoolingWallByClearance, Calculate_CoolingWallCoanda,
                                Calculate_CoolingWallJet};
    for (int i = 0; i < (c.attachedOnly ? 2 : 3); ++i) {
      const Drawing& drawing = drawings[i];
      Drawn n;
      Draw(s, n, drawing);
      EXPECT_TRUE(n.chains.empty());
    }
  }
}

}  // namespace
}  // namespace slot_wall_cooling_drawing_test
}  // namespace mur5::slot
