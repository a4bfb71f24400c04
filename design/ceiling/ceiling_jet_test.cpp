// The ceiling jet model, worked out by hand for a RA-5 300 to the wall (A0 0.0108 m², r0
// 0.127 m, b0 0.024 m) at 60 l/s, room 22 °C, supply 289 K: v_out = 5.5556 m/s,
// Ar = −6 · 9.79321 · 0.024 / 295 / 5.5556² = −1.54885e-4.
#include "design/ceiling/ceiling_jet.h"

#include <gtest/gtest.h>

#include "design/ceiling/ceiling_status.h"

namespace mur5::ceiling {
namespace ceiling_jet_test {
namespace {

ProjectState Ra5At60() {
  ProjectState s;
  s.Diffuser_SizeIndex = 0;
  s.Diffuser_FlowPerDiffuser = 60;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  return s;
}

TEST(CeilingJetTest, OutletVelocityArchimedesNumberAndDecay) {
  CeilingJet jet;
  ASSERT_EQ(MakeCeilingJet(Ra5At60(), CeilingSeries::RA5, JetUse::ToWall, jet), kCeilingValueFound);
  EXPECT_NEAR(jet.vOut, 5.555556, 1e-6);
  EXPECT_NEAR(jet.ar, -1.5488543e-4, 1e-11);

  struct Case {
    int line;
    double x;
    int status;
    double vx;
  } cases[] = {
      {__LINE__, 1.5, kCeilingValueFound, 0.4176752},
      {__LINE__, 0.128, kCeilingValueFound, 52.980322},  // just outside the origin radius
      {__LINE__, 0.127, kCeilingNoJet, 0},               // at it: a division by zero
      {__LINE__, 0.1, kCeilingNoJet, 0},                 // inside it: a negative root
      {__LINE__, 0, kCeilingNoJet, 0},
      {__LINE__, -1, kCeilingNoJet, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    double vx = -1;
    EXPECT_EQ(JetVelocity(jet, c.x, vx), c.status);
    if (c.status == kCeilingValueFound) {
      EXPECT_NEAR(vx, c.vx, 1e-6);
    } else {
      EXPECT_EQ(vx, -1);
    }
  }
}

// The buoyant term needs 2.83 · sqrt(y · K / Lr) ≥ 1: y ≥ 0.08919 m with the RA-5's wall jet
// (K 0.35, Lr 0.25 m).
TEST(CeilingJetTest, TheBuoyantTermHasNoValueAboveItsShallowestDepth) {
  CeilingJet jet;
  ASSERT_EQ(MakeCeilingJet(Ra5At60(), CeilingSeries::RA5, JetUse::ToWall, jet), kCeilingValueFound);
  struct Case {
    int line;
    double depth;
    int status;
    double dv;
  } cases[] = {
      // 0.5 · sqrt((2.83 · sqrt(1.2 · 1.4) − 1) · |Ar · 0.2| / 0.35)
      {__LINE__, 1.2, kCeilingValueFound, 0.00768347},
      {__LINE__, 0.0892, kCeilingValueFound, 0.0000409300},
      {__LINE__, 0.0891, kCeilingNoJet, 0},
      {__LINE__, 0, kCeilingNoJet, 0},
      {__LINE__, -0.5, kCeilingNoJet, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    double dv = -1;
    EXPECT_EQ(BuoyantIncrease(jet, c.depth, 0.2, 0.5, dv), c.status);
    if (c.status == kCeilingValueFound) {
      EXPECT_NEAR(dv, c.dv, 1e-7);
    } else {
      EXPECT_EQ(dv, -1);
    }
  }
}

TEST(CeilingJetTest, NoJetWithoutFlowOrRoomTemperature) {
  struct Case {
    int line;
    CeilingSeries series;
    int size;
    float flow;
    float room;
    int status;
  } cases[] = {
      {__LINE__, CeilingSeries::RA5, 0, 0, 22, kCeilingNoJet},
      {__LINE__, CeilingSeries::DA1, 7, -5, 22, kCeilingNoJet},
      {__LINE__, CeilingSeries::RE1, 3, 100, -273, kCeilingNoJet},
      {__LINE__, CeilingSeries::RA5, 5, 60, 22, kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::RE1, 8, 60, 22, kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::DA1, -1, 60, 22, kCeilingUnknownProduct},
      {__LINE__, CeilingSeries::DA1, 7, 60, 22, kCeilingValueFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Ra5At60();
    s.Diffuser_SizeIndex = c.size;
    s.Diffuser_FlowPerDiffuser = c.flow;
    s.Room_Temperature = c.room;
    CeilingJet jet;
    jet.vOut = -1;
    EXPECT_EQ(MakeCeilingJet(s, c.series, JetUse::BetweenDiffusers, jet), c.status);
    if (c.status != kCeilingValueFound) {
      EXPECT_EQ(jet.vOut, -1);
    }
  }
}

}  // namespace
}  // namespace ceiling_jet_test
}  // namespace mur5::ceiling
