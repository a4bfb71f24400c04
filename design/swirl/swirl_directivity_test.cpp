// The ceiling directivity steps of the swirl diffusers, at and beside their bounds, and the
// factors per octave for outlets of the product list.
#include "design/swirl/swirl_directivity.h"

#include <gtest/gtest.h>

#include "design/sound/room_sound.h"
#include "design/swirl/swirl_catalogue.h"

namespace mur5::swirl {
namespace swirl_directivity_test {
namespace {

TEST(SwirlDirectivityTest, TheAutomaticSelectionUsesTheSameSteps) {
  for (float x : {0.0f, 29.99f, 30.0f, 199.9f, 200.0f, 2000.0f, 1e6f}) {
    EXPECT_EQ(AutoSelect_smerni_faktor_strop(x), sound::smerni_faktor_strop(x));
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
    EXPECT_EQ(
        sound::DirectivityFactors(sound::smerni_faktor_strop, static_cast<float>(size->OutletArea)),
        c.q);
  }
}

}  // namespace
}  // namespace swirl_directivity_test
}  // namespace mur5::swirl
