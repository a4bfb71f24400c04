// The nozzle jet trace: the march with the nozzle's decay law against the trace written out
// step by step in 32-bit floats, once in the wall nozzles' words (v = veff · d / (K · s),
// b = √(0.5 ln(v / u)) · K · s, the angle θ · π / 180 held as a 32-bit value, the gravity
// 9.79321 in double) and once in the duct nozzles' (v = V0 · d / m / s, b = m · s ·
// √(0.5 ln(v / vt)), A · π · (1/180), the 32-bit gravity), each velocity held at veff. Both give
// the march's numbers bit for bit, the wall nozzles' with their jet constants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/section/jet_march.h"

namespace mur5::section {
namespace nozzle_trace_test {
namespace {

struct Nozzle {
  int line;
  float K, d, A, angle, flow, dT;
};

JetOutlet OutletOf(const Nozzle& n, JetConstants constants = kGrilleJetConstants) {
  JetOutlet o{n.d, n.d, n.A, n.angle, n.flow, 22, 295 + n.dT};
  o.reach = RoomReach(12, 4);
  o.constants = constants;
  return o;
}

// One step of the trace as the nozzle routines write it.
struct Written {
  float x, y, s, v;
  float b;  // half-width at 0.2 m/s where v ≥ 0.2, else 0
};

// The trace `while v ≥ 0.1` written out; `ductForm` takes the duct nozzles' forms.
std::vector<Written> WrittenTrace(const Nozzle& n, bool ductForm) {
  const float veff = static_cast<float>(0.001 * n.flow / n.A);
  const float Tr = static_cast<float>(22.0 + 273);
  const float Ts = static_cast<float>(295.0 + n.dT);
  const double g = ductForm ? static_cast<double>(9.79321f) : 9.79321;
  const float Ar = static_cast<float>(std::sqrt(static_cast<double>(n.A)) *
                                      (Ts - static_cast<double>(Tr)) * g / Tr / veff / veff);
  const double pi = 3.141593f;
  const double theta =
      ductForm ? n.angle * pi * (1.0 / 180) : static_cast<float>(n.angle * pi / 180);
  const double rootA = std::sqrt(static_cast<double>(n.A));
  const float xs = static_cast<float>(
      0.05 * std::ceil(ductForm ? static_cast<double>(n.d) / n.K * 6.6666667
                                : (static_cast<double>(n.d) / n.K) * (1 / 0.15)));
  std::vector<Written> out;
  float x = xs, xp = 0, yp = 0, s = 0, v = veff;
  while (v >= 0.1) {
    const double r = x / (rootA * std::cos(theta));
    const float y = static_cast<float>(x * std::tan(theta) + 0.04056 * Ar * rootA * r * r * r);
    s = static_cast<float>(s + std::sqrt((static_cast<double>(x) - xp) * (x - xp) +
                                         (static_cast<double>(y) - yp) * (y - yp)));
    v = ductForm
            ? static_cast<float>(static_cast<double>(veff) * n.d / n.K / s)
            : static_cast<float>(static_cast<double>(veff) * n.d / (static_cast<double>(n.K) * s));
    v = std::min(v, veff);  // inside the core the law gives more than the outlet's velocity
    float b = 0;
    if (v >= 0.2) {
      b = ductForm ? static_cast<float>(static_cast<double>(n.K) * s *
                                        std::sqrt(0.5 * std::log(v / 0.2)))
                   : static_cast<float>(std::sqrt(0.5 * std::log(v / 0.2)) * n.K * s);
    }
    out.push_back({x, y, s, v, b});
    xp = x;
    yp = y;
    x = static_cast<float>(x + 0.01);
  }
  return out;
}

// Nozzles of both constants, cold, isothermal and warm, level, raised and lowered.
constexpr Nozzle kNozzles[] = {
    {__LINE__, 0.15f, 0.05f, 0.00196f, 0, 50, -8},
    {__LINE__, 0.14f, 0.05f, 0.00196f, 20, 30, 0},
    {__LINE__, 0.15f, 0.125f, 0.01227f, 15, 180, -15},
    {__LINE__, 0.14f, 0.16f, 0.0201f, -10, 300, 12},
    {__LINE__, 0.15f, 0.22f, 0.038f, 30, 900, -3},
    {__LINE__, 0.14f, 0.4f, 0.1257f, -30, 2500, 15},
    // Ar on a rounding edge: the two gravities give neighbouring 32-bit values.
    {__LINE__, 0.15f, 0.05f, 0.00196f, 12, 42, -5},
};

TEST(NozzleTrace, TheMarchIsTheTraceStepByStep) {
  for (const Nozzle& n : kNozzles) {
    SCOPED_TRACE(n.line);
    for (const bool ductForm : {false, true}) {
      const JetOutlet o = OutletOf(n, ductForm ? kGrilleJetConstants : kNozzleJetConstants);
      const JetQuantities q = ComputeJetQuantities(o);
      const std::vector<Written> steps = WrittenTrace(n, ductForm);
      ASSERT_GT(steps.size(), 10u);
      JetMarch m(o, q, NozzleDecay(n.d, n.K, q.veff));
      size_t i = 0;
      while (m.Velocity() >= 0.1) {
        m.Step();
        ASSERT_LT(i, steps.size());
        const Written& w = steps[i++];
        ASSERT_EQ(m.X(), w.x);
        ASSERT_EQ(m.Y(), w.y);
        ASSERT_EQ(m.Path(), w.s);
        ASSERT_EQ(m.Velocity(), w.v);
        if (m.Velocity() >= 0.2) {
          ASSERT_EQ(m.HalfWidth(0.2), w.b);
        }
        m.Advance();
      }
      // The loop evaluates the step on which v first falls below 0.1, and no further one.
      EXPECT_EQ(i, steps.size());
      EXPECT_LT(steps.back().v, 0.1f);
      EXPECT_GE(steps[steps.size() - 2].v, 0.1f);
    }
  }
}

TEST(NozzleTrace, StartAndFirstStepOfANozzleOfFiveCentimetres) {
  struct Case {
    int line;
    float K;
    double lawOverVeff;  // veff · d / (K · xs) / veff = 0.05 / (K · 0.15)
  } cases[] = {
      {__LINE__, 0.15f, 2.2222},
      {__LINE__, 0.14f, 2.3810},
  };
  // The law alone gives the first step more than the outlet's velocity; the march holds it at
  // veff, and so the half-width at the outlet's velocity is 0 there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Nozzle n{c.line, c.K, 0.05f, 0.00196f, 0, 50, 0};
    const JetOutlet o = OutletOf(n);
    const JetQuantities q = ComputeJetQuantities(o);
    JetMarch m(o, q, NozzleDecay(n.d, n.K, q.veff));
    EXPECT_FLOAT_EQ(m.StartDistance(), 0.15f);
    m.Step();
    EXPECT_EQ(m.Y(), 0);  // equal temperatures and level: the straight line y = x tan θ
    EXPECT_FLOAT_EQ(m.Path(), 0.15f);
    EXPECT_NEAR(n.d / (n.K * m.Path()), c.lawOverVeff, 1e-4);
    EXPECT_EQ(m.Velocity(), q.veff);
    // At a level equal to the step's velocity the half-width is 0: both edges on the axis.
    const Envelope e = m.EdgesAt(m.Velocity());
    EXPECT_EQ(e.r, 0);
    EXPECT_EQ(e.xUpper, m.X());
    EXPECT_EQ(e.yLower, m.Y());
  }
}

// The edge points across the local direction: upper (x − b sin φ, y + b cos φ), lower
// (x + b sin φ, y − b cos φ), φ the direction of the last step.
TEST(NozzleTrace, EdgesLieAcrossTheLastStep) {
  const Nozzle n = kNozzles[0];
  const JetOutlet o = OutletOf(n);
  const JetQuantities q = ComputeJetQuantities(o);
  JetMarch m(o, q, NozzleDecay(n.d, n.K, q.veff));
  for (int i = 0; i < 200; ++i) {
    m.Step();
    m.Advance();
  }
  m.Step();
  const Envelope e = m.EdgesAt(0.2);
  const double phi = std::atan2(static_cast<double>(m.Y()) - m.PreviousY(),
                                static_cast<double>(m.X()) - m.PreviousX());
  const double b = std::sqrt(0.5 * std::log(m.Velocity() / 0.2)) * n.K * m.Path();
  EXPECT_LT(phi, 0);  // the cold jet falls
  EXPECT_NEAR(e.xUpper, m.X() - b * std::sin(phi), 1e-5);
  EXPECT_NEAR(e.yUpper, m.Y() + b * std::cos(phi), 1e-5);
  EXPECT_NEAR(e.xLower, m.X() + b * std::sin(phi), 1e-5);
  EXPECT_NEAR(e.yLower, m.Y() - b * std::cos(phi), 1e-5);
}

// A nozzle on a duct starts on the duct's surface: the march's room point is the outlet point
// plus its own coordinates, and its direction is the outlet's angle.
TEST(NozzleTrace, ANozzleOnADuctStartsAtItsOutletPoint) {
  JetOutlet o = OutletOf(kNozzles[1]);  // isothermal: a straight line
  o.x = 2.2f;
  o.y = 3.1f;
  o.angle = 40;
  const JetQuantities q = ComputeJetQuantities(o);
  JetMarch m(o, q, NozzleDecay(0.05f, 0.14f, q.veff));
  m.Step();
  EXPECT_FLOAT_EQ(m.RoomX(), 2.2f + m.X());
  EXPECT_FLOAT_EQ(m.RoomY(), 3.1f + m.Y());
  EXPECT_FLOAT_EQ(m.Y() / m.X(), static_cast<float>(std::tan(40 * 3.141593 / 180)));
}

// The layer of a nozzle right under the ceiling slows as 1.35 · veff · d / (K · x), at most
// veff: the law with the factor 1.35 gives the same 32-bit velocities.
TEST(NozzleTrace, TheCeilingLayerOfANozzleUnderTheCeiling) {
  for (const Nozzle& n : kNozzles) {
    SCOPED_TRACE(n.line);
    const float veff = static_cast<float>(0.001 * n.flow / n.A);
    const DecayLaw law = NozzleDecay(n.d, n.K, veff, 1.35);
    for (float x = law.startDistance; x < 40; x = static_cast<float>(x + 0.01)) {
      ASSERT_EQ(
          law.VelocityAt(x),
          std::min(veff, static_cast<float>(1.35 * veff * n.d / (static_cast<double>(n.K) * x))));
    }
  }
}

}  // namespace
}  // namespace nozzle_trace_test
}  // namespace mur5::section
