// The apex and the ceiling exponent of a rising nozzle jet.
#include "design/section/attached_curve.h"

#include <gtest/gtest.h>

namespace mur5::section {
namespace attached_curve_test {
namespace {

// A nozzle of 80 mm (K 0.15, 1/128 m²) at 2.5 m, 100 l/s (12.8 m/s), rising at `angle`.
JetMarch MarchOf(float angle, float dT) {
  JetOutlet o{0.08f, 0.08f, 0.0078125f, angle, 100, 22, 295 + dT};
  o.y = 2.5f;
  o.reach = RoomReach(12, 4);
  const JetQuantities q = ComputeJetQuantities(o);
  return JetMarch(o, q, NozzleDecay(0.08f, 0.15f, q.veff));
}

TEST(AttachedCurve, TheApexIsWhereTheColdAxisStopsRising) {
  const JetMarch cold = MarchOf(20, -10);
  const JetApex apex = FindApex(cold, 20, 0.2);
  ASSERT_TRUE(apex.found);
  EXPECT_GT(apex.y, 0);
  EXPECT_GT(apex.r, 0);
  // The axis just before the apex lies below it: the apex is the top of the free curve.
  EXPECT_LE(cold.AxisAt(0.5f), apex.y);
  EXPECT_FALSE(FindApex(cold, 0, 0.2).found);             // does not start upwards
  EXPECT_FALSE(FindApex(MarchOf(20, 0), 20, 0.2).found);  // rises until it slows
}

// The lower edge at 0.2 m/s of the last point faster than 0.2 m/s, m above the floor.
double LastEdge(JetMarch m) {
  double edge = 2.5;
  while (m.Velocity() >= 0.2) {
    m.Step();
    if (m.Velocity() >= 0.2) edge = 2.5 + m.EdgesAt(0.2).yLower;
    m.Advance();
  }
  return edge;
}

// The search ends on an attached curve whose edge is under the ceiling, or else on the free
// curve; given apexes stand for jets whose edge lowering cannot bring down (g ≥ 1) or must
// bring down a long way (g ≪ 1, a steep short jet).
TEST(AttachedCurve, TheExponentSearchEndsOnACurveUnderTheCeilingOrTheFreeOne) {
  struct Case {
    int line;
    float angle, dT, ceiling;
    JetApex apex;  // not found: the march's own
    bool attached;
    bool lowered;  // n below 0.15
  } cases[] = {
      {__LINE__, 20, -10, 5.6f, {}, true, false},                    // under a high ceiling at once
      {__LINE__, 20, 0, 5.6f, {}, false, false},                     // no buoyancy: no apex
      {__LINE__, 60, -0.01f, 2.6f, {true, 0, 0.01f}, false, false},  // g = 10: cannot help
      {__LINE__, 60, -0.01f, 2.6f, {true, 0, 10}, true, true},       // g = 0.01: n lowered
      {__LINE__, 0, -10, 5.6f, {true, 0, 1}, false, false},          // does not start upwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const JetMarch m = MarchOf(c.angle, c.dT);
    const JetApex apex = c.apex.found ? c.apex : FindApex(m, c.angle, 0.2);
    const CeilingCurve curve = CeilingExponent(m, apex, c.angle, 2.5f, c.ceiling, 0.2);
    EXPECT_EQ(curve.attached, c.attached);
    EXPECT_EQ(curve.exponent < 0.15f, c.lowered) << curve.exponent;
    if (curve.attached) {
      EXPECT_GE(curve.exponent, 0.15f - 0.01f * kCeilingExponentSteps - 1e-3f);
      EXPECT_LE(LastEdge(m.Restarted(curve.trajectory)), c.ceiling);
    } else {
      EXPECT_EQ(curve.trajectory.factor, 1);
    }
  }
}

// The upper edge at 0.2 m/s of the last point faster than 0.2 m/s, m above the floor, for a
// march from the outlet at `outletY`.
double LastUpperEdge(JetMarch m, double outletY) {
  double edge = outletY;
  while (m.Velocity() >= 0.2) {
    m.Step();
    if (m.Velocity() >= 0.2) edge = outletY + m.EdgesAt(0.2).yUpper;
    m.Advance();
  }
  return edge;
}

// A warm jet blown downward turns back up at its lowest point; the floor search ends on a
// curve whose upper edge ends at or above the floor, or on the free curve where lowering the
// exponent cannot lift the edge (g ≥ 1, no buoyancy) or the capped search runs out.
TEST(AttachedCurve, TheFloorSearchEndsOnACurveOverTheFloorOrTheFreeOne) {
  const JetMarch warm = MarchOf(-20, 10);
  const JetApex lowest = FindApex(warm, -20, 0.2, BendSurface::Floor);
  ASSERT_TRUE(lowest.found);
  EXPECT_LT(lowest.y, 0);
  EXPECT_FALSE(FindApex(warm, 20, 0.2, BendSurface::Floor).found);  // does not start downwards
  EXPECT_FALSE(FindApex(warm, -20, 0.2).found);
  struct Case {
    int line;
    float angle, dT, outletY;
    JetApex lowest;  // not found: the march's own
    bool attached;
    bool lowered;
  } cases[] = {
      {__LINE__, -20, 10, 6, {}, true, false},                        // over the floor at once
      {__LINE__, -60, 0.01f, 0.1f, {true, 0, 10}, true, true},        // g = 0.01: n lowered
      {__LINE__, -60, 0.01f, 0.1f, {true, 0, 0.001f}, false, false},  // g = 100: cannot help
      {__LINE__, -60, 0, 0.1f, {true, 0, 10}, false, false},          // no buoyancy to lift it
      {__LINE__, -60, 0.01f, 0.1f, {true, -0.2f, 10}, false, false},  // lowest point underground
      {__LINE__, 20, 10, 2.5f, {true, -1, 1}, false, false},          // does not start downwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    JetOutlet o{0.08f, 0.08f, 0.0078125f, c.angle, 100, 22, 295 + c.dT};
    o.y = c.outletY;
    o.reach = RoomReach(12, 4);
    const JetQuantities q = ComputeJetQuantities(o);
    const JetMarch m(o, q, NozzleDecay(0.08f, 0.15f, q.veff));
    const JetApex low = c.lowest.found ? c.lowest : FindApex(m, c.angle, 0.2, BendSurface::Floor);
    const CeilingCurve curve =
        CeilingExponent(m, low, c.angle, c.outletY, 0, 0.2, {BendSurface::Floor});
    EXPECT_EQ(curve.attached, c.attached);
    EXPECT_EQ(curve.exponent < 0.15f, c.lowered) << curve.exponent;
    if (curve.attached) {
      EXPECT_GE(curve.exponent, 0.15f - 0.01f * kCeilingExponentSteps - 1e-3f);
      EXPECT_GE(LastUpperEdge(m.Restarted(curve.trajectory), c.outletY), 0);
    } else {
      EXPECT_EQ(curve.trajectory.factor, 1);
    }
  }
}

}  // namespace
}  // namespace attached_curve_test
}  // namespace mur5::section
