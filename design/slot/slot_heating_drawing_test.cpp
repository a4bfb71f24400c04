// The heating drawings of the slot diffusers (modes 4 to 7) on the recording canvas of the
// results window's picture (890 × 506). The jets are read back as chains of red lines, each
// line starting where the one before ended; the lines of the frame (the occupied zone is red
// too) are left out. The expected points were worked by hand from the jets' formulas.
#include "design/slot/slot_heating_drawing.h"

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
namespace slot_heating_drawing_test {
namespace {

using platform::Point;
using Chain = std::vector<Point>;
using Drawing = SlotDrawingCall;
using Drawn = DrawnSlotJets;

void Draw(const Drawing& drawing, SlotDrawing kind, ProjectState s, Drawn& d) {
  DrawSlotJets(drawing, kind, s, platform::colors::Red, d);
}

// A warm design: the room 20 °C, va = 0.2 m/s, 3 m high, 6 m long, one diffuser.
ProjectState Warm(int type, int slots, int mode, float flow, float supplyK) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Type = type;
  s.SlotDiffuser_SlotCountIndex = slots - 1;
  s.SlotDiffuser_Mode = mode;
  s.SlotDiffuser_FlowPerMetre = flow;
  s.Room_Temperature = 20;
  s.Supply_TemperatureK = supplyK;
  s.Room_Length = 6;
  s.SlotDiffuser_X1 = 3;
  s.SlotDiffuser_X2 = 3;
  return s;
}

// Mode 4, ZU-14 with one slot at 30 l/s per m, 22 °C room and 30 °C air: h1max ≈ 2.06 m, so
// the label reads 0.9; each half starts 0.175 m below the ceiling (the core b / 0.15 on the
// 0.025 m grid) and its deepest step lies 1.40 m below it, where it goes back to the axis.
TEST(SlotHeatingDrawingTest, VerticalJetLabelsItsRestHeightAndDrawsTwoHalvesPerDiffuser) {
  ProjectState s = Warm(kSlotSeriesZU14, 1, kSlotHeatVertical, 30, 303);
  s.Room_Temperature = 22;
  s.SlotDiffuser_nl = 3;
  s.SlotDiffuser_X1 = 1;
  s.SlotDiffuser_dl = 2;
  Drawn d;
  Draw(Calculate_HeatingVertical, SlotDrawing::HeatingVertical, s, d);
  EXPECT_NE(std::ranges::find(d.texts, "hmax=0.9"), d.texts.end());
  ASSERT_EQ(d.chains.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Chain& c = d.chains[i];
    const int axis = d.Px(1 + 2 * (i / 2));
    EXPECT_EQ(c.front(), (Point{axis, d.Py(0)}));
    EXPECT_NEAR(d.Md(c[1]), 0.175, 0.01);
    EXPECT_EQ(i % 2 == 0, c[1].x > axis);
    EXPECT_EQ(c.back().x, axis);
    EXPECT_NEAR(d.Md(c.back()), 1.40, 0.01);
    EXPECT_EQ(c.back().y, c[c.size() - 2].y);
  }
  // A jet that comes to rest below the floor has no label.
  s.Supply_TemperatureK = 296;
  Drawn low;
  Draw(Calculate_HeatingVertical, SlotDrawing::HeatingVertical, s, low);
  EXPECT_TRUE(
      std::ranges::none_of(low.texts, [](const std::string& t) { return t.starts_with("hmax="); }));
}

// The inclined jets rise above the ceiling before they slow to va: each envelope ends on the
// ceiling line between the last points its two edges drew (worked cases: mode 6, RO-13 at
// 20 l/s per m and 35 °C air, upper edge last at 0.76 m, lower at 0.96 m from the outlet;
// mode 5, RO-13 with two slots and 30 °C air, 0.56 m and 0.69 m). The left jet is the mirror
// image of the right one.
TEST(SlotHeatingDrawingTest, CeilingJetsRisingThroughTheCeilingCloseAlongIt) {
  struct Case {
    int line;
    Drawing drawing;
    SlotDrawing kind;
    int slots, mode;
    float supplyK;
    double upper, lower;
  } cases[] = {
      {__LINE__, Calculate_HeatingInclined, SlotDrawing::HeatingInclined, 1, kSlotHeatOpposite, 308,
       0.76, 0.96},
      {__LINE__, Calculate_Heating2Sided, SlotDrawing::Heating2Sided, 2, kSlotHeatTwoSides, 303,
       0.56, 0.69},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Drawn d;
    Draw(c.drawing, c.kind, Warm(kSlotSeriesRO13, c.slots, c.mode, 20, c.supplyK), d);
    // Left jet (upper, lower), right jet (upper, lower).
    ASSERT_EQ(d.chains.size(), 4u);
    const int outlet = d.Px(3);
    for (int jet = 0; jet < 2; ++jet) {
      const Chain& upper = d.chains[2 * jet];
      const Chain& lower = d.chains[2 * jet + 1];
      const int side = jet == 0 ? -1 : 1;
      EXPECT_EQ(upper.front(), (Point{outlet, d.Py(0)}));
      EXPECT_EQ(lower.front(), upper.front());
      // The upper edge ends with a vertical line up to the ceiling.
      EXPECT_EQ(upper.back().y, d.Py(0));
      EXPECT_EQ(upper.back().x, upper[upper.size() - 2].x);
      EXPECT_NEAR(side * (d.Mx(upper.back()) - 3), c.upper, 0.02);
      // The lower edge goes up to the ceiling and along it to above the upper's last point.
      EXPECT_EQ(lower.back(), upper.back());
      EXPECT_NEAR(side * (d.Mx(lower[lower.size() - 2]) - 3), c.lower, 0.02);
      EXPECT_EQ(lower[lower.size() - 2].y, d.Py(0));
    }
    EXPECT_EQ(d.chains[0].size(), d.chains[2].size());
    EXPECT_EQ(d.chains[1].size(), d.chains[3].size());
  }
}

// Mode 6 with diffusers 1 m apart and cold-ish air that does not rise fast: the facing jets
// are cut at the midline and closed along it; the outer jets stay inside the walls.
TEST(SlotHeatingDrawingTest, FacingJetsAreCutAtTheMidline) {
  ProjectState s = Warm(kSlotSeriesRO13, 1, kSlotHeatOpposite, 40, 300);
  s.Room_Length = 7;
  s.SlotDiffuser_X1 = 1;
  s.SlotDiffuser_X2 = 5;
  s.SlotDiffuser_nl = 2;
  s.SlotDiffuser_dl = 1;
  Drawn d;
  Draw(Calculate_HeatingInclined, SlotDrawing::HeatingInclined, s, d);
  ASSERT_EQ(d.chains.size(), 8u);
  const int mid = d.Px(1.5);
  // The rightward jet of the first diffuser (chains 2, 3) and the leftward of the second (4, 5).
  for (int i = 2; i < 6; ++i) {
    SCOPED_TRACE(i);
    bool onMid = false;
    for (const Point& p : d.chains[i]) {
      EXPECT_LE(std::abs(p.x - d.Px(i < 4 ? 1 : 2)), std::abs(mid - d.Px(i < 4 ? 1 : 2)) + 1);
      onMid |= p.x == mid;
    }
    EXPECT_TRUE(onMid);
  }
}

// Mode 7, ZU-14 on the left wall at 2 m of a 3 m room, 30° downwards, 30 l/s per m and 30 °C
// air: the jet sinks and rises through the ceiling; its edges last draw 2.0 m and 2.89 m from
// the wall and close along the ceiling. The right wall draws the mirror image.
TEST(SlotHeatingDrawingTest, WallJetStartsAtTheLipsAndIsMirroredOnTheRightWall) {
  ProjectState s = Warm(kSlotSeriesZU14, 1, kSlotHeatWall, 30, 303);
  s.SlotDiffuser_MountHeight = 2;
  s.SlotDiffuser_JetAngle = -30;
  Drawn left, right;
  Draw(Calculate_HeatingWallJet, SlotDrawing::HeatingWallJet, s, left);
  s.SlotDiffuser_WallSide = 1;
  Draw(Calculate_HeatingWallJet, SlotDrawing::HeatingWallJet, s, right);
  for (const Drawn* d : {&left, &right}) {
    ASSERT_EQ(d->chains.size(), 2u);
  }
  const Drawn& d = left;
  const int wall = d.Px(0), lip = static_cast<int>(d.f.Y(2 + 0.013)),
            low = static_cast<int>(d.f.Y(2 - 0.013));
  EXPECT_EQ(d.chains[0][0], (Point{wall, static_cast<int>(d.f.Y(2))}));
  EXPECT_EQ(d.chains[0][1], (Point{wall, lip}));
  EXPECT_EQ(d.chains[1][1], (Point{wall, low}));
  const Chain& upper = d.chains[0];
  const Chain& lower = d.chains[1];
  EXPECT_NEAR(d.Mx(upper.back()), 2.0, 0.03);
  EXPECT_EQ(upper.back().y, d.Py(0));
  EXPECT_NEAR(d.Mx(lower[lower.size() - 2]), 2.89, 0.03);
  EXPECT_EQ(lower.back(), upper.back());
  for (size_t c = 0; c < 2; ++c) {
    ASSERT_EQ(right.chains[c].size(), left.chains[c].size());
    for (size_t i = 0; i < left.chains[c].size(); ++i) {
      EXPECT_NEAR(right.chains[c][i].x, 2.0 * d.f.left + d.f.w - left.chains[c][i].x, 2);
      EXPECT_EQ(right.chains[c][i].y, left.chains[c][i].y);
    }
  }
}

// What draws no jet: mode 5 for a slot it has no width for, an allowed velocity of 0 or less
// (no pass at all, at once), no air. The frame alone, and nothing uninitialised.
TEST(SlotHeatingDrawingTest, NoJetWhereTheDrawingHasNoSlotOrNoLimit) {
  struct Case {
    int line;
    Drawing drawing;
    SlotDrawing kind;
    int type, slots, mode;
    float va, flow;
  } cases[] = {
      {__LINE__, Calculate_Heating2Sided, SlotDrawing::Heating2Sided, kSlotSeriesVE15, 1,
       kSlotHeatTwoSides, 0.2f, 20},
      {__LINE__, Calculate_Heating2Sided, SlotDrawing::Heating2Sided, kSlotSeriesRO13, 3,
       kSlotHeatTwoSides, 0.2f, 20},
      {__LINE__, Calculate_HeatingVertical, SlotDrawing::HeatingVertical, kSlotSeriesRO13, 1,
       kSlotHeatVertical, -0.2f, 20},
      {__LINE__, Calculate_HeatingInclined, SlotDrawing::HeatingInclined, kSlotSeriesRO13, 1,
       kSlotHeatOpposite, 0, 20},
      {__LINE__, Calculate_Heating2Sided, SlotDrawing::Heating2Sided, kSlotSeriesRO13, 2,
       kSlotHeatTwoSides, -1, 20},
      {__LINE__, Calculate_HeatingWallJet, SlotDrawing::HeatingWallJet, kSlotSeriesRO13, 1,
       kSlotHeatWall, -0.5f, 20},
      {__LINE__, Calculate_HeatingInclined, SlotDrawing::HeatingInclined, kSlotSeriesRO13, 1,
       kSlotHeatOpposite, 0.2f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Warm(c.type, c.slots, c.mode, c.flow, 303);
    s.Room_AllowedVelocity = c.va;
    s.SlotDiffuser_MountHeight = 2;
    Drawn d;
    Draw(c.drawing, c.kind, s, d);
    EXPECT_LT(d.took, std::chrono::seconds(1));
    EXPECT_TRUE(d.chains.empty());
  }
}

// An outlet slower than va draws no edge point, and so no closing stroke either.
TEST(SlotHeatingDrawingTest, AnEdgeThatDrewNoPointClosesNothing) {
  const Drawing drawings[] = {Calculate_HeatingVertical, Calculate_HeatingInclined,
                              Calculate_HeatingWallJet};
  const SlotDrawing kinds[] = {SlotDrawing::HeatingVertical, SlotDrawing::HeatingInclined,
                               SlotDrawing::HeatingWallJet};
  const int modes[] = {kSlotHeatVertical, kSlotHeatOpposite, kSlotHeatWall};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ProjectState s = Warm(kSlotSeriesRO13, 1, modes[i], 20, 303);  // v0 ≈ 2.17 m/s
    s.Room_AllowedVelocity = 5;
    s.SlotDiffuser_MountHeight = 2;
    Drawn d;
    Draw(drawings[i], kinds[i], s, d);
    // The wall jet keeps its two lips; the ceiling jets draw nothing.
    for (const Chain& c : d.chains) EXPECT_EQ(c.size(), 2u);
    EXPECT_EQ(d.chains.size(), i == 2 ? 2u : 0u);
  }
}

}  // namespace
}  // namespace slot_heating_drawing_test
}  // namespace mur5::slot
