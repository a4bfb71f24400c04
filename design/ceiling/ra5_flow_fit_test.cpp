// The RA-5 flow fits at dl = 3 m, worked out by hand from r(k) = K(k) · (1 − 2.71828^(a(k) · dl
// − 11)) and the size's constants; the depth-decay curves at y = 1.2 m from
// c · exp(−y / t) + d.
#include "design/ceiling/ra5_flow_fit.h"

#include <gtest/gtest.h>

#include "design/ceiling/ceiling_status.h"

namespace mur5::ceiling {
namespace ra5_flow_fit_test {
namespace {

constexpr float kUnwritten = -1;

TEST(Ra5FlowFitTest, EachSizeOverItsFlowRange) {
  struct Case {
    int line;
    int size;
    float q, dl, db;
    int status;
    float r;
  } cases[] = {
      {__LINE__, 0, 40, 3, 0, kCeilingValueFound, 0.02912085f},  // the range's bounds are inside
      {__LINE__, 0, 110, 3, 0, kCeilingValueFound, 0.17839505f},
      {__LINE__, 0, 39.9f, 3, 0, kCeilingOutOfRange, 0},
      {__LINE__, 0, 110.1f, 3, 0, kCeilingOutOfRange, 0},
      {__LINE__, 0, 55, 3, 0, kCeilingValueFound, 0.06686316f},  // halfway between 50 and 60
      {__LINE__, 0, 60, 3, 0, kCeilingValueFound, 0.07843478f},  // db 0 (one row): as db ≥ 4
      {__LINE__, 0, 60, 3, 4, kCeilingValueFound, 0.07843478f},
      {__LINE__, 0, 60, 3, 3.99f, kCeilingValueFound, 0.12379278f},
      {__LINE__, 1, 60, 3, 0, kCeilingValueFound, 0.06972514f},
      {__LINE__, 1, 175, 3, 0, kCeilingValueFound, 0.25926605f},
      {__LINE__, 1, 59.9f, 3, 0, kCeilingOutOfRange, 0},
      {__LINE__, 1, 175.1f, 3, 0, kCeilingOutOfRange, 0},
      {__LINE__, 2, 70, 3, 0, kCeilingValueFound, 0.03907792f},
      {__LINE__, 2, 210, 3, 0, kCeilingValueFound, 0.21230142f},
      {__LINE__, 2, 69.9f, 3, 0, kCeilingOutOfRange, 0},
      {__LINE__, 2, 210.1f, 3, 0, kCeilingOutOfRange, 0},
      {__LINE__, 3, 100, 3, 0, kCeilingValueFound, 0.05967571f},
      {__LINE__, 3, 300, 3, 0, kCeilingValueFound, 0.25217023f},
      {__LINE__, 3, 175, 4, 2, kCeilingValueFound, 0.18996822f},
      {__LINE__, 3, 99.9f, 3, 0, kCeilingOutOfRange, 0},
      {__LINE__, 3, 300.1f, 3, 0, kCeilingOutOfRange, 0},
      {__LINE__, 4, 175, 4, 2, kCeilingValueFound, 0.18996822f},  // 625: the fit of 600
      {__LINE__, 4, 99.9f, 3, 0, kCeilingOutOfRange, 0},
      {__LINE__, 5, 100, 3, 0, kCeilingUnknownProduct, 0},
      {__LINE__, -1, 100, 3, 0, kCeilingUnknownProduct, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Diffuser_SizeIndex = c.size;
    s.Diffuser_FlowPerDiffuser = c.q;
    float r = kUnwritten;
    EXPECT_EQ(Ra5FlowFit(s, r, c.dl, c.db), c.status);
    if (c.status == kCeilingValueFound) {
      EXPECT_NEAR(r, c.r, 2e-7);
    } else {
      EXPECT_EQ(r, kUnwritten);
    }
  }
}

// r = r(k) + (r(k+1) − r(k)) · (q − q(k)) / (q(k+1) − q(k)), the difference times the offset
// first: size 300 at 41.75 l/s, dl 4.45 m and db 3 m gives 0.00122038787, where the weight
// taken first would give the next 32-bit value down, 0.00122038776.
TEST(Ra5FlowFitTest, TheDifferenceIsScaledBeforeTheDivision) {
  ProjectState s;
  s.Diffuser_SizeIndex = 0;
  s.Diffuser_FlowPerDiffuser = 41.75f;
  float r = kUnwritten;
  ASSERT_EQ(Ra5FlowFit(s, r, 4.45f, 3), kCeilingValueFound);
  EXPECT_EQ(r, 0.00122038787f);
}

TEST(Ra5FlowFitTest, DepthDecayBetweenAndBeyondItsCurves) {
  struct Case {
    int line;
    float r;
    float u;
  } cases[] = {
      {__LINE__, 0.03f, 0.11309141f},
      {__LINE__, 0.01f, 0.11309141f},  // below the first curve: the first curve
      {__LINE__, -1, 0.11309141f},
      {__LINE__, 0.05f, 0.14489112f},  // a curve's own r: that curve alone
      {__LINE__, 0.06f, 0.15817167f},  // halfway between the 0.05 and 0.07 curves
      {__LINE__, 0.3f, 0.69960186f},
      {__LINE__, 2, 0.69960186f},  // from the last curve on: the last curve
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(Ra5DepthDecay(c.r, 1.2), c.u, 2e-7);
  }
}

}  // namespace
}  // namespace ra5_flow_fit_test
}  // namespace mur5::ceiling
