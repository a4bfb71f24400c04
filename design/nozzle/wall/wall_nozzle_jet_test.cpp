// The jet of a wall nozzle holds its constants as the nozzle routines write them: the gravity
// 9.79321 in double arithmetic and the angle in radians as a 32-bit value. Each design below
// lies on a rounding edge, and the expected values were worked out step by step in 32-bit
// floats outside the program; the other rounding gives the neighbouring value in the comment.
#include "design/nozzle/wall/wall_nozzle_jet.h"

#include <gtest/gtest.h>

#include "design/nozzle/wall/wall_nozzle_test_support.h"

namespace mur5::wall_nozzle {
namespace wall_nozzle_jet_test {
namespace {

using testing::Design;

// 27 l/s through 80 mm, 6 K colder: Ar = √A · (−6) · 9.79321 / 295 / veff²; the 32-bit
// gravity 9.7932100296 gives −0.00048943056.
TEST(WallNozzleJet, ArchimedesNumberWithTheDecimalGravity) {
  const WallNozzleJet jet = nozzle::WallNozzleJetOf(Design({8, 2, 0, 27, -6}));
  EXPECT_EQ(jet.q.Ar, -0.000489430502f);
}

// 50 l/s at 10° upward, 8 K colder: the first step at xs = 0.2 m lies at y = xs · tan θ plus the
// cubic term with θ = 10 · π / 180 rounded to 32 bits; θ kept in double gives 0.0352525376 m.
TEST(WallNozzleJet, TheTraceTakesTheAngleInRadiansAs32Bits) {
  const WallNozzleJet jet = nozzle::WallNozzleJetOf(Design({8, 2, 10, 50, -8}));
  section::JetMarch m = jet.March();
  m.Step();
  EXPECT_EQ(m.X(), 0.2f);
  EXPECT_EQ(m.Y(), 0.0352525413f);
}

}  // namespace
}  // namespace wall_nozzle_jet_test
}  // namespace mur5::wall_nozzle
