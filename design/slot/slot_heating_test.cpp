// The heating throw of the four heating modes. Expected values: the worked examples of the
// heating drawings (which trace the same jets) and hand calculations.
#include "design/slot/slot_heating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "design/slot/slot_status.h"
#include "design/slot/slot_test_fixture.h"

namespace mur5::slot {
namespace slot_heating_test {
namespace {

constexpr float kUnwritten = -1;

using Operation = int (*)(const ProjectState&, float&, float&);

// ZU-14/1 at 30 l/s per metre, room 22 °C, supply air 30 °C, 0.2 m/s allowed: b = 0.026 m,
// veff = 2.2059 m/s, Ar = 0.0014191: h1max = 2.0588 m, h1 = 1.40 m (the first step 0.175 m).
ProjectState VerticalDesign() {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Type = 1;
  s.SlotDiffuser_Mode = 4;
  s.SlotDiffuser_FlowPerMetre = 30;
  s.Supply_TemperatureK = 303;
  return s;
}

// RO-13/2 at 20 l/s per metre, room 20 °C, supply air 30 °C: b = 0.0212 m, veff = 1.087 m/s,
// Ar = 0.0060; at 60° down its lower edge reaches about 0.48 m below the ceiling.
ProjectState TwoSidedDesign() {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = 5;
  s.SlotDiffuser_SlotCountIndex = 1;
  s.Room_Temperature = 20;
  s.Supply_TemperatureK = 303;
  return s;
}

TEST(SlotHeatingTest, ThrowAndRestDepth) {
  struct Case {
    int line;
    ProjectState s;
    Operation operation;
    int status;
    double h1, h1max, tolerance;
  } cases[] = {
      {__LINE__, VerticalDesign(), Diffuser_HeatingVertical_h1, kSlotFound, 1.4, 2.058827, 1e-5},
      {__LINE__, TwoSidedDesign(), Diffuser_Heating2Sided_h1, kSlotFound, 0.48, -1, 0.01},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.line);
    float h1 = kUnwritten, h1max = kUnwritten;
    EXPECT_EQ(c.operation(c.s, h1, h1max), c.status);
    EXPECT_NEAR(h1, c.h1, c.tolerance);
    if (c.h1max >= 0) {
      EXPECT_NEAR(h1max, c.h1max, c.tolerance);
    }
    EXPECT_GE(h1max, h1);
  }
}

TEST(SlotHeatingTest, SlowOutletsThrowNothing) {
  struct Case {
    int line;
    int mode;
    float flow;
    bool restDepth;  // mode 4 still gives h1max
  } cases[] = {
      // 1 l/s per metre: veff = 0.074 m/s, below both the allowed 0.2 m/s and 0.1 m/s.
      {__LINE__, 4, 1, true},
      {__LINE__, 5, 1, false},
      {__LINE__, 6, 1, false},
      {__LINE__, 7, 1, false},
  };
  const Operation operations[] = {Diffuser_HeatingVertical_h1, Diffuser_Heating2Sided_h1,
                                  Diffuser_HeatingInclined_h1, Diffuser_HeatingWallJet_h1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = TwoSidedDesign();
    s.SlotDiffuser_Mode = c.mode;
    s.SlotDiffuser_FlowPerMetre = c.flow;
    float h1 = kUnwritten, h1max = kUnwritten;
    EXPECT_EQ(operations[c.mode - 4](s, h1, h1max), kSlotFound);
    EXPECT_EQ(h1, 0);
    if (c.restDepth) {
      EXPECT_GT(h1max, 0);
    } else {
      EXPECT_EQ(h1max, 0);
    }
  }
}

// Mode 6 blows the same jet as mode 5 at a smaller velocity factor (0.5 against 0.7071): it
// reaches less deep.
TEST(SlotHeatingTest, OppositeSidesReachLessDeepThanTwoSides) {
  ProjectState s = TwoSidedDesign();
  float h1Two = 0, maxTwo = 0, h1Opposite = 0, maxOpposite = 0;
  ASSERT_EQ(Diffuser_Heating2Sided_h1(s, h1Two, maxTwo), kSlotFound);
  ASSERT_EQ(Diffuser_HeatingInclined_h1(s, h1Opposite, maxOpposite), kSlotFound);
  EXPECT_LT(h1Opposite, h1Two);
  EXPECT_LT(maxOpposite, maxTwo);
}

TEST(SlotHeatingTest, DesignsWithoutAThrowGiveAStatus) {
  struct Case {
    int line;
    int mode;
    std::function<void(ProjectState&)> change;
    int status;
  } cases[] = {
      // No outlet data for two sides at 60°: the VE-15 and odd slot counts.
      {__LINE__, 5,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 2;
         s.SlotDiffuser_SlotCountIndex = 0;
       },
       kSlotNoData},
      {__LINE__, 5, [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = 2; }, kSlotNoData},
      {__LINE__, 5, [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = 0; }, kSlotNoData},
      {__LINE__, 6,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 2;
         s.SlotDiffuser_SlotCountIndex = 1;
       },
       kSlotNoData},
      // An allowed velocity of 0 or less would never end the walks.
      {__LINE__, 4, [](ProjectState& s) { s.Room_AllowedVelocity = 0; }, kSlotNoJet},
      {__LINE__, 5, [](ProjectState& s) { s.Room_AllowedVelocity = -0.2f; }, kSlotNoJet},
      {__LINE__, 6, [](ProjectState& s) { s.Room_AllowedVelocity = 0; }, kSlotNoJet},
      {__LINE__, 7, [](ProjectState& s) { s.Room_AllowedVelocity = -1; }, kSlotNoJet},
      // An allowed velocity so small, or warm air so barely warmer, that the jet would run for
      // kilometres.
      {__LINE__, 4,
       [](ProjectState& s) {
         s.Room_AllowedVelocity = 1e-9f;
         s.SlotDiffuser_FlowPerMetre = 200;
         s.Supply_TemperatureK = 293.00003f;  // the next float above 20 °C
       },
       kSlotNoJet},
      {__LINE__, 6, [](ProjectState& s) { s.Room_AllowedVelocity = 1e-9f; }, kSlotNoJet},
      // No buoyancy, no rest depth; a wall jet straight down has no trajectory.
      {__LINE__, 4, [](ProjectState& s) { s.Supply_TemperatureK = 293; }, kSlotNoJet},
      {__LINE__, 7, [](ProjectState& s) { s.SlotDiffuser_JetAngle = -90; }, kSlotNoJet},
  };
  const Operation operations[] = {Diffuser_HeatingVertical_h1, Diffuser_Heating2Sided_h1,
                                  Diffuser_HeatingInclined_h1, Diffuser_HeatingWallJet_h1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = TwoSidedDesign();
    s.SlotDiffuser_Mode = c.mode;
    c.change(s);
    float h1 = kUnwritten, h1max = kUnwritten;
    EXPECT_EQ(operations[c.mode - 4](s, h1, h1max), c.status);
    EXPECT_EQ(h1, kUnwritten);
    EXPECT_EQ(h1max, kUnwritten);
  }
}

}  // namespace
}  // namespace slot_heating_test
}  // namespace mur5::slot
