// The cooling-jet velocities on the fixture tables of slot_test_fixture.h. Expected values are
// hand calculations of the formulas in slot_velocity.h (RO-13/1 at 20 l/s per metre: veff =
// 2.17391 m/s, b = 0.015 m; cooling by 6 K: Ar = −6.32210e-4; H1 = 1.2 m).
#include "design/slot/slot_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "design/slot/slot_decay.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_test_fixture.h"

namespace mur5::slot {
namespace slot_velocity_test {
namespace {

constexpr float kUnwritten = -1;

using SlotVelocityTest = SlotTablesTest;

void NoBuoyancy(ProjectState& s) { s.Supply_TemperatureK = s.Room_Temperature + 273.0f; }

TEST_F(SlotVelocityTest, MeetingJetsDecayByTheSeriesCurvesAndGainTheirBuoyancy) {
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    int status;
    double vH1;
  } cases[] = {
      // vm = 1.75 · veff · √(0.015 / 1) = 0.46594, between the 0.4 and 0.5 curves: u = 0.27323;
      // Δ = vm · √((2.83 · √(0.2 · 1.2 / 0.015) − 1) · |Ar · 0.9| / 0.2) with TQ(1 m) = 0.9:
      // 0.0595068 · √1.8 (0.0595068 at TQ = 0.5).
      {__LINE__, [](ProjectState&) {}, kSlotFound, 0.2732328 + 0.0595068 * std::sqrt(1.8)},
      // Two sides with two slots: veff / √2 / √2, vm = 0.23297, between 0.2 and 0.3 (no Δ).
      {__LINE__,
       [](ProjectState& s) {
         NoBuoyancy(s);
         s.SlotDiffuser_Mode = 1;
         s.SlotDiffuser_SlotCountIndex = 1;
       },
       kSlotFound, 0.140601},
      // Below the lowest level the lowest curve with its own amplitude (more than the slower
      // jet has); above the highest the curves tell nothing (the last one gave one velocity
      // for every flow): outside the product data, vm in place of vH1 (0.46594 at 20 l/s·m).
      // The VE-15 runs from 0.2 to 1.0 m/s, the others to 1.5 m/s.
      {__LINE__,
       [](ProjectState& s) {
         NoBuoyancy(s);
         s.SlotDiffuser_FlowPerMetre = 1;
       },
       kSlotFound, 0.1 * std::exp(-0.4264 * 1.2)},
      {__LINE__,
       [](ProjectState& s) {
         NoBuoyancy(s);
         s.SlotDiffuser_FlowPerMetre = 200;
       },
       kSlotMeetingOutside, 4.659355},
      {__LINE__,
       [](ProjectState& s) {
         NoBuoyancy(s);
         s.SlotDiffuser_Type = 2;
         s.SlotDiffuser_FlowPerMetre = 1;
       },
       kSlotFound, 0.2 * std::exp(-0.7051 * 1.2)},
      // A drop too short for the buoyant root (2.83 · √(0.2 · 0.005 / 0.015) < 1): no Δ, a
      // number all the same.
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 2.995f; }, kSlotFound, 0.464900},
      // No spacing, no meeting point.
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_dl = 0; }, kSlotNoJet, kUnwritten},
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_dl = -1; }, kSlotNoJet, kUnwritten},
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_FlowPerMetre = 0; }, kSlotNoJet, kUnwritten},
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = 4; }, kSlotNoData,
       kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = SlotDesign();
    c.change(s);
    float vH1 = kUnwritten;
    auto status = Diffuser_Cooling_vH1(s, vH1);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(vH1, c.vH1, 2e-6);
  }
}

