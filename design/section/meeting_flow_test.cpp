// The meeting flow of two opposite jets.
#include "design/section/meeting_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace mur5::section {
namespace meeting_flow_test {
namespace {

TEST(MeetingFlow, FallVelocityFromTheCurvesOfTheMeetingVelocity) {
  struct Case {
    int line;
    float vM, K;
    double uF;
  } cases[] = {
      {__LINE__, 0.1f, 1, 0.2 * std::exp(-1.0)},  // below 0.2: the 0.2 curve, above vM
      {__LINE__, 0.3f, 0.5f, 0.3 * std::exp(-0.5)},
      // Halfway between the 0.5 and the 0.6 curve.
      {__LINE__, 0.55f, 1,
       0.5 * (0.45224 * std::exp(-1 / 0.92653) + 0.04763 + 0.55145 * std::exp(-1 / 1.0223) +
              0.04816)},
      {__LINE__, 3, 2, (3 - 0.10896) * std::exp(-2 / 1.67953) + 0.10672},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(FallVelocity(c.vM, c.K), c.uF, 2e-6);
  }
  EXPECT_EQ(FallHalfWidth(0.1f, 2, 1, 0.2f, kSpread), 0);
  EXPECT_NEAR(FallHalfWidth(0.4f, 2, 1, 0.2f, kSpread), 0.29 * 3 * std::sqrt(0.5 * std::log(2.0)),
              1e-6);
}

// At depth 0 each curve gives about its own velocity; a meeting velocity below the first curve
// takes that curve unscaled, and one on a breakpoint that breakpoint's curve. The duct nozzles'
// descent velocity Jet_DescentVelocity(U, P) is FallVelocity(P, U).
TEST(MeetingFlow, TheCurvesAtTheMeetingHeight) {
  struct Case {
    int line;
    float vM;
    double uF;
  } cases[] = {
      {__LINE__, 0.5f, 0.49987},         {__LINE__, 1.0f, 0.99913},
      {__LINE__, 2.5f, 2.49776},         {__LINE__, 0.15f, 0.2},
      {__LINE__, 1.2f, 1.1157 + 0.0831}, {__LINE__, 0.6f, 0.55145 + 0.04816},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(FallVelocity(c.vM, 0), c.uF, 1e-5);
  }
}

// The buoyancy of a cold pair as the wall nozzles write it, ln(2z · 2K / d) and
// |Ar · (3 d · 0.25 / K / sM)|, and as the duct nozzles do, ln(4 m U / d) and
// |Ar · 0.75 d / (m sM)|: the same 32-bit terms. None at or above the meeting height, none for
// depths up to d / (4 K e), none without a temperature difference.
TEST(MeetingFlow, TheBuoyancyOfAColdPair) {
  std::mt19937 rng(3);
  auto uniform = [&](double a, double b) {
    return static_cast<float>(std::uniform_real_distribution<double>(a, b)(rng));
  };
  int terms = 0;
  for (int i = 0; i < 20000; ++i) {
    const float K = i % 2 ? 0.15f : 0.14f, d = uniform(0.05, 0.4), Ar = uniform(-0.05, 0);
    const float sM = uniform(0.5, 20), z = uniform(-1, 6);
    SCOPED_TRACE(i);
    const float term = DownflowBuoyancy(z, K, d, Ar, sM);
    if (!(z > 0)) {
      ASSERT_EQ(term, 0);
      continue;
    }
    const double wall = std::log(2.0 * z * (2.0 * K) / d), duct = std::log(4.0 * K * z / d);
    ASSERT_EQ(wall, duct);
    if (!(wall > -1)) {
      ASSERT_EQ(term, 0);
      continue;
    }
    ++terms;
    const double kWall = 3.0 * d * 0.25 / K / sM, kDuct = 0.75 * d / (static_cast<double>(K) * sM);
    ASSERT_EQ(term,
              static_cast<float>(3 * std::sqrt((wall + 1) * std::fabs(Ar * kWall) / (2.0 * K))));
    ASSERT_EQ(term,
              static_cast<float>(3 * std::sqrt((duct + 1) * std::fabs(Ar * kDuct) / (2.0 * K))));
  }
  EXPECT_GT(terms, 10000);
  const float edge = static_cast<float>(0.05 / (4 * 0.15 * std::exp(1.0)));
  EXPECT_EQ(DownflowBuoyancy(edge * 0.999f, 0.15f, 0.05f, -0.02f, 3), 0);
  EXPECT_GT(DownflowBuoyancy(edge * 1.01f, 0.15f, 0.05f, -0.02f, 3), 0);
  EXPECT_EQ(DownflowBuoyancy(1, 0.15f, 0.05f, 0, 3), 0);
}

// The falling stream's half-width with a nozzle's spread, written √(0.5 ln(u / va)) · K ·
// (z + sM) and √(0.5 ln(V / va)) · (U + sM) · m: the same 32-bit values.
TEST(MeetingFlow, TheFallHalfWidthOfNozzleJets) {
  std::mt19937 rng(4);
  auto uniform = [&](double a, double b) {
    return static_cast<float>(std::uniform_real_distribution<double>(a, b)(rng));
  };
  for (int i = 0; i < 20000; ++i) {
    const float K = i % 2 ? 0.15f : 0.14f, va = uniform(0.1, 0.5), u = uniform(0.1, 3);
    const float sM = uniform(0.5, 20), z = uniform(-0.5, 6);
    SCOPED_TRACE(i);
    const float q = FallHalfWidth(u, sM, z, va, K);
    if (!(u >= va)) {
      ASSERT_EQ(q, 0);
      continue;
    }
    const double root = std::sqrt(0.5 * std::log(static_cast<double>(u) / va));
    ASSERT_EQ(q, static_cast<float>(root * K * (static_cast<double>(z) + sM)));
    ASSERT_EQ(q, static_cast<float>(root * (static_cast<double>(z) + sM) * K));
  }
}

// The meeting values of a level isothermal nozzle jet (v · s = veff · d / K, s = x): the last
// step at or before the middle, in room coordinates when the outlet sits on a duct; a jet that
// slows below 0.1 m/s first meets with its last step of at least 0.1 m/s.
TEST(MeetingFlow, TheJetsMeetAtTheirLastStepBeforeTheMiddle) {
  JetOutlet o{0.05f, 0.05f, 0.00196f, 0, 20, 22, 295};
  o.reach = RoomReach(8, 3);
  const JetQuantities q = ComputeJetQuantities(o);  // veff = 10.2 m/s
  const DecayLaw law = NozzleDecay(0.05f, 0.15f, q.veff);
  struct Case {
    int line;
    float outletX;
    double middle, x;  // the meeting point's distance from the outlet
  } cases[] = {
      {__LINE__, 0, 3, 3},
      {__LINE__, 1, 3, 2},
      {__LINE__, 0, 100, law.velocityScale / 0.1},  // v falls to 0.1 m/s at 34 m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    o.x = c.outletX;
    const MeetingValues m = MeetJets(JetMarch(o, q, law), c.middle, 2.5f);
    EXPECT_NEAR(m.sM, c.x, 0.011);
    EXPECT_NEAR(m.vM, law.velocityScale / m.sM, 1e-5);
    EXPECT_GE(m.vM, 0.1f);
    EXPECT_FLOAT_EQ(m.hM, 2.5f);
  }
}

}  // namespace
}  // namespace meeting_flow_test
}  // namespace mur5::section
