// The jet march by hand: a grille 0.5 × 0.2 m of effective area 0.05 m² with 100 l/s gives
// veff = 2 m/s; at 22 °C room air and a supply 8 K colder, Ar = √0.05 · (−8) · 9.79321 / 295 /
// 4 = −0.014846.
#include "design/section/jet_march.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "platform/testing/extreme_values.h"

namespace mur5::section {
namespace jet_march_test {
namespace {

JetOutlet Outlet(float angle, float dT) {
  JetOutlet o{0.5f, 0.2f, 0.05f, angle, 100, 22, 295 + dT};
  o.reach = RoomReach(6, 3);
  return o;
}

JetMarch GrilleMarch(const JetOutlet& o) {
  const JetQuantities q = ComputeJetQuantities(o);
  return JetMarch(o, q, GrilleDecay(o, q.veff));
}

TEST(JetMarch, CommonJetQuantities) {
  const JetQuantities q = ComputeJetQuantities(Outlet(0, -8));
  EXPECT_FLOAT_EQ(q.veff, 2);
  EXPECT_FLOAT_EQ(q.Tr, 295);
  EXPECT_NEAR(q.Ar, std::sqrt(0.05) * -8 * 9.79321 / 295 / 4, 1e-8);
}

TEST(JetMarch, StartsAtTheGrilleHeightOverTheSpreadRoundedUpTo5cm) {
  struct Case {
    int line;
    float height, x0;
  } cases[] = {
      {__LINE__, 0.1f, 0.15f},  // 0.1 / 0.29 / 0.15 = 2.3 → 3 · 0.05
      {__LINE__, 0.3f, 0.35f},  // 6.9 → 7
      {__LINE__, 0.2f, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    JetOutlet o = Outlet(0, 0);
    o.height = c.height;
    EXPECT_FLOAT_EQ(GrilleDecay(o, 2).startDistance, c.x0);
  }
}

// Isothermal and level: the axis stays at the grille, the path is the distance and the
// velocity falls as 1/s: v · s = √(B / Hg) · veff · Hg / m, but never above veff: the first
// points, inside the jet's core (s < 0.436 m), keep the outlet's velocity.
TEST(JetMarch, AnIsothermalLevelJetRunsStraightAndSlowsAsOneOverS) {
  const JetOutlet o = Outlet(0, 0);
  JetMarch m = GrilleMarch(o);
  const double vs = std::sqrt(2.5) * 2 * 0.2 / 0.29;
  int core = 0;
  for (int i = 0; i < 300; ++i) {
    m.Step();
    ASSERT_EQ(m.Y(), 0);
    EXPECT_NEAR(m.Path(), m.X(), 1e-4);
    if (m.Path() * 2 < vs) {
      EXPECT_FLOAT_EQ(m.Velocity(), 2);
      ++core;
    } else {
      EXPECT_NEAR(m.Velocity() * m.Path(), vs, 1e-5);
    }
    m.Advance();
  }
  EXPECT_GT(core, 0);
  // The envelope at 0.1 m/s: r = m s √(0.5 ln(10 v)), symmetric about the level axis.
  m.Step();
  const Envelope e = m.EdgesAt(0.1);
  EXPECT_NEAR(e.r, 0.29 * m.Path() * std::sqrt(0.5 * std::log(10.0 * m.Velocity())), 1e-6);
  EXPECT_FLOAT_EQ(e.theta, 0);
  EXPECT_FLOAT_EQ(e.yUpper, e.r);
  EXPECT_FLOAT_EQ(e.yLower, -e.r);
  EXPECT_FLOAT_EQ(e.xUpper, m.X());
}

// A cold jet bends down by its cubic term; a factor of 0 damps it to the straight line.
TEST(JetMarch, TheCubicTermBendsAColdJetDown) {
  const JetOutlet o = Outlet(10, -8);
  const JetQuantities q = ComputeJetQuantities(o);
  const JetMarch plain(o, q, GrilleDecay(o, q.veff));
  const JetMarch damped(o, q, GrilleDecay(o, q.veff), Trajectory{0, q.Ar});
  const double x = 4;
  const double expected = x * std::tan(10 * 3.141593 / 180) +
                          0.04056 * q.Ar * std::sqrt(0.05) *
                              std::pow(x / (std::sqrt(0.05) * std::cos(10 * 3.141593 / 180)), 3);
  EXPECT_NEAR(plain.AxisAt(4), expected, 1e-5);
  EXPECT_NEAR(damped.AxisAt(4), x * std::tan(10 * 3.141593 / 180), 1e-6);
  EXPECT_LT(plain.AxisAt(4), damped.AxisAt(4));
}

// The passes that leave out a point's envelope rely on this: each edge coordinate lies between
// the axis coordinate less and plus the half-width (or a bound of it), the sum rounded as the
// edges are. Nozzle jets blown up, level and down, cold and warm, at the limits the rooms use.
TEST(JetMarch, EdgesLieWithinTheAxisPointPlusOrMinusTheHalfWidth) {
  const auto within = [](float edge, float axis, double r) {
    return edge >= static_cast<float>(axis - r) && edge <= static_cast<float>(axis + r);
  };
  for (float angle : {-30.0f, 0.0f, 45.0f}) {
    for (float dT : {-15.0f, 15.0f}) {
      JetOutlet o{0.4f, 0.4f, 0.126f, angle, 820, 22, 295 + dT};
      o.reach = RoomReach(100, 10);
      o.constants = kNozzleJetConstants;
      const JetQuantities q = ComputeJetQuantities(o);
      JetMarch m(o, q, NozzleDecay(0.4f, 0.14f, q.veff));
      for (int n = 0; n < 6000 && !m.Ended(); ++n) {
        m.Step();
        for (double limit : {0.1, 0.2, 0.37}) {
          if (!(m.Velocity() >= limit)) continue;
          const Envelope e = m.EdgesAt(limit);
          for (double r : {static_cast<double>(e.r), m.HalfWidthBound(limit)}) {
            ASSERT_TRUE(within(e.xLower, m.X(), r) && within(e.xUpper, m.X(), r) &&
                        within(e.yLower, m.Y(), r) && within(e.yUpper, m.Y(), r))
                << angle << " " << dT << " " << m.X() << " " << limit;
          }
        }
        m.Advance();
      }
    }
  }
}

// Going back from a point: the chord comes off the path, and the lower formula gives the
// upper edge.
TEST(JetMarch, BackwardStepsShortenThePath) {
  const JetOutlet o = Outlet(0, 0);
  JetMarch m = GrilleMarch(o);
  for (int i = 0; i < 100; ++i) {
    m.Step();
    m.Advance();
  }
  m.Step();
  const float s = m.Path();
  m.StartBack();
  m.Back();
  EXPECT_NEAR(m.Path(), s - 0.01, 1e-5);
  const Envelope e = m.EdgesAt(0.1);
  EXPECT_FLOAT_EQ(e.yLower, e.r);  // θ = π: the lower formula lies above the axis
}

// A march ends where its distance leaves the outlet's reach: a flow no grille can blow keeps the
// jet faster than 0.1 m/s for kilometres, yet a pass "while v ≥ 0.1" evaluates the first step
// beyond the reach and no further one.
TEST(JetMarch, AMarchEndsBeyondItsReach) {
  JetOutlet o = Outlet(0, -8);
  o.flow = 3000000;
  JetMarch m = GrilleMarch(o);
  int steps = 0;
  float last = 0;
  while (m.Velocity() >= 0.1) {
    m.Step();
    EXPECT_FALSE(m.Ended());
    last = m.X();
    ++steps;
    m.Advance();
  }
  EXPECT_TRUE(m.Ended());
  EXPECT_GT(last, o.reach);
  EXPECT_LE(last, o.reach + 0.011);
  EXPECT_FLOAT_EQ(o.reach, 900);  // a hundred rooms of 6 + 3 m
  EXPECT_LT(steps, 90000);        // 0.01 m steps (a 32-bit sum, a little longer each far out)
}

// A reach past 2^18 m (a room of some 2.6 km) is never passed: there a 0.01 m step no longer
// moves the 32-bit distance. The march ends where it stands still instead of running for ever.
TEST(JetMarch, AMarchEndsWhereItsStepStandsStill) {
  JetOutlet o = Outlet(0, -8);
  o.flow = 1e12f;
  o.reach = RoomReach(2600, 30);
  ASSERT_GT(o.reach, 262144);
  JetMarch m = GrilleMarch(o);
  JetMarch::Point far = m.Snapshot();
  far.x = 262143.9f;
  m.Restore(far);
  int steps = 0;
  while (m.Velocity() >= 0.1 && steps < 1000) {
    m.Step();
    ++steps;
    m.Advance();
  }
  EXPECT_TRUE(m.Ended());
  EXPECT_LT(steps, 1000);
}

// The bounds that let a pass leave out an envelope's direction (EdgeBounds, and the looser
// EdgeReach) must hold the edges EdgesAt gives:
// where one did not, a point whose exact edge would mark a case or draw a line would be passed
// over without a word. Nozzle jets blown from steeply down to steeply up, cold and warm, so that
// their axes climb, fall and bend over, walked forward (with a coarse step now and then) and back.
TEST(JetMarch, EdgeBoundsHoldTheEdges) {
  const auto holds = [](const Envelope& e, const EnvelopeBounds& b) {
    const auto in = [](float v, float low, float high) { return low <= v && v <= high; };
    return in(e.xLower, b.lower.xMin, b.lower.xMax) && in(e.yLower, b.lower.yMin, b.lower.yMax) &&
           in(e.xUpper, b.upper.xMin, b.upper.xMax) && in(e.yUpper, b.upper.yMin, b.upper.yMax);
  };
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> unit(0, 1);
  int checked = 0;
  for (int jet = 0; jet < 120; ++jet) {
    JetOutlet o{0.4f,
                0.4f,
                0.126f,
                static_cast<float>(176 * unit(random) - 88),
                static_cast<float>(20 + 2000 * unit(random)),
                22,
                static_cast<float>(280 + 30 * unit(random))};
    o.reach = RoomReach(60, 12);
    const JetQuantities q = ComputeJetQuantities(o);
    JetMarch m(o, q, NozzleDecay(0.4f, 0.15f, q.veff));
    const auto check = [&](const JetMarch& p) {
      for (double limit : {0.1, 0.2, 0.35}) {
        if (!(p.Velocity() >= limit)) continue;
        const Envelope e = p.EdgesAt(limit);
        ASSERT_TRUE(holds(e, p.EdgeBounds(e.r, e.r))) << jet << " x " << p.X() << " " << limit;
        ASSERT_TRUE(holds(e, p.EdgeBounds(0, p.HalfWidthBound(limit))))
            << jet << " x " << p.X() << " " << limit;
        // The looser reach of the half-width, and of its bound, holds both edges too.
        for (const EdgeBox reach : {p.EdgeReach(e.r), p.EdgeReach(p.HalfWidthBound(limit))}) {
          ASSERT_TRUE(holds(e, {reach, reach})) << jet << " x " << p.X() << " " << limit;
        }
        ++checked;
      }
    };
    for (int i = 1; i <= 2000 && m.Velocity() >= 0.1; ++i) {
      m.Step();
      check(m);
      m.Advance(i % 97 == 0 ? 0.37 : 0.01);
    }
    m.StartBack();
    for (int i = 0; i < 500 && m.X() > m.StartDistance(); ++i) {
      m.Back();
      check(m);
      m.BackAdvance();
    }
  }
  EXPECT_GT(checked, 300000);
  // A half-width bound that cannot tell leaves the boxes without limits.
  const air_testing::QuietFloatingPoint quiet;
  const JetOutlet o = Outlet(30, 8);
  JetMarch m = GrilleMarch(o);
  m.Step();
  for (const auto& [low, high] : {std::pair{0.0, std::numeric_limits<double>::infinity()},
                                  std::pair{0.0, std::nan("")}, std::pair{std::nan(""), 1.0}}) {
    const EnvelopeBounds b = m.EdgeBounds(low, high);
    EXPECT_EQ(b.upper.yMax, std::numeric_limits<float>::infinity());
    EXPECT_EQ(b.lower.yMin, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(b.lower.xMax, std::numeric_limits<float>::infinity());
  }
}

// The double-sum reach of the upper edge must say "may reach" wherever the graze test's own
// sums put the upper edge before a wall and above a ceiling: each point's exact upper edge is
// given the tightest wall and ceiling that it passes, and both the half-width and its bound must
// find them reachable.
TEST(JetMarch, UpperEdgeReachHoldsTheUpperEdgeInDouble) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(0, 1);
  const float outletY = 2.5f;
  int checked = 0;
  for (int jet = 0; jet < 60; ++jet) {
    JetOutlet o{0.3f,
                0.3f,
                0.07f,
                static_cast<float>(160 * unit(random) - 80),
                static_cast<float>(20 + 1000 * unit(random)),
                22,
                static_cast<float>(280 + 30 * unit(random))};
    o.reach = RoomReach(40, 8);
    const JetQuantities q = ComputeJetQuantities(o);
    JetMarch m(o, q, GrilleDecay(o, q.veff));
    for (int i = 1; i <= 3000 && m.Velocity() >= 0.2; ++i) {
      m.Step();
      const Envelope e = m.EdgesAt(0.2);
      const double x = m.X() - e.r * std::sin(static_cast<double>(e.theta));
      const double y = outletY + m.Y() + e.r * std::cos(static_cast<double>(e.theta));
      // The float just past the edge's x and the float just below its y: the edge passes both.
      auto beforeX = static_cast<float>(x);
      if (!(x < beforeX)) beforeX = std::nextafter(beforeX, INFINITY);
      auto aboveY = static_cast<float>(y);
      if (!(y > aboveY)) aboveY = std::nextafter(aboveY, -INFINITY);
      ASSERT_TRUE(m.UpperEdgeMayReach(e.r, beforeX, aboveY, outletY)) << jet << " x " << m.X();
      ASSERT_TRUE(m.UpperEdgeMayReach(m.HalfWidthBound(0.2), beforeX, aboveY, outletY))
          << jet << " x " << m.X();
      // A ceiling a little above the axis point plus the half-width is out of reach.
      const auto out = static_cast<float>(outletY + m.Y() + e.r + 0.01);
      EXPECT_FALSE(m.UpperEdgeMayReach(e.r, beforeX, out, outletY));
      ++checked;
      m.Advance(i % 89 == 0 ? 0.31 : 0.01);
    }
  }
  EXPECT_GT(checked, 20000);
}

}  // namespace
}  // namespace jet_march_test
}  // namespace mur5::section
