// The ceiling directivity steps of the swirl diffusers, at and beside their bounds, and the
// factors per octave for outlets of the product list.
#include "design/swirl/swirl_directivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/sound/room_sound.h"
#include "design/swirl/swirl_catalogue.h"

namespace mur5::swirl {
namespace {

TEST(SwirlDirectivityTest, EachLowerBoundBelongsToItsStep) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int line;
    float x;
    float q;
  } cases[] = {
      {__LINE__, 0, 2.0f},        {__LINE__, -5, 2.0f},     {__LINE__, nan, 2.0f},
      {__LINE__, 29.99f, 2.0f},   {__LINE__, 30, 2.1f},     {__LINE__, 39.99f, 2.1f},
      {__LINE__, 40, 2.2f},       {__LINE__, 49.99f, 2.2f}, {__LINE__, 50, 2.3f},
      {__LINE__, 69.99f, 2.3f},   {__LINE__, 70, 2.4f},     {__LINE__, 80, 2.5f},
      {__LINE__, 99.99f, 2.5f},   {__LINE__, 100, 2.6f},    {__LINE__, 200, 3.0f},
      {__LINE__, 300, 3.3f},      {__LINE__, 400, 3.5f},    {__LINE__, 500, 3.6f},
      {__LINE__, 699.99f, 3.6f},  {__LINE__, 700, 3.7f},    {__LINE__, 899.99f, 3.7f},
      {__LINE__, 900, 3.8f},      {__LINE__, 1999.99f, 3.8f}, {__LINE__, 2000, 3.9f},
      {__LINE__, 2999.99f, 3.9f}, {__LINE__, 3000, 4.0f},   {__LINE__, 100000, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(smerni_faktor_strop(c.x), c.q);
    EXPECT_EQ(AutoSelect_smerni_faktor_strop(c.x), c.q);
  }
}

// x = f · √A per octave 63 … 8000 Hz: VA-7 400 at 8000 Hz gives x ≈ 1992, still below 2000.
TEST(SwirlDirectivityTest, FactorsPerOctaveOfTheOutletArea) {
  struct Case {
    int line;
    SwirlSeries series;
    int index;
    sound::BandValues q;
  } cases[] = {
      {__LINE__, SwirlSeries::VA7, 0, {2.0f, 2.0f, 2.0f, 2.0f, 2.3f, 2.6f, 3.0f, 3.5f}},
      {__LINE__, SwirlSeries::ZU9, 10, {2.0f, 2.2f, 2.5f, 2.6f, 3.3f, 3.6f, 3.8f, 3.9f}},
      {__LINE__, SwirlSeries::VA7, 8, {2.0f, 2.1f, 2.3f, 2.6f, 3.0f, 3.5f, 3.8f, 3.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto size = FindSwirlSize(c.series, c.index);
    ASSERT_TRUE(size);
    EXPECT_EQ(sound::DirectivityFactors(smerni_faktor_strop, static_cast<float>(size->OutletArea)),
              c.q);
  }
}

}  // namespace
}  // namespace mur5::swirl
