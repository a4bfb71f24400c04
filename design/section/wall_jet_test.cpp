// The wall jet and its near-wall profile.
#include "design/section/wall_jet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mur5::section {
namespace {

TEST(WallJet, TheSeriesErfIsNotTheErrorFunction) {
  EXPECT_DOUBLE_EQ(SeriesErf(0), 0);
  EXPECT_NEAR(SeriesErf(0.1), std::erf(0.1), 1e-6);
  // 2/√π · e^−1 · (1 + 2/3 + 4/15) = 0.80254, against erf(1) = 0.84270.
  EXPECT_NEAR(SeriesErf(1), 1.1283791670955126 * std::exp(-1.0) * (1 + 2.0 / 3 + 4.0 / 15), 1e-12);
  EXPECT_NEAR(SeriesErf(1), 0.80254, 1e-5);
  EXPECT_GT(std::erf(1) - SeriesErf(1), 0.04);
}

// Where the law cannot be evaluated the wall jet is "not reached" (0), never a NaN: the tests
// run with floating-point traps on.
TEST(WallJet, UndefinedPointsAreNotReached) {
  const WallJet up = WallJet::FarWall(1.0f, 0.2f, 0.1f, WallBranch::Back, 0.2f);
  EXPECT_EQ(up.U(0), 0);
  EXPECT_EQ(up.U(-0.5f), 0);
  // The branch that turns back has a short profile: b / P large, the radicand negative near 0.
  const WallJet steep = WallJet(1.0f, 0.2f, 0, 1, WallBranch::Back, 1, 0.2f);
  ASSERT_LT(steep.P, 0);
  EXPECT_GT(steep.U(0.1f), 0);
  EXPECT_EQ(steep.U(1), 0);
  const WallJet empty = WallJet::Ceiling(0, 0, 0, 1, 0.2f);
  EXPECT_EQ(empty.U(1), 0);
  EXPECT_EQ(empty.InnerBoundary(1, 0, 0, WallProfile{1.0 / 7}), 0);
  // u(t) = k J √(R / t) / √(0.22 (b / P)(t / R − 1) + 1) on the ceiling at θi = 0.
  const WallJet ceiling = WallJet::Ceiling(1.0f, 0.2f, 0, 1.5f, 0.2f);
  const double P = 0.2 * 0.73 / 0.8, R = 0.32;
  EXPECT_NEAR(ceiling.U(1), 1.5 * std::sqrt(R / 1) / std::sqrt(0.22 * (0.2 / P) * (1 / R - 1) + 1), 1e-6);
  EXPECT_NEAR(ceiling.Y0, 0.76 * 0.8 * 0.2, 1e-7);
}

}  // namespace
}  // namespace mur5::section
