// The shared text pieces that every results text and report is made of, fed with the values a
// damaged project file can hold: no piece shows "inf", "nan" or a 39-digit number.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "design/report/report_blocks.h"
#include "design/report/velocity_text.h"
#include "design/sound/sound_text.h"

namespace mur5::report {
namespace extreme_texts_test {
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
            "\nУровень шума, излучаемого вентилятором и воздуховодами : inc не вычисляется");
  EXPECT_EQ(sound::SoundCriteriaLines(3, 0),
            "\nУровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ");
}

// The room and criteria blocks of every report, from the values a damaged file held: "длина =
// 1000000015047466219876688855040.0м", "-infм3" and the like.
TEST(ExtremeTexts, ReportBlocksLeaveOutWhatCannotBeShown) {
  const ReportLines room = ReportRoomLines({.length = 1e30f, .width = 6, .height = INFINITY});
  EXPECT_EQ(room[0].text, "длина не вычисляется");
  EXPECT_EQ(room[1].text, "ширина = 6.0м");
  EXPECT_EQ(room[2].text, "высота не вычисляется");
  EXPECT_EQ(room[3].text, "площадь пола не вычисляется");  // 6·10^30 m²
  EXPECT_EQ(room[4].text, "объем не вычисляется");

  ReportCriteria c;
  c.flow = -FLT_MAX;
  c.soundIncrease = 1e6f;
  c.allowedVelocity = NAN;
  for (const ReportLine& line : ReportCriteriaLines(c)) {
    SCOPED_TRACE(line.text);
    EXPECT_EQ(line.text.find("inf"), std::string::npos);
    EXPECT_EQ(line.text.find("nan"), std::string::npos);
    EXPECT_EQ(line.text.find("340282"), std::string::npos);
  }
  const ReportLines lines = ReportCriteriaLines(c);
  EXPECT_EQ(lines[4].text, "   обслуживаемой зоне не вычисляется");
  EXPECT_EQ(lines[6].text, "Требуемый воздухообмен в помещении не вычисляется");
  EXPECT_EQ(lines[9].text, "Увеличение звуковой мощности : 1000000дБ");  // shown: below 10^12
}

// The report's three-line sound blocks: an absurd sound increase gave "LW4000 = 999994дБ" and
// "LWA = infдБ(A)"; the bands are shown all or none, as the two-line blocks have them.
TEST(ExtremeTexts, ReportSoundBlocksShowTheirBandsAllOrNone) {
  sound::BandValues loud{};
  loud.fill(999994);
  struct Case {
    int line;
    sound::BandValues bands;
    float sum;
  };
  const Case cases[] = {
      {__LINE__, loud, INFINITY},
      {__LINE__, {}, NAN},
      {__LINE__, {0, 0, 0, 0, 0, 0, FLT_MAX, 0}, 40},
      {__LINE__, {0, -INFINITY, 0, 0, 0, 0, 0, 0}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ReportLines power = ReportSoundPowerLines(c.bands, c.sum);
    ASSERT_EQ(power.size(), 1u);
    EXPECT_EQ(power[0].text, "LW не вычисляется");
    const ReportLines level = ReportSoundLevelLines(1.8f, c.bands, c.sum, 30);
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[1].text, "Lp не вычисляется");
  }
  const ReportLines shown = ReportSoundPowerLines({}, 30);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].text, "LW4000 = 0дБ   LW8000 = 0дБ   LWA = 30.0дБ(A)");
  EXPECT_EQ(ReportSoundIncreaseLine(1e30f)->text,
            "Уровень шума, излучаемого вентилятором и воздуховодами : inc не вычисляется");
}

}  // namespace
}  // namespace extreme_texts_test
}  // namespace mur5::report
