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

}  // namespace
}  // namespace mur5::report