// The curtains of mode 2: six unequal levels per series, linear between two neighbours.
TEST(SlotDecayTest, OppositeSidesCurtainCurves) {
  struct Case {
    int line;
    int type;
    float vm;
    double depth;
    double u;
  } cases[] = {
      {__LINE__, 0, 0.3f, 1, 0.203783},
      {__LINE__, 1, 0.1f, 2, 0.19 * std::exp(-0.6466 * 2)},
      {__LINE__, 1, 0.6f, 2, 0.52 * std::exp(-0.4141 * 2)},
      {__LINE__, 2, 0.46f, 1, 0.45 * std::exp(-0.5023)},
      {__LINE__, 2, 0.41f, 1, 0.5 * (0.37 * std::exp(-0.5009) + 0.45 * std::exp(-0.5023))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(CurtainVelocity(OppositeDecayFamily(c.type), c.vm, c.depth), c.u, 2e-6);
  }
}

TEST_F(SlotVelocityTest, OppositeSidesMeetAtHalfTheVelocityConstant) {
  ProjectState s = SlotDesign();
  NoBuoyancy(s);
  s.SlotDiffuser_Mode = 2;
  s.SlotDiffuser_FlowPerMetre = 40;  // vm = 0.875 · 4.34783 · √0.015 = 0.46594: 0.42 … 0.48
  float vH1 = kUnwritten;
  ASSERT_EQ(Diffuser_Coolalt3_vH1(s, vH1).value(), kSlotFound);
  EXPECT_NEAR(vH1, CurtainVelocity(OppositeDecayFamily(0), 0.465936f, 1.2), 2e-6);
}

// vL after L = 3 m with a drop of 1.2 m: vp = 1.75 · veff · √(0.015 / 3) = 0.269008 and Δ at the
// run 1.8 m with TQ(1.8) = 0.86: 0.058169.
TEST_F(SlotVelocityTest, PathVelocityAndBuoyancyOfTheRunAlongTheCeiling) {
  ProjectState s = SlotDesign();
  float vL = kUnwritten;
  ASSERT_EQ(Diffuser_Cooling_vL(s, vL, 3, 1.2f).value(), kSlotFound);
  EXPECT_NEAR(vL, 0.327177, 2e-6);

  // Without buoyancy the modes differ in the constant only: two sides veff / √2, opposite
  // sides half of one side; the unequal sides 0.66666 and 0.33333 of one side.
  NoBuoyancy(s);
  float one = 0, two = 0, opposite = 0, left = 0, right = 0;
  ASSERT_EQ(Diffuser_Cooling_vL(s, one, 3, 1.2f).value(), kSlotFound);
  EXPECT_NEAR(one, 0.269008, 2e-6);
  s.SlotDiffuser_Mode = 1;
  ASSERT_EQ(Diffuser_Cooling_vL(s, two, 3, 1.2f).value(), kSlotFound);
  EXPECT_NEAR(two, one / std::sqrt(2.0), 1e-6);
  s.SlotDiffuser_Mode = 2;
  ASSERT_EQ(Diffuser_Coolalt_vL(s, opposite, 3, 1.2f).value(), kSlotFound);
  EXPECT_NEAR(opposite, one / 2, 1e-6);
  s.SlotDiffuser_Mode = 8;
  ASSERT_EQ(Diffuser_CoolLeft_vL(s, left, 3, 1.2f).value(), kSlotFound);
  ASSERT_EQ(Diffuser_CoolRight_vL(s, right, 3, 1.2f).value(), kSlotFound);
  EXPECT_NEAR(left, 0.66666 * one, 1e-6);
  EXPECT_NEAR(right, 0.33333 * one, 1e-6);
}

TEST_F(SlotVelocityTest, UnequalSidesShareTheBuoyancyToo) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = 8;
  float left = 0, right = 0;
  ASSERT_EQ(Diffuser_CoolLeft_vL(s, left, 3, 1.2f).value(), kSlotFound);
  ASSERT_EQ(Diffuser_CoolRight_vL(s, right, 3, 1.2f).value(), kSlotFound);
  // Ar keeps the whole veff, so both terms scale with the share.
  EXPECT_NEAR(left / right, 0.66666 / 0.33333, 1e-5);
}

