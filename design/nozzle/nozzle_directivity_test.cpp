// Directivity of the ceiling and duct nozzles, from the points of their data sheet.
#include "design/nozzle/nozzle_directivity.h"

#include <gtest/gtest.h>

#include <limits>

#include "design/sound/ceiling_directivity.h"

namespace mur5::nozzle {
namespace nozzle_directivity_test {
namespace {

TEST(NozzleDirectivityTest, LinearBetweenTheDataSheetPoints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int line;
    float x;
    float q;
  } cases[] = {
      {__LINE__, 5, 2.0f},       {__LINE__, -1, 2.0f},   {__LINE__, nan, 2.0f},
      {__LINE__, 10, 2.0f},      {__LINE__, 100, 4.3f},  {__LINE__, 1000, 7.5f},   // points
      {__LINE__, 12.5f, 2.1f},   {__LINE__, 150, 5.05f}, {__LINE__, 2500, 7.65f},  // between
      {__LINE__, 2999, 7.6999f},                                                   // just below
      {__LINE__, 3000, 7.7f},    {__LINE__, 1e9f, 7.7f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(smerni_faktor_strop(c.x), c.q, 1e-5);
  }
  // Not the ceiling diffusers' step function of the same name.
  EXPECT_NE(smerni_faktor_strop(150), sound::smerni_faktor_strop(150));
}

}  // namespace
}  // namespace nozzle_directivity_test
}  // namespace mur5::nozzle
