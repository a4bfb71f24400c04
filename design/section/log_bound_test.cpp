// The bounds that let the long passes leave out a logarithm must never fall below the value
// they stand for: where one did, a point the exact value would flag would be passed over, and a
// jet's classification or outline would change without a word.
#include "design/section/log_bound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "design/section/jet_march.h"
#include "design/section/wall_jet.h"
#include "platform/testing/extreme_values.h"

namespace mur5::section {
namespace log_bound_test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(LogBound, NeverBelowTheComputedLogarithm) {
  // ln 0 and the NaN compare are what the edges are meant to meet.
  const air_testing::QuietFloatingPoint quiet;
  // The edges: at and near 1, each side of a power of two, the largest doubles, ∞ and NaN.
  for (double x : {0.0, 0.5, 1.0, std::nextafter(1.0, 2.0), 1.5, std::nextafter(2.0, 0.0), 2.0,
                   std::nextafter(2.0, 4.0), 1e300, std::numeric_limits<double>::max()}) {
    EXPECT_GE(LogBound(x), std::max(0.0, std::log(x))) << x;
  }
  EXPECT_EQ(LogBound(kInf), kInf);
  EXPECT_EQ(LogBound(std::nan("")), kInf);
  EXPECT_EQ(LogBound(-3), 0);
  // Random values over the range the velocities take, and just below powers of two.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> exponent(0, 40);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::exp2(exponent(random));
    ASSERT_GE(LogBound(x), std::log(x)) << x;
    const double below = std::nextafter(std::exp2(std::ceil(std::log2(x))), 0.0);
    ASSERT_GE(LogBound(below), std::log(below)) << below;
  }
}

TEST(LogBound, HalfWidthAndLayerThicknessBoundsHoldTheirValues) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> unit(0, 1);
  const JetOutlet outlet{0.625f, 0.125f, 0.05f, 30, 2200, 22, 280};
  const DecayLaw grille = GrilleDecay(outlet, 48.9f);
  const DecayLaw nozzle = NozzleDecay(0.4f, 0.15f, 19.7f);
  const WallJet wall = WallJet::Ceiling(12, 0.4f, 0.3f, 1, 0.2f);
  for (int i = 0; i < 100000; ++i) {
    const float v = static_cast<float>(std::exp2(12 * unit(random) - 6));  // 1/64 … 64 m/s
    const double s = 500 * unit(random);
    for (double limit : {0.1, 0.2, 0.25, 0.5}) {
      ASSERT_GE(grille.HalfWidthBound(s, v, limit), grille.HalfWidth(s, v, limit)) << v << " " << s;
      ASSERT_GE(nozzle.HalfWidthBound(s, v, limit), nozzle.HalfWidth(s, v, limit)) << v << " " << s;
    }
    for (double add : {0.14, 0.1}) ASSERT_GE(wall.EtaBound(v, add), wall.Eta(v, add)) << v;
  }
  // A bound that cannot tell is infinite, so that the exact value is made.
  const air_testing::QuietFloatingPoint quiet;
  EXPECT_EQ(grille.HalfWidthBound(-1, 2, 0.2), kInf);
  EXPECT_EQ(grille.HalfWidthBound(1, std::nan(""), 0.2), kInf);
  EXPECT_EQ(grille.HalfWidthBound(1, 0.01, 0.2), 0);
}

}  // namespace
}  // namespace log_bound_test
}  // namespace mur5::section