TEST_F(SlotVelocityTest, PathsThatFormNoJetGiveAStatus) {
  using Call = std::function<platform::Result<int>(ProjectState&, float&)>;
  struct Case {
    int line;
    int type, mode;
    Call call;
    int status;
  } cases[] = {
      {__LINE__, 0, 0,
       [](ProjectState& s, float& v) { return Diffuser_Cooling_vL(s, v, 1.2f, 1.2f); }, kSlotNoJet},
      {__LINE__, 0, 2, [](ProjectState& s, float& v) { return Diffuser_Coolalt_vL(s, v, 1, 2); },
       kSlotNoJet},
      {__LINE__, 0, 0, [](ProjectState& s, float& v) { return Diffuser_Cooling_vL(s, v, 2, -1); },
       kSlotNoJet},
      {__LINE__, 0, 3,
       [](ProjectState& s, float& v) {
         float dt = 0, b = 0;
         return Diffuser_Wall_vL(s, v, dt, b, 1, 1);
       },
       kSlotNoJet},
      // The VE-15 has no data for the unequal sides.
      {__LINE__, 2, 8,
       [](ProjectState& s, float& v) { return Diffuser_CoolLeft_vL(s, v, 3, 1.2f); }, kSlotNoData},
      {__LINE__, 2, 8,
       [](ProjectState& s, float& v) { return Diffuser_CoolRight_vL(s, v, 3, 1.2f); }, kSlotNoData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = SlotDesign();
    s.SlotDiffuser_Type = c.type;
    s.SlotDiffuser_Mode = c.mode;
    float v = kUnwritten;
    auto status = c.call(s, v);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(v, kUnwritten);
  }
}

// The attached wall jet of two RO-13 slots: Vol / 2 through one slot width, b = 0.015 m;
// vp = 3.5 · 1.08696 · √(0.015 / 3) and Δ at the run 1.8 m with TQ = 0.66 (WF13-2_6).
TEST_F(SlotVelocityTest, AttachedWallJet) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = 3;
  s.SlotDiffuser_SlotCountIndex = 1;
  float vL = kUnwritten, dtL = kUnwritten, b = kUnwritten;
  ASSERT_EQ(Diffuser_Wall_vL(s, vL, dtL, b, 3, 1.2f).value(), kSlotFound);
  EXPECT_FLOAT_EQ(b, 0.015f);
  EXPECT_NEAR(vL, 0.370925, 2e-6);
  EXPECT_NEAR(dtL, -1.161895, 2e-6);
}

