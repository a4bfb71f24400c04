// Piecewise-linear curves: segments include their left point, constant outside the points.
#include "design/lookup/piecewise_linear.h"

#include <gtest/gtest.h>

#include <limits>

namespace mur5::lookup {
namespace piecewise_linear_test {
namespace {

TEST(PiecewiseLinearTest, SegmentsAndEnds) {
  constexpr CurvePoint curve[] = {{10, 4}, {20, 6}, {40, 6}, {50, 1}};
  struct Case {
    int line;
    float x;
    float y;
  } cases[] = {
      {__LINE__, -1e30f, 4},
      {__LINE__, 9.99f, 4},
      {__LINE__, 10, 4},
      {__LINE__, 15, 5},
      {__LINE__, 20, 6},
      {__LINE__, 30, 6},  // a flat segment
      {__LINE__, 45, 3.5f},
      {__LINE__, 50, 1},
      {__LINE__, 1e30f, 1},
      {__LINE__, std::numeric_limits<float>::infinity(), 1},
      {__LINE__, std::numeric_limits<float>::quiet_NaN(), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FLOAT_EQ(PiecewiseLinear(curve, c.x), c.y);
  }
}

// Points 0.1 apart with the step written as the factor 10: the same segments and ends, and the
// difference scaled by the offset and then by 10, where dividing by 0.3 − 0.2 (just below 0.1
// in double) would give the next 32-bit value up at 0.2396, 1.01080012.
TEST(PiecewiseLinearTest, TheStepAsAFactor) {
  constexpr CurvePoint curve[] = {{0.2, 0.1}, {0.3, 2.4}, {0.4, 2.4}};
  struct Case {
    int line;
    float x;
    float y;
  } cases[] = {
      {__LINE__, 0.1f, 0.1f},  {__LINE__, 0.2396f, 1.0108f},
      {__LINE__, 0.35f, 2.4f}, {__LINE__, 0.4f, 2.4f},
      {__LINE__, 7, 2.4f},     {__LINE__, std::numeric_limits<float>::quiet_NaN(), 0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(PiecewiseLinearByFactor(curve, c.x, 10), c.y);
  }
  EXPECT_EQ(PiecewiseLinear(curve, 0.2396f), 1.01080012f);
}

}  // namespace
}  // namespace piecewise_linear_test
}  // namespace mur5::lookup
