// The shared text pieces that every results text and report is made of, fed with the values a
// damaged project file can hold: no piece shows "inf", "nan" or a 39-digit number.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "design/report/velocity_text.h"
#include "design/sound/sound_text.h"

namespace mur5 {
namespace {

TEST(ExtremeTexts, VelocitiesAndSoundLinesSayNotComputed) {
  EXPECT_EQ(VelocityText("vH1", 0.25f), "vH1 = 0.25м/с");
  EXPECT_EQ(VelocityText("vH1", INFINITY), "vH1 не вычисляется");
  EXPECT_EQ(VelocityText("vH1", FLT_MAX), "vH1 не вычисляется");
  EXPECT_EQ(VelocityText("vH1", -INFINITY), "vH1 < 0.10м/с");  // below every limit

  sound::BandValues bands{};
  EXPECT_EQ(sound::PowerBandLines(bands, INFINITY), "\nLW не вычисляется");
  bands[3] = -FLT_MAX;
  EXPECT_EQ(sound::PressureBandLines(bands, 30, 25), "\nLp не вычисляется");
  bands[3] = 40;
  EXPECT_NE(sound::PressureBandLines(bands, 30, 25).find("Lp500 = 40дБ"), std::string::npos);
  EXPECT_EQ(sound::SoundCriteriaLines(INFINITY, 0),
            "\nУровень шума, излучаемого вентилятором и воздуховодами : не вычисляется");
  EXPECT_EQ(sound::SoundCriteriaLines(3, 0),
            "\nУровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ");
}

}  // namespace
}  // namespace mur5