// The free wall jet of two RO-13 slots: veff = 1.08696 m/s, b = √2 · 0.015 m; the first step at
// 0.05 m; mounted 1 m above the occupied zone.
TEST_F(SlotVelocityTest, FreeWallJetWalksToTheOccupiedZoneOrPastTheRoom) {
  struct Case {
    int line;
    float angle, mountHeight, roomLength;
    bool buoyancy;
    int status;
    double vH1, dtL, L;
  } cases[] = {
      // Level and without buoyancy the axis stays at the outlet's height: the walk ends at the
      // first step past the room, 4.05 m, and reports it.
      {__LINE__, 0, 2.8f, 4, false, kSlotPassedRoom, 0.175903, 0, 4.05},
      // 30° down: the last point within 1 m is x = 1.70 m, the path 1.70 / cos 30°.
      {__LINE__, -30, 2.8f, 10, false, kSlotFound, 0.252663, 0, 1.962991},
      // Mounted below the occupied zone: nothing written, 0.
      {__LINE__, 0, 1.5f, 10, true, kSlotFound, kUnwritten, kUnwritten, kUnwritten},
      {__LINE__, 90, 2.8f, 10, true, kSlotNoJet, kUnwritten, kUnwritten, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = SlotDesign();
    if (!c.buoyancy) NoBuoyancy(s);
    s.SlotDiffuser_Mode = 3;
    s.SlotDiffuser_SlotCountIndex = 1;
    s.SlotDiffuser_JetAngle = c.angle;
    s.SlotDiffuser_MountHeight = c.mountHeight;
    s.Room_Length = c.roomLength;
    float vH1 = kUnwritten, dtL = kUnwritten, L = kUnwritten, b = kUnwritten;
    EXPECT_EQ(Diffuser_Wall_vH1(s, vH1, dtL, L, b), c.status);
    EXPECT_FLOAT_EQ(b, static_cast<float>(std::sqrt(2.0) * 0.015f));
    EXPECT_NEAR(vH1, c.vH1, 2e-5);
    EXPECT_NEAR(dtL, c.dtL, 1e-6);
    EXPECT_NEAR(L, c.L, 5e-5);
  }
}

// Mounted 0.1 m above the occupied zone, a four-slot ZU-14 (b = 0.052 m, core b / 0.2 =
// 0.26 m) blowing 40° down reaches the zone at its first point, x = 0.1 m, 0.13 m along the
// jet: inside the core, where the laws give 1.41 · veff and 1.22 · dtz. The outlet's own
// values are the most a jet can have; the attached jet is held the same way.
TEST_F(SlotVelocityTest, WallJetInItsCoreKeepsTheOutletValues) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = 3;
  s.SlotDiffuser_Type = 1;
  s.SlotDiffuser_SlotCountIndex = 3;
  s.SlotDiffuser_JetAngle = -40;
  s.SlotDiffuser_MountHeight = 1.9f;
  const float veff = static_cast<float>(20 * 0.25 * 0.001 * 73.52941176470588);
  float vH1 = kUnwritten, dtL = kUnwritten, L = kUnwritten, b = kUnwritten;
  ASSERT_EQ(Diffuser_Wall_vH1(s, vH1, dtL, L, b), kSlotFound);
  EXPECT_NEAR(L, 0.1 / std::cos(40 * std::numbers::pi / 180), 5e-3);  // bent a little
  EXPECT_FLOAT_EQ(vH1, veff);
  EXPECT_FLOAT_EQ(dtL, -6);
  EXPECT_EQ(SlotWallTemperatureRatio(0.052f, L, false), 1);

  // One RO-13 slot attached to the ceiling (b = 0.015 m, veff = 2.174 m/s), 0.11 m along the
  // jet: 3.5 · √(b / L) = 1.29 and √(3 · b · 0.5 / 0.2 / L) = 1.01.
  s.SlotDiffuser_Type = 0;
  s.SlotDiffuser_SlotCountIndex = 0;
  float vL = kUnwritten;
  ASSERT_EQ(Diffuser_Wall_vL(s, vL, dtL, b, 0.11f, 0.1f).value(), kSlotFound);
  EXPECT_FLOAT_EQ(vL, static_cast<float>(20 * 0.001 * 108.69565217391305));
  EXPECT_FLOAT_EQ(dtL, -6);
}

TEST_F(SlotVelocityTest, ColdFreeWallJetSinksIntoTheOccupiedZone) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_Mode = 3;
  s.SlotDiffuser_MountHeight = 2.8f;
  float vH1 = kUnwritten, dtL = kUnwritten, L = kUnwritten, b = kUnwritten;
  ASSERT_EQ(Diffuser_Wall_vH1(s, vH1, dtL, L, b), kSlotFound);
  // Level but cold, the axis falls below 1 m before the room ends; dtL = −6 · √(0.5625 b / L).
  EXPECT_GT(L, 1);
  EXPECT_LT(L, 10);
  EXPECT_NEAR(dtL, -6 * std::sqrt(3 * 0.015 * 0.25 / 0.2 / L), 1e-5);
  EXPECT_NEAR(vH1, 2.173913 * std::sqrt(0.015 / 0.2 / L), 1e-5);
}

}  // namespace
}  // namespace slot_velocity_test
}  // namespace mur5::slot
