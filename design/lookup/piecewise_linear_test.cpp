// Piecewise-linear curves: segments include their left point, constant outside the points.
#include "design/lookup/piecewise_linear.h"

#include <gtest/gtest.h>

#include <limits>

namespace mur5::lookup {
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

}  // namespace
}  // namespace mur5::lookup
