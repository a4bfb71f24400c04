#include "design/grille/blade_angle.h"

#include <gtest/gtest.h>

#include "platform/core/text.h"

namespace mur5 {
namespace {

// The supply temperature as the grille tab stores it: the entered °C + 273, as a float.
float SupplyK(double celsius) { return static_cast<float>(celsius + 273.0); }

// Expected angles worked out by hand from the characteristic's points: at a point its angle,
// between two points the straight line through them, −10° below 19.74 °C, −53° from 26.23 °C.
TEST(GrilleAngleBlades, FollowsTheCharacteristic) {
  struct Case {
    int line;
    double supplyC;
    double angle;
    const char* shown;  // the angle edit's "%1.0f"
  };
  const Case cases[] = {
      // Below and at the flat start.
      {__LINE__, 18.0, -10.0, "-10"},
      {__LINE__, 18.88, -10.0, "-10"},
      {__LINE__, 19.74, -10.0, "-10"},
      // Between points 2 and 3: -10 - 0.5 * 0.15 / 0.30.
      {__LINE__, 19.89, -10.25, "-10"},
      // Point 3: the stored temperature lies just above 20.04, so -10.5 shows as -11.
      {__LINE__, 20.04, -10.5, "-11"},
      // -13 - 4 * 0.02 / 0.67, -39 - 5 * 0.04 / 0.22, -47 - 5 * 0.61 / 0.67.
      {__LINE__, 21.0, -13.119403, "-13"},
      {__LINE__, 24.0, -39.909091, "-40"},
      {__LINE__, 25.0, -51.552239, "-52"},
      // Midway between points 6 and 7, and points 8 to 13 exactly.
      {__LINE__, 22.545, -25.0, "-25"},
      {__LINE__, 23.09, -30.0, "-30"},
      {__LINE__, 23.59, -36.0, "-36"},
      {__LINE__, 23.96, -39.0, "-39"},
      {__LINE__, 24.18, -44.0, "-44"},
      {__LINE__, 24.39, -47.0, "-47"},
      {__LINE__, 25.06, -52.0, "-52"},
      // Just below the last point, at it and beyond.
      {__LINE__, 26.2, -52.974359, "-53"},
      {__LINE__, 26.23, -53.0, "-53"},
      {__LINE__, 30.0, -53.0, "-53"},
      // Supply temperature not given yet: 0 K reads as -273 °C.
      {__LINE__, -273.0, -10.0, "-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float angle = 99;
    EXPECT_EQ(Grille_AngleBlades(SupplyK(c.supplyC), angle), 0);
    EXPECT_NEAR(angle, c.angle, 2e-4);
    EXPECT_EQ(platform::Format("%1.0f", static_cast<double>(angle)), c.shown);
  }
}

TEST(GrilleAngleBlades, IsContinuousAtEveryPoint) {
  const double points[] = {19.74, 20.04, 20.98, 21.65, 22.19, 22.90, 23.09,
                           23.59, 23.96, 24.18, 24.39, 25.06, 26.23};
  for (double t : points) {
    SCOPED_TRACE(t);
    float below = 0, at = 0;
    Grille_AngleBlades(SupplyK(t) - 0.0001f, below);
    Grille_AngleBlades(SupplyK(t), at);
    EXPECT_NEAR(below, at, 0.01);
  }
}

}  // namespace
}  // namespace mur5
