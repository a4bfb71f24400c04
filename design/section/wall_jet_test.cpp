// The wall jet and its near-wall profile.
#include "design/section/wall_jet.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace mur5::section {
namespace wall_jet_test {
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
  EXPECT_NEAR(ceiling.U(1), 1.5 * std::sqrt(R / 1) / std::sqrt(0.22 * (0.2 / P) * (1 / R - 1) + 1),
              1e-6);
  EXPECT_NEAR(ceiling.Y0, 0.76 * 0.8 * 0.2, 1e-7);
}

// The formula grows without bound as t nears 0 (√(R / t)), yet a wall jet only slows down along
// the surface: as a velocity result every form of the layer keeps the velocity J it meets the
// surface with, and farther along it is the formula's own.
TEST(WallJet, NoLayerIsFasterThanTheJetThatMeetsTheSurface) {
  struct Case {
    const char* form;
    WallJet jet;
    float J;
  } cases[] = {
      {"far wall, down", WallJet::FarWall(7.3f, 0.4f, -0.5f, WallBranch::Onward, 0.3f), 7.3f},
      {"far wall, up", WallJet::FarWall(7.3f, 0.4f, -0.2f, WallBranch::Back, 0.3f), 7.3f},
      {"ceiling, k 1.5", WallJet::Ceiling(4, 0.3f, 0.2f, 1.5f, 0.2f), 4},
      {"ceiling, k 1", WallJet::Ceiling(4, 0.3f, 0.2f, 1, 0.2f), 4},
      {"nozzle layer", WallJet::NozzleLayer(10.5f, 0.2f, -0.1f, WallBranch::Onward, 0.5f), 10.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    for (const float t : {1e-6f, 1e-3f, 0.01f, 0.05f}) EXPECT_LE(c.jet.HeldU(t), c.J) << t;
    EXPECT_GT(c.jet.U(1e-4f), c.J);
    EXPECT_EQ(c.jet.HeldU(1e-4f), c.J);
    const float far = 20 * c.jet.R;
    EXPECT_LT(c.jet.U(far), c.J);
    EXPECT_EQ(c.jet.HeldU(far), c.jet.U(far));
    EXPECT_EQ(c.jet.HeldU(0), 0);
  }
}

// The nozzle layer written out in 32-bit floats, in the wall nozzles' words (`duct` false:
// S + T, 0.22 · J / P, 1/0.937 as 1.0672358591248665, 1/0.068 as 14.705882352941176) or the
// duct nozzles' (S + F, 0.22 × b / U, 1.0672358591 and 14.7058823529, the exponent 0.14285715).
struct WrittenLayer {
  float P, W, u, depth, inner;
};
WrittenLayer WriteLayer(bool duct, float vw, float J, float phi, bool down, float t, float va) {
  const double pi = 3.141593f;
  const double S = 0.34 * J / 0.8;
  const double T = duct ? std::cos(pi / 2 - std::fabs(static_cast<double>(phi))) * 0.39 * J / 0.8
                        : 0.39 * J * std::cos(pi / 2 - std::fabs(static_cast<double>(phi))) / 0.8;
  WrittenLayer l{};
  l.P = static_cast<float>(down ? S + T : S - T);
  l.W = duct ? static_cast<float>((std::cos(static_cast<double>(phi)) + 1) * 0.8 * J)
             : static_cast<float>(0.8 * J * (std::cos(static_cast<double>(phi)) + 1));
  const double radicand = 0.22 * J / l.P * (static_cast<double>(t) / l.W - 1) + 1;
  if (!(radicand > 0) || !(l.W > 0)) return l;
  l.u =
      duct ? static_cast<float>(std::sqrt(static_cast<double>(l.W) / t) * vw / std::sqrt(radicand))
           : static_cast<float>(vw * std::sqrt(static_cast<double>(l.W) / t) / std::sqrt(radicand));
  if (!(l.u >= va)) return l;
  const double ln = std::log(static_cast<double>(l.u) / va);
  l.depth =
      static_cast<float>((14.0 * l.P + t) * 0.068 *
                         (std::sqrt(duct ? ln * 1.0672358591 : 1.0672358591248665 * ln) + 0.14));
  const double inverse = duct ? 14.7058823529 : 14.705882352941176;
  const double e7 = 0.14285715f;
  const double twoOverRootPi = 2 / std::sqrt(pi);
  if (!(14.0 * l.P + t > 0)) return l;
  float n = 0;
  for (int i = 0; i < 1001; ++i, n = static_cast<float>(n + 0.01)) {
    const double eta = n * inverse / (14.0 * l.P + t);
    const double z = 0.68 * eta;
    const double e = twoOverRootPi * std::exp(-z * z) *
                     (z + 0.6666666666666666 * z * z * z + 0.26666666666666666 * std::pow(z, 5));
    const double p = std::pow(eta, e7) * 1.48 * l.u * (1 - e);
    if (p >= va - 0.0005) break;
    l.inner = n;
  }
  return l;
}

// Over the values a nozzle layer meets, both ways of writing it give the shared wall jet's
// 32-bit values; the outer depth keeps each way's own 1/0.937 (the duct nozzles' ten decimals
// change about one depth in four thousand).
TEST(WallJet, TheNozzleLayerIsTheSharedWallJet) {
  std::mt19937 rng(5);
  auto uniform = [&](double a, double b) {
    return static_cast<float>(std::uniform_real_distribution<double>(a, b)(rng));
  };
  WallProfile profile{0.14285715f};
  profile.twoOverRootPi = 2 / std::sqrt(static_cast<double>(3.141593f));
  profile.depthFactor = 14.705882352941176;
  int layers = 0;
  for (int i = 0; i < 20000; ++i) {
    const float vw = uniform(0.2, 15), J = uniform(0.02, 1.5), phi = uniform(-1.4, 1.4);
    const float t = uniform(0.01, 12), va = uniform(0.1, 0.5);
    const bool down = i % 2 == 0;
    const WallJet w =
        WallJet::NozzleLayer(vw, J, phi, down ? WallBranch::Onward : WallBranch::Back, va);
    for (const bool duct : {false, true}) {
      SCOPED_TRACE(i * 2 + duct);
      const WrittenLayer l = WriteLayer(duct, vw, J, phi, down, t, va);
      ASSERT_EQ(w.P, l.P);
      ASSERT_EQ(w.R, l.W);
      if (l.u == 0) continue;
      ASSERT_EQ(w.U(t), l.u);
      if (!(l.u >= va)) continue;
      ++layers;
      ASSERT_EQ(w.OuterDepth(t, l.u, duct ? 1.0672358591 : 1.0672358591248665), l.depth);
      ASSERT_EQ(w.InnerBoundary(t, l.u, 1, profile), l.inner);
    }
  }
  EXPECT_GT(layers, 10000);
}

// The profile search ends at the last depth whose velocity lies below va + stop, whichever way
// its depths advance; a stop of 0 searches to the depth where the profile reaches va itself.
TEST(WallJet, TheProfileSearchStopsWhereTheProfileReachesItsLimit) {
  struct Case {
    int line;
    WallProfile profile;
  } cases[] = {
      {__LINE__, {1.0 / 7}},
      {__LINE__, {1 / 7.2}},
      {__LINE__, {1.0 / 7, 0, ProfileDepths::FloatSum, 100000}},
      {__LINE__, {1.0 / 7, 0.001, ProfileDepths::Centimetres, 100000, 2 / std::sqrt(3.141593)}},
  };
  const double va = 0.2;
  for (const Case& c : cases) {
    for (const double u : {0.25, 1.0, 4.0}) {
      for (const double thickness : {0.3, 2.0}) {
        SCOPED_TRACE(std::to_string(c.line) + " " + std::to_string(u) + " " +
                     std::to_string(thickness));
        const float n = ProfileInnerBoundary(u, thickness, va, c.profile);
        auto velocity = [&](double depth) {
          const double w = depth / thickness;
          return u * 1.48 * std::pow(w, c.profile.exponent) *
                 (1 - SeriesErf(0.68 * w, c.profile.twoOverRootPi));
        };
        EXPECT_LT(velocity(n), va + c.profile.stop);
        EXPECT_GE(velocity(n + 0.0101), va + c.profile.stop);
      }
    }
  }
  EXPECT_EQ(ProfileInnerBoundary(1, 0, va, {}), 0);
}

// The walk back along a layer gives every inner boundary exactly as the search from the surface
// does: along the layers the pictures walk (the velocity rising, the thickness falling, the stop
// moving slowly, velocities just above the limit where the profile's first rise barely reaches
// it), and along values that jump either way.
TEST(WallJet, AWalkBackFindsEveryBoundaryOfTheSearch) {
  const WallProfile profiles[] = {
      {1.0 / 7},
      {1 / 7.2},
      {1.0 / 7, 0, ProfileDepths::FloatSum, 3000},
      {0.14285715, 0.001, ProfileDepths::Centimetres, 2000, 2 / std::sqrt(3.141593), 1 / 0.068},
  };
  const float va = 0.2f;
  std::mt19937 rng(3);
  auto uniform = [&](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(rng);
  };
  int differences = 0, boundaries = 0;
  for (const WallProfile& profile : profiles) {
    auto check = [&](InnerBoundaryWalk& walk, double u, double thickness) {
      ++boundaries;
      if (std::bit_cast<uint32_t>(walk.At(u, thickness)) !=
          std::bit_cast<uint32_t>(ProfileInnerBoundary(u, thickness, va, profile))) {
        ++differences;
      }
    };
    // Ceiling layers as the grille's cold picture walks them back from the end of the fast region.
    for (const float J : {0.9f, 0.45f}) {
      const WallJet wall = WallJet::Ceiling(J, 0.4f, 0.3f, 1.5f, va);
      float tEnd = wall.Y0;
      while (wall.U(tEnd) >= va && tEnd < 2000) tEnd = static_cast<float>(tEnd + 0.01);
      for (const float Z : {0.02f, 0.2f}) {
        InnerBoundaryWalk walk = wall.InnerWalk(profile);
        for (float t = tEnd; t > 0; t = static_cast<float>(t - 0.01)) {
          const float u = wall.U(t);
          if (u < va) continue;
          ++boundaries;
          if (std::bit_cast<uint32_t>(wall.InnerBoundary(t, u, Z, walk)) !=
              std::bit_cast<uint32_t>(wall.InnerBoundary(t, u, Z, profile))) {
            ++differences;
          }
        }
      }
    }
    // Slow rises through the velocities whose first rise just reaches the limit (the profile's
    // peak is 0.997 u): the stop moves fast and far there.
    InnerBoundaryWalk slow(va, profile);
    for (int i = 0; i < 6000; ++i) {
      check(slow, va * (0.995 + 0.03 * i / 6000.0), 40 - 39.0 * i / 6000.0);
    }
    // Jumps either way, and values off the shortcut's ground (no velocity, no thickness).
    InnerBoundaryWalk jumps(va, profile);
    for (int i = 0; i < 5000; ++i) {
      const double u = i % 97 == 0 ? 0.0 : va * std::exp(uniform(-0.1, 2.5));
      check(jumps, u, i % 89 == 0 ? 0.0 : std::exp(uniform(-3, 4)));
    }
  }
  EXPECT_EQ(differences, 0) << "of " << boundaries;
}

// Where BoundaryRises holds, the profile velocity does rise with the depth all the way from the
// surface (checked on a fine grid of depths), and it holds on the first part of that rise.
TEST(WallJet, TheBoundaryRisesOnlyWhereTheProfileRises) {
  for (const WallProfile& p :
       {WallProfile{1.0 / 7}, WallProfile{1 / 7.2},
        WallProfile{0.14285715, 0, ProfileDepths::Sum, 1001, 2 / std::sqrt(3.141593)}}) {
    auto velocity = [&](double w) {
      return 1.48 * std::pow(w, p.exponent) * (1 - SeriesErf(0.68 * w, p.twoOverRootPi));
    };
    double lastRising = 0;
    for (double a = 0; a <= 1.2; a += 0.001) {
      if (!BoundaryRises(a, p)) continue;
      lastRising = a;
      for (double w = 0; w < a / 0.68; w += a / 0.68 / 400) {
        ASSERT_LE(velocity(w), velocity(w + a / 0.68 / 400)) << a << " " << w;
      }
    }
    EXPECT_GT(lastRising, 0.09);  // a stop up to 0.13 of the thickness deep
    EXPECT_FALSE(BoundaryRises(-0.01, p));
  }
}

// Once StaysBelow holds, no later distance of the walk reaches va; it holds soon after the fast
// region ends on the ceiling and down the far wall, and never for the layer that turns back up
// the wall (whose velocity rises again where its root runs out).
TEST(WallJet, ALayerThatStaysBelowItsLimitNeverReachesItAgain) {
  const float va = 0.2f;
  struct Case {
    int line;
    WallJet wall;
    bool stops;
  } cases[] = {
      {__LINE__, WallJet::Ceiling(2.0f, 0.4f, 0.3f, 1.5f, va), true},
      {__LINE__, WallJet::FarWall(1.2f, 0.3f, 0.8f, WallBranch::Onward, va), true},
      {__LINE__, WallJet(1.0f, 0.2f, 0, 1, WallBranch::Back, 1, va), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float from = -1;
    for (float t = 0.01f; t < 3000 && from < 0; t = static_cast<float>(t + 0.01)) {
      if (c.wall.StaysBelow(t, va)) from = t;
    }
    EXPECT_EQ(from > 0, c.stops);
    if (from < 0) continue;
    EXPECT_LT(c.wall.U(from), va);
    EXPECT_GE(c.wall.U(static_cast<float>(from - 0.5)), va);
    for (float t = from; t < 3000; t = static_cast<float>(t + 0.01)) ASSERT_LT(c.wall.U(t), va);
  }
}

// The buoyancy term of a jet along the ceiling from an outlet right under it, in the order of
// the velocity routines (|Ar · D| / m first); the grille's picture adds it to the layer's
// 32-bit velocity and wrote the root the other way round, with the same 32-bit results.
TEST(WallJet, TheCeilingBuoyancyTermOfBothOrders) {
  std::mt19937 rng(9);
  auto uniform = [&](double a, double b) {
    return static_cast<float>(std::uniform_real_distribution<double>(a, b)(rng));
  };
  int terms = 0;
  for (int i = 0; i < 20000; ++i) {
    const CeilingBuoyancy b{uniform(0.1, 5), uniform(-0.05, 0), uniform(0.01, 2), 0.29f,
                            std::sqrt(static_cast<double>(uniform(0.005, 0.5)))};
    const float u = uniform(0.05, 5), t = uniform(0.01, 15);
    const double root = (2.83 * std::sqrt(t * b.spread / b.rootArea) - 1) *
                        std::fabs(static_cast<double>(b.Ar) * b.D) / b.spread;
    double term = 0;
    ASSERT_EQ(b.Term(t, term), !(root < 0));
    if (root < 0) continue;
    ++terms;
    ASSERT_EQ(static_cast<float>(u + term), static_cast<float>(u + 0.25 * b.J * std::sqrt(root)));
  }
  EXPECT_GT(terms, 10000);
  // With a layer: u(t) + the term, 0 before the layer begins.
  const WallJet layer(2, 0.3f, 0, 0.0, WallBranch::Onward, 1, 0.2f);
  const CeilingBuoyancy b{2, -0.01f, 0.5f, 0.29f, 0.1};
  double term = 0;
  ASSERT_TRUE(b.Term(1.2, term));
  EXPECT_FLOAT_EQ(BuoyantSpeed(layer, 1.2, b), static_cast<float>(layer.Speed(1.2) + term));
  EXPECT_EQ(BuoyantSpeed(layer, 0, b), 0);
}

}  // namespace
}  // namespace wall_jet_test
}  // namespace mur5::section
