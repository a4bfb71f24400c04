// The meeting flow of two opposite jets.
#include "design/section/meeting_flow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mur5::section {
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
       0.5 * (0.45224 * std::exp(-1 / 0.92653) + 0.04763 + 0.55145 * std::exp(-1 / 1.0223) + 0.04816)},
      {__LINE__, 3, 2, (3 - 0.10896) * std::exp(-2 / 1.67953) + 0.10672},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(FallVelocity(c.vM, c.K), c.uF, 2e-6);
  }
  EXPECT_EQ(FallHalfWidth(0.1f, 2, 1, 0.2f, kSpread), 0);
  EXPECT_NEAR(FallHalfWidth(0.4f, 2, 1, 0.2f, kSpread), 0.29 * 3 * std::sqrt(0.5 * std::log(2.0)), 1e-6);
}

}  // namespace
}  // namespace mur5::section
