// Directivity of a wall outlet, from its data-sheet points.
#include "design/sound/wall_directivity.h"

#include <gtest/gtest.h>

#include "design/sound/room_sound.h"

namespace mur5::sound {
namespace wall_directivity_test {
namespace {

TEST(WallDirectivityTest, LinearBetweenThePointsConstantOutside) {
  // Covers both ends, the points themselves and segment midpoints: 25 is halfway between 4.2 and
  // 4.6, so 4.4, and -3 takes the first point's value.
  struct Case {
    int line;
    float phi;
    float q;
  } cases[] = {
      {__LINE__, -3, 4.0f},   {__LINE__, 5, 4.0f},    {__LINE__, 10, 4.0f},
      {__LINE__, 25, 4.4f},   {__LINE__, 150, 6.3f},  {__LINE__, 650, 7.5f},
      {__LINE__, 850, 7.6f},  {__LINE__, 1000, 7.7f}, {__LINE__, 1500, 7.8f},
      {__LINE__, 2500, 7.9f}, {__LINE__, 3000, 7.9f}, {__LINE__, 10000, 7.9f},
  };
  for (const auto& c : cases) {
    // Names the table row in a failure message, since the expectation below is shared by all rows.
    SCOPED_TRACE(c.line);
    EXPECT_FLOAT_EQ(smerni_faktor_vogal(c.phi), c.q);
  }
}

TEST(WallDirectivityTest, FactorsPerBandOfAnOutletArea) {
  // phi(63 Hz) = 63 · √0.1 ≈ 19.92; 8000 · √0.1 ≈ 2530.
  BandValues q = DirectivityFactors(smerni_faktor_vogal, 0.1f);
  // 4.0 + 9.92 · 0.2 / 10 ≈ 4.198, on the segment from 10 to 20.
  EXPECT_NEAR(q[0], 4.198, 1e-3);
  EXPECT_NEAR(q[1], 4.6953, 1e-3);  // 125 · √0.1 ≈ 39.53: 4.6 + 9.53 · 0.1 / 10
  EXPECT_FLOAT_EQ(q[7], 7.9f);
  // A zero area makes phi 0 in every band, which is below the first point.
  BandValues none = DirectivityFactors(smerni_faktor_vogal, 0);
  for (float factor : none) EXPECT_FLOAT_EQ(factor, 4.0f);
}

}  // namespace
}  // namespace wall_directivity_test
}  // namespace mur5::sound
