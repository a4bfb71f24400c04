// The jet model of the round slot diffusers: the outlet constants of each discharge, the cases
// of a cooling jet (wall, floor, free) with their velocities, the routines' refusals, and the
// heating throw.
#include "design/round_slot/round_slot_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "design/round_slot/round_slot_jet_march.h"
#include "design/round_slot/round_slot_outlet.h"
#include "design/round_slot/round_slot_status.h"

namespace mur5::round_slot {
namespace round_slot_velocity_test {
namespace {

// RTB-13/1 on a 0.4 m duct whose axis is 3.5 m up in a 10 × 6 × 4 m room at 22 °C, 2 m from
// the left wall, cooled with 16 °C air; occupied zone 1.8 m, allowed 0.2 m/s.
ProjectState Design(float flow = 40) {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Room_AllowedVelocity = 0.2f;
  s.DuctDiffuser_FlowPerMetre = flow;
  s.DuctDiffuser_Diameter = 0.4f;
  s.DuctDiffuser_MountHeight = 3.5f;
  s.DuctDiffuser_X1 = 2;
  s.DuctDiffuser_dl = 4;
  s.DuctDiffuser_nl = 1;
  return s;
}

TEST(RoundSlotOutlet, ConstantsBySizeAndDischarge) {
  // Hand values: b = log10(i + 2) · (…), the first step 0.025 · ⌈b / c / 0.15⌉.
  struct Case {
    int line;
    RoundSlotDischarge jet;
    int size;
    double b;
    double first;
  } cases[] = {
      {__LINE__, RoundSlotDischarge::OneSide, 0, 0.03 * std::log10(2.0), 0.025},
      {__LINE__, RoundSlotDischarge::OneSide, 13, 0.1275 * std::log10(15.0), 0.125},
      {__LINE__, RoundSlotDischarge::TwoSides, 1, 0.01875 * std::log10(3.0), 0.025},
      {__LINE__, RoundSlotDischarge::TwoSides, 13, 0.05205 * std::log10(15.0), 0.075},
      {__LINE__, RoundSlotDischarge::Opposite, 4, 0.02925 * std::log10(6.0), 0.025},
      {__LINE__, RoundSlotDischarge::Heating, 0, 0.015, 0.025},
      {__LINE__, RoundSlotDischarge::Heating, 13, 0.015 * std::pow(14.0, 1.3), 0.525},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(40);
    s.DuctDiffuser_SizeIndex = c.size;
    RoundSlotOutlet o;
    ASSERT_EQ(RoundSlotOutletOf(s, c.jet, o), kRoundSlotFound);
    EXPECT_NEAR(o.b, c.b, 1e-6);
    EXPECT_NEAR(o.v0, 40.0 / (c.size + 1) / 9.2, 1e-5);
    EXPECT_NEAR(RoundSlotJetFirstDistance(o), c.first, 1e-6);
    EXPECT_LT(o.Ar, 0);
  }
  // No constants: an even size blowing to two sides, a size or series outside the list.
  ProjectState s = Design();
  RoundSlotOutlet o;
  s.DuctDiffuser_SizeIndex = 2;
  EXPECT_EQ(RoundSlotOutletOf(s, RoundSlotDischarge::TwoSides, o), kRoundSlotNoData);
  s.DuctDiffuser_SizeIndex = 14;
  EXPECT_EQ(RoundSlotOutletOf(s, RoundSlotDischarge::OneSide, o), kRoundSlotNoData);
  s = Design();
  s.DuctDiffuser_Series = 1;
  EXPECT_EQ(RoundSlotOutletOf(s, RoundSlotDischarge::OneSide, o), kRoundSlotNoData);
}

// The wall formula worked by hand from the march's own steps: the last point before the wall
// at x ≤ X1 = 0.5 m with v ≥ 0.1 m/s, its half-width 0.7 · 0.2 · s · √(0.5 · ln(10 v)), and
// v(h) = vw · √(E / F) / √(1 + 0.22 · (w / A) · (F / E − 1)), F = zw + D − h.
TEST(RoundSlotVelocity, WallCaseFollowsTheWallJetDownFromTheLastPointBeforeTheWall) {
  ProjectState s = Design(40);
  s.DuctDiffuser_X1 = 0.5f;
  RoundSlotOutlet o;
  ASSERT_EQ(RoundSlotOutletOf(s, RoundSlotDischarge::OneSide, o), kRoundSlotFound);
  RoundSlotJetPoint p, last;
  p.x = RoundSlotJetFirstDistance(o);
  p.v = o.v0;
  while (p.x <= 0.5f) {
    RoundSlotJetStep(o, p);
    last = p;
    p.xp = p.x;
    p.yp = p.y;
    p.x = static_cast<float>(p.x + 0.01);
  }
  const double zw = 3.3 + last.y;
  const double theta = std::atan2(last.y - last.yp, last.x - last.xp);
  const double w = 0.7 * 0.2 * last.s * std::sqrt(0.5 * std::log(last.v / 0.1));
  const double A = (0.34 * w + 0.39 * w * std::sin(std::fabs(theta))) / 0.8;
  const double D = 0.76 * 0.8 * w * std::cos(theta);
  const double E = 0.8 * w * (1 + std::cos(theta));
  auto at = [&](double h) {
    const double F = zw + D - h;
    return last.v * std::sqrt(E / F) / std::sqrt(1 + 0.22 * (w / A) * (F / E - 1));
  };
  float vH1 = 9, vH2 = 9;
  ASSERT_EQ(Diffuser_CoolingOneLeft_vel(s, vH1, vH2), kRoundSlotFound);
  EXPECT_NEAR(vH1, at(1.8), 2e-4);
  EXPECT_NEAR(vH2, at(0), 2e-4);
  EXPECT_GT(vH1, vH2);

  // Mounted 2 m up, 2 cm above a zone of 1.78 m, the wall jet starts below the zone (zw + D
  // ≈ 1.75 m): vH1 is the velocity of the free jet's last point at or above the zone, where it
  // crosses the edge on its way to the wall.
  s.DuctDiffuser_MountHeight = 2;
  s.Room_OccupiedZoneHeight = 1.78f;
  float free = 0;
  p = RoundSlotJetPoint{};
  p.x = RoundSlotJetFirstDistance(o);
  p.v = o.v0;
  while (p.v >= 0.2f) {
    RoundSlotJetStep(o, p);
    if (1.8f + p.y >= 1.78f) free = p.v;
    p.xp = p.x;
    p.yp = p.y;
    p.x = static_cast<float>(p.x + 0.01);
  }
  ASSERT_EQ(Diffuser_CoolingOneLeft_vel(s, vH1, vH2), kRoundSlotFound);
  EXPECT_GT(free, 0);
  EXPECT_EQ(vH1, free);
  EXPECT_GT(vH2, 0);
}

// A jet that meets the wall just above zw + D: the wall formula √(E / F) grows without bound
// as F = zw + D − h nears 0, yet a wall jet only slows down along the wall. RTB-13/12 at
// 459.862 l/s·m (v0 = 4.165 m/s) 4.198 m from the left wall of a 5.042 m room, 0.755 m duct
// 2.346 m up, zone 1.234 m: the formula gives vH1 = 63.8 m/s.
TEST(RoundSlotVelocity, WallJetIsNoFasterThanWhereItMeetsTheWall) {
  ProjectState s = Design(459.862f);
  s.DuctDiffuser_SizeIndex = 11;
  s.Room_Temperature = 20.27f;
  s.Supply_TemperatureK = 285.16f;
  s.DuctDiffuser_X1 = 4.198f;
  s.Room_Length = 5.042f;
  s.DuctDiffuser_Diameter = 0.755f;
  s.DuctDiffuser_MountHeight = 2.346f;
  s.Room_OccupiedZoneHeight = 1.234f;
  s.Room_AllowedVelocity = 0.156f;
  RoundSlotOutlet o;
  ASSERT_EQ(RoundSlotOutletOf(s, RoundSlotDischarge::OneSide, o), kRoundSlotFound);
  float vH1 = 0, vH2 = 0;
  ASSERT_EQ(Diffuser_CoolingOneLeft_vel(s, vH1, vH2), kRoundSlotFound);
  EXPECT_GT(vH1, 0.1f);
  EXPECT_LE(vH1, o.v0);
  EXPECT_LE(vH2, vH1);
}

// Cases of one jet, from the same design with one input changed. Expected: the status and,
// where the case fixes it, a property of the velocities.
TEST(RoundSlotVelocity, CasesAndRefusals) {
  struct Case {
    int line;
    std::function<void(ProjectState&)> edit;
    int status;
    std::function<void(float, float)> check;
  } cases[] = {
      // 5 l/s·m: the jet dies within a few centimetres, far above the zone: both velocities
      // are its last one, below 0.1 m/s.
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_FlowPerMetre = 5; }, kRoundSlotFound,
       [](float h1, float h2) {
         EXPECT_EQ(h1, h2);
         EXPECT_GT(h1, 0.09f);
         EXPECT_LT(h1, 0.1f);
       }},
      // A wall 1 cm from the axis lies before the first step: no point to start the wall jet.
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_X1 = 0.01f; }, kRoundSlotNoWallPoint,
       [](float h1, float h2) { EXPECT_EQ(h1 + h2, 0); }},
      // An outlet slower than 0.1 m/s (0.5 l/s·m: 0.054 m/s).
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_FlowPerMetre = 0.5f; }, kRoundSlotNoJet,
       [](float h1, float h2) { EXPECT_EQ(h1 + h2, 0); }},
      // An allowed velocity of 0 or less would never end the march down to it.
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = 0; }, kRoundSlotNoJet,
       [](float h1, float h2) { EXPECT_EQ(h1 + h2, 0); }},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedVelocity = -0.2f; }, kRoundSlotNoJet, nullptr},
      // An absurd flow: the march gives up instead of running for ever.
      {__LINE__, [](ProjectState& s) { s.DuctDiffuser_FlowPerMetre = 1e9f; }, kRoundSlotNoJet,
       nullptr},
      // Allowed 0.01 m/s: slower than 0.1 m/s the jet goes on past the wall at 6 m, so it
      // neither reaches the wall at 0.1 m/s nor dies in the room at 0.01 m/s.
      {__LINE__,
       [](ProjectState& s) {
         s.Room_AllowedVelocity = 0.01f;
         s.DuctDiffuser_X1 = 6;
         s.Room_Height = 40;
         s.DuctDiffuser_MountHeight = 39;
         s.Supply_TemperatureK = 294.9f;
         s.DuctDiffuser_FlowPerMetre = 10;
       },
       kRoundSlotNoCase, [](float h1, float h2) { EXPECT_EQ(h1 + h2, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design();
    c.edit(s);
    float h1 = 9, h2 = 9;
    EXPECT_EQ(Diffuser_CoolingOneLeft_vel(s, h1, h2), c.status);
    if (c.check) c.check(h1, h2);
  }
}

// Jets that slow to the allowed velocity before the wall 0.47 m away yet meet it faster than
// 0.1 m/s: their free path crosses the floor's height 1.4 to 2.4 m past the wall, outside the
// room. Read there, vH2 fell 5 to 7 times at 18 % more flow, where the jet keeps the allowed
// velocity to the wall and takes the wall case; read on the wall it follows the flow.
TEST(RoundSlotVelocity, AJetThatFadesBeforeTheWallIsReadOnTheWall) {
  struct Case {
    int line;
    float length, x1, height, zone, diameter, mount, flow;
    int size;
    float room, supply, allowed;
  } cases[] = {
      {__LINE__, 5.721f, 0.4653f, 6.226f, 1.2534f, 0.2143f, 3.963f, 19.944f, 2, 25.40f, 292.25f,
       0.3821f},
      {__LINE__, 6.912f, 0.4081f, 7.044f, 1.6936f, 0.6878f, 3.202f, 15.194f, 1, 22.17f, 286.42f,
       0.4396f},
      {__LINE__, 38.16f, 0.9235f, 6.381f, 1.3854f, 0.7812f, 5.644f, 18.571f, 0, 20.33f, 283.87f,
       0.4516f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design(c.flow);
    s.Room_Length = c.length;
    s.DuctDiffuser_X1 = c.x1;
    s.Room_Height = c.height;
    s.Room_OccupiedZoneHeight = c.zone;
    s.DuctDiffuser_Diameter = c.diameter;
    s.DuctDiffuser_MountHeight = c.mount;
    s.DuctDiffuser_SizeIndex = c.size;
    s.Room_Temperature = c.room;
    s.Supply_TemperatureK = c.supply;
    s.Room_AllowedVelocity = c.allowed;
    float h1 = 0, h2 = 0, more1 = 0, more2 = 0;
    ASSERT_EQ(Diffuser_CoolingOneLeft_vel(s, h1, h2), kRoundSlotFound);
    s.DuctDiffuser_FlowPerMetre = c.flow * 1.18f;
    ASSERT_EQ(Diffuser_CoolingOneLeft_vel(s, more1, more2), kRoundSlotFound);
    EXPECT_GT(h2, 0);
    EXPECT_LT(h2, 0.1f);
    EXPECT_LE(h2, 1.5f * more2);
  }
}

// RTB-13/13 2.0 m up, 0.1 m above a 1.9 m zone, 0.6 m from the right wall of a 2.1 m room: the
// march starts inside the zone, so no point of it lies above the edge, and vH1 was 0 beside a
// floor velocity of 0.19 m/s. It is the velocity the jet crosses the edge with, here its start.
TEST(RoundSlotVelocity, AJetThatStartsInsideTheZoneHasItsStartVelocityThere) {
  ProjectState s = Design(109);
  s.Room_Length = 2.1f;
  s.Room_Width = 16.3f;
  s.Room_Height = 2.4f;
  s.Room_OccupiedZoneHeight = 1.9f;
  s.Room_Temperature = 26;
  s.Supply_TemperatureK = 297;
  s.Room_AllowedVelocity = 0.15f;
  s.DuctDiffuser_SizeIndex = 12;
  s.DuctDiffuser_Mode = 1;
  s.DuctDiffuser_Diameter = 0.63f;
  s.DuctDiffuser_MountHeight = 2;
  s.DuctDiffuser_X1 = 0.6f;
  RoundSlotOutlet o;
  ASSERT_EQ(RoundSlotOutletOf(s, RoundSlotDischarge::OneSide, o), kRoundSlotFound);
  float h1 = 0, h2 = 0;
  ASSERT_EQ(Diffuser_CoolingOneRight_vel(s, h1, h2), kRoundSlotFound);
  EXPECT_GT(h2, 0.1f);
  EXPECT_GE(h1, h2);
  EXPECT_LE(h1, o.v0);
}

TEST(RoundSlotVelocity, RoutinesTakeTheRadiusFromTheDiameter) {
  // Whatever a drawing left as the radius, the jets start at the duct's underside.
  ProjectState s = Design();
  float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  s.DuctDiffuser_Radius = 0;
  ASSERT_EQ(Diffuser_CoolingOneLeft_vel(s, a1, a2), kRoundSlotFound);
  s.DuctDiffuser_Radius = 3;
  ASSERT_EQ(Diffuser_CoolingOneLeft_vel(s, b1, b2), kRoundSlotFound);
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
  // A larger duct at the same axis lowers the outlet and so changes the velocities.
  s.DuctDiffuser_Diameter = 0.8f;
  ASSERT_EQ(Diffuser_CoolingOneLeft_vel(s, b1, b2), kRoundSlotFound);
  EXPECT_NE(a1, b1);
}

TEST(RoundSlotVelocity, TwoJetRoutinesPairTheirJets) {
  ProjectState s = Design(40);
  s.DuctDiffuser_SizeIndex = 1;
  s.DuctDiffuser_X1 = 1;
  float l1, l2, r1, r2, i1, i2, o1, o2;
  // Mode 3: its second jet to the right wall at L − X1 = 9 m; the Int variant's at dl / 2
  // shares the first jet and, at the same distance, differs only by the narrower wall jet.
  ASSERT_EQ(Diffuser_CoolingAlternate_vel(s, l1, l2, r1, r2), kRoundSlotFound);
  s.DuctDiffuser_dl = 2;  // the middle 1 m from the duct, as the left wall
  ASSERT_EQ(Diffuser_CoolingAlternateInt_vel(s, o1, o2, i1, i2), kRoundSlotFound);
  EXPECT_EQ(l1, o1);
  EXPECT_EQ(l2, o2);
  EXPECT_NE(i1, o1);  // K = 0.5 between ducts against 0.7 at the wall
  // Mode 2 uses its own constants: with the right wall as near as the left one, both jets
  // are the same.
  s.Room_Length = 2;
  ASSERT_EQ(Diffuser_CoolingTwo_vel(s, l1, l2, r1, r2), kRoundSlotFound);
  EXPECT_EQ(l1, r1);
  EXPECT_EQ(l2, r2);
  EXPECT_NE(l1, o1);
  float v1, v2;
  ASSERT_EQ(Diffuser_CoolingOneRight_vel(s, v1, v2), kRoundSlotFound);
  ASSERT_EQ(Diffuser_CoolingTwoInt_vel(s, i1, i2, o1, o2), kRoundSlotFound);
  EXPECT_EQ(i1, l1);
  // Two sides with an even size index has no constants: every output 0.
  s.DuctDiffuser_SizeIndex = 2;
  l1 = l2 = r1 = r2 = 9;
  EXPECT_EQ(Diffuser_CoolingTwo_vel(s, l1, l2, r1, r2), kRoundSlotNoData);
  EXPECT_EQ(l1 + l2 + r1 + r2, 0);
}

// Jet by jet: ducts 4 cm apart leave the inner jet no point before the middle, while the
// left-wall jet is found as with any spacing; the legacy routine gives one status for both, the
// inner jet's.
TEST(RoundSlotVelocity, JetPairTellsEachJetsStatus) {
  ProjectState s = Design(40);
  s.DuctDiffuser_SizeIndex = 1;
  s.DuctDiffuser_X1 = 1;
  s.DuctDiffuser_nl = 2;
  s.DuctDiffuser_dl = 0.04f;
  for (bool opposite : {false, true}) {
    SCOPED_TRACE(opposite);
    float l1 = 0, l2 = 0, i1 = 9, i2 = 9;
    const JetPairStatus status = CoolingJetPair(s, opposite, true, l1, l2, i1, i2);
    EXPECT_EQ(status.first, kRoundSlotFound);
    EXPECT_EQ(status.second, kRoundSlotNoWallPoint);
    EXPECT_GT(l1, 0.1f);
    EXPECT_EQ(i1 + i2, 0);
    float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    EXPECT_EQ((opposite ? Diffuser_CoolingAlternateInt_vel : Diffuser_CoolingTwoInt_vel)(s, a1, a2,
                                                                                         b1, b2),
              kRoundSlotNoWallPoint);
    EXPECT_EQ(a1, l1);
    EXPECT_EQ(a2, l2);
  }
}

TEST(RoundSlotHeatingThrow, ThrowAndRestDepth) {
  // RTB-13/1, 20 l/s·m (v0 = 2.1739 m/s), 28 °C air into a 22 °C room: b = 0.015 m, Ar =
  // 6 · 9.79321 · 0.015 / 295 / 2.1739² = 6.3394e-4, h1max = b / Ar^0.66666 = 2.0326 m; the
  // throw is on the 0.025 m grid, from 0.1 m (b / 0.15) on.
  ProjectState s = Design(20);
  s.Supply_TemperatureK = 301;
  float h1 = 9, h1max = 9;
  ASSERT_EQ(Diffuser_HeatingVertical_h1(s, h1, h1max), kRoundSlotFound);
  const double ar = 6 * 9.79321 * 0.015 / 295 / std::pow(20 / 9.2, 2);
  EXPECT_NEAR(h1max, 0.015 / std::pow(ar, 0.66666), 1e-4);
  EXPECT_GT(h1, 0.1f);
  EXPECT_NEAR(std::remainder(h1, 0.025), 0, 1e-6);
  // The velocity at h1 is at least the allowed one, 0.025 m deeper it is not.
  const double m = 0.1;
  auto u = [&](double t) {
    return 20 / 9.2 * (std::sqrt(m / t) - std::sqrt(ar / 0.15 * (2.83 * std::sqrt(t / m) - 1)));
  };
  EXPECT_GE(u(h1), 0.2);
  EXPECT_LT(u(h1 + 0.025), 0.2);

  // An outlet slower than the allowed velocity throws nothing but still has its rest depth.
  s.Room_AllowedVelocity = 3;
  ASSERT_EQ(Diffuser_HeatingVertical_h1(s, h1, h1max), kRoundSlotFound);
  EXPECT_EQ(h1, 0);
  EXPECT_GT(h1max, 2);
  // Supply air at room temperature has no rest depth; no allowed velocity no throw.
  for (auto edit : {+[](ProjectState& p) { p.Supply_TemperatureK = 295; },
                    +[](ProjectState& p) { p.Room_AllowedVelocity = 0; },
                    +[](ProjectState& p) { p.DuctDiffuser_FlowPerMetre = 0; }}) {
    ProjectState t = Design(20);
    t.Supply_TemperatureK = 301;
    edit(t);
    h1 = h1max = 9;
    EXPECT_EQ(Diffuser_HeatingVertical_h1(t, h1, h1max), kRoundSlotNoJet);
    EXPECT_EQ(h1 + h1max, 0);
  }
}

}  // namespace
}  // namespace round_slot_velocity_test
}  // namespace mur5::round_slot
