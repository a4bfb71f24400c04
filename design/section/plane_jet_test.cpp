// The plane-jet formulas, against hand calculations and the worked example of the vertical warm
// jet of a ZU-14 slot (b = 0.026 m, v0 = 2.20588 m/s, Ar = 0.00141906: it comes to rest 2.06 m
// below the outlet and is still as fast as 0.2 m/s 1.40 m below it).
#include "design/section/plane_jet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mur5::section {
namespace plane_jet_test {
namespace {

TEST(PlaneJetTest, AxisVelocityTrajectoryAndHalfWidth) {
  EXPECT_NEAR(PlaneJetVelocity(3.5, 2, 0.015, 1, 1.5), 0.7, 1e-12);
  EXPECT_NEAR(PlaneJetVelocity(1, 2, 0.003, 0.2, 1.5), 0.2, 1e-12);
  EXPECT_NEAR(TrajectoryCoefficient(0.2f), 0.09 * std::sqrt(0.2), 1e-9);
  // Without buoyancy the axis is the straight line; level, it is the cubic alone.
  EXPECT_NEAR(PlaneJetHeight(2, -0.5, 0.04, 0, 0.02), 2 * std::tan(-0.5), 1e-12);
  EXPECT_NEAR(PlaneJetHeight(0.2, 0, 0.04, 0.001, 0.02), 0.04 * 0.001 * 0.02 * 1000, 1e-12);

  double w = -1;
  ASSERT_TRUE(PlaneJetHalfWidth(0.2, 1, 0.5, std::exp(2.0), 1, w));
  EXPECT_NEAR(w, 0.2, 1e-12);
  ASSERT_TRUE(PlaneJetHalfWidth(0.2, 1, 0.5, 1, 1, w));  // at the limit: on the axis
  EXPECT_EQ(w, 0);
  w = -1;
  EXPECT_FALSE(PlaneJetHalfWidth(0.2, 1, 0.5, 0.5, 1, w));
  EXPECT_FALSE(PlaneJetHalfWidth(0.2, 1, 0.5, 1, 0, w));
  EXPECT_EQ(w, -1);
}

TEST(PlaneJetTest, VerticalWarmJet) {
  const float b = 0.026f;
  const double v0 = 30 * 0.001 * 73.52941176470588;
  const double ar = 0.00141906;
  double rest = 0;
  ASSERT_TRUE(WarmJetRestDepth(b, ar, rest));
  EXPECT_NEAR(rest, 2.05883, 1e-4);
  EXPECT_FALSE(WarmJetRestDepth(b, 0, rest));

  float h1 = -1;
  ASSERT_TRUE(WarmJetThrow(b, v0, ar, 0.2, h1));
  EXPECT_NEAR(h1, 1.4, 1e-6);
  // Slower than allowed already at the first step: 0.
  ASSERT_TRUE(WarmJetThrow(b, 0.1, ar, 0.2, h1));
  EXPECT_EQ(h1, 0);
}

TEST(PlaneJetTest, WarmJetStartsAtTheFirstGridDepthAtOrBelowItsCore) {
  // RO-13, one slot: the core b / 0.15 is 0.1 m, a grid depth itself. Allowed exactly the
  // velocity there, the jet is slower from the next step on.
  const float m = WarmJetCoreLength(0.015f);
  EXPECT_NEAR(m, 0.1, 1e-7);
  const double at = WarmJetVelocity(1, 0.001, m, 0.1);
  float h1 = -1;
  ASSERT_TRUE(WarmJetThrow(0.015f, 1, 0.001, at, h1));
  EXPECT_NEAR(h1, 0.1, 1e-7);
}

TEST(PlaneJetTest, WarmJetWalkRefusesWhatWouldNotEnd) {
  float h1 = -1;
  EXPECT_FALSE(WarmJetThrow(0.026f, 2, 0.001, 0, h1));
  EXPECT_FALSE(WarmJetThrow(0.026f, 2, 0.001, -0.2, h1));
  EXPECT_FALSE(WarmJetThrow(0.026f, 20, 1e-12, 1e-9, h1));
  EXPECT_EQ(h1, -1);
}

// The slot form: k = 0.2, lr = b = 0.015 m; the root is negative above the depth
// 0.015 / (2.83² · 0.2) = 0.0093645 m.
TEST(PlaneJetTest, BuoyantIncreaseOfAFallingColdJet) {
  struct Case {
    int line;
    double depth;
    bool found;
    double dv;
  } cases[] = {
      {__LINE__, 1.2, true, 0.5 * std::sqrt((2.83 * 4 - 1) * 0.0003 / 0.2)},
      {__LINE__, 0.0094, true, 0.5 * std::sqrt((2.83 * std::sqrt(0.0094 / 0.075) - 1) * 0.0015)},
      {__LINE__, 0.0093, false, -1},
      {__LINE__, -0.1, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    double dv = -1;
    EXPECT_EQ(BuoyantIncrease(0.5, c.depth, 0.2, 0.015, -0.0003, dv), c.found);
    EXPECT_NEAR(dv, c.dv, 1e-12);
  }
}

}  // namespace
}  // namespace plane_jet_test
}  // namespace mur5::section
