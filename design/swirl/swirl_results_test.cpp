// The swirl result text and legend: golden texts for the statuses of every calculation, built
// from results set by hand on the ZA-8 test design; and the calculations run for the window on
// constant product tables.
#include "design/swirl/swirl_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "design/swirl/swirl_test_design.h"
#include "design/swirl/swirl_tables.h"
#include "design/swirl/swirl_test_tables.h"
#include "design/sound/sound_text.h"
#include "platform/testing/extreme_values.h"

namespace mur5::swirl {
namespace swirl_results_test {
namespace {

using Lines = std::vector<std::string>;

// getline reports no empty piece after a final newline, so it is added by hand: "a\n" gives "a"
// and "", while an empty text gives no lines. Without it a stray newline at the end of a text
// would go unnoticed.
Lines Split(const std::string& text) {
  Lines lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (!text.empty() && text.back() == '\n') lines.emplace_back();
  return lines;
}

// Pins the whole text for results that were all found: wording, blanks, decimals, units and the
// empty lines around the sound block. The state has more than one diffuser and an increase above
// 0, so the optional lines appear too.
TEST(SwirlResultText, EveryBlockFound) {
  const std::string text = SwirlResultText(Za8Design(), Za8_500_24(), FoundResults());
  const Lines expected = {
      "Тип воздухораспределителя :   ZA-8 500/24",
      "Допустимая подвижность воздуха в обслуживаемой зоне :   vH1 = 0.20м/с",
      "Оптимальная температура воздуха :   to = 24.0°C",
      "Температура приточного воздуха :   tz = 16.0°C",
      "Рабочая разность температур :   dtz = -8.0°C",
      "Расход воздуха через диффузор :   Vol = 44.0л/с   ( 158.4м3/час )",
      "Скорость воздуха между диффузорами на расстоянии H1 :   vH1 = 0.18м/с",
      "Скорость воздуха вдоль стены на расстоянии L ( L=2.7м ) :   vL = 0.23м/с",
      "Отношение избыточной температуры в струе к рабочей разности температур L=db/2+H1 :   "
      "dtL/dtz = 0.060   dtL = -0.5K",
      "Отношение избыточной температуры в струе к рабочей разности температур L=X+H1 ( L=2.7м ) "
      ":   dtL/dtz = 0.050   dtL = -0.4K",
      "Потери давления в диффузоре :   dpt = 27Пa",
      "",
      "Уровень шума, излучаемого вентилятором и воздуховодами :   inc = 3.0 дБ",
      "",
      "Уровень звуковой мощности шума,  излучаемого воздухораспределителем :",
      "LW63 = 45дБ   LW125 = 44дБ   LW250 = 43дБ   LW500 = 42дБ   LW1000 = 41дБ",
      "LW2000 = 40дБ   LW4000 = 39дБ   LW8000 = 38дБ   LWA = 45.3дБ(A)",
      "",
      "Уровень звукового давления в помещении на расстоянии 1.8м :",
      "Lp63 = 35дБ   Lp125 = 34дБ   Lp250 = 33дБ   Lp500 = 32дБ   Lp1000 = 31дБ",
      "Lp2000 = 30дБ   Lp4000 = 29дБ   Lp8000 = 28дБ   LpA = 35.0дБ(A)   NR = 30",
  };
  // Comparing whole vectors also fails on a line too many or too few, which checks of single lines
  // would let pass.
  EXPECT_EQ(Split(text), expected);
}

// Lines 7 to 11 of the text (after the six input lines, up to the sound block) for each status.
TEST(SwirlResultText, StatusMessages) {
  // The headers keep their trailing blank, since a failed block ends its first line right after
  // the colon. The messages stand without their leading newline, which Split has used up, but with
  // the five blanks of the indent.
  const std::string vH1 = "Скорость воздуха между диффузорами на расстоянии H1 : ";
  const std::string vL = "Скорость воздуха вдоль стены на расстоянии L : ";
  const std::string mid =
      "Отношение избыточной температуры в струе к рабочей разности температур L=db/2+H1 : ";
  const std::string wall =
      "Отношение избыточной температуры в струе к рабочей разности температур L=X+H1 ( L=2.7м ) : ";
  const std::string flow =
      "     Ошибка : Расход воздуха через диффузор превышает заданные пределы !";
  const std::string noData = "     Ошибка : нет данных в базе !";
  const std::string path = "     Ошибка : Расстояние L превышает допустимые пределы !";
  const std::string drop = "Потери давления в диффузоре : ";
  // A case spoils one calculation, so the blocks before it stay one line long and `at` counts
  // blocks: 0 is vH1, 1 is vL, 2 and 3 are the ratios, 4 is the pressure drop.
  struct Case {
    int line;
    std::function<void(SwirlResults&)> edit;
    size_t at;  // index among the lines from line 7 on
    Lines expected;
  };
  // Statuses are given as plain numbers, so renumbering a constant shows up here. The vH1 values
  // 0.0999 and 0.1 sit on both sides of the limit: rounded to two decimals both read 0.10, so the
  // choice of "<" must come from the unrounded value.
  const Case cases[] = {
      {__LINE__, [](SwirlResults& r) { r.vH1Status = 1; }, 0, {vH1, flow}},
      {__LINE__,
       [](SwirlResults& r) { r.vH1Status = 2; },
       0,
       {vH1, "     Ошибка : Скорость воздуха vH1 превышает значение 0.50м/с !"}},
      {__LINE__, [](SwirlResults& r) { r.vH1Status = 3; }, 0, {vH1, noData}},
      {__LINE__,
       [](SwirlResults& r) { r.vH1Status = 4; },
       0,
       {vH1, "     Ошибка : Расстояние db превышает допустимые пределы !"}},
      {__LINE__,
       [](SwirlResults& r) { r.vH1Status = 5; },
       0,
       {vH1, "     Ошибка : Расстояние H1 превышает допустимые пределы !"}},
      {__LINE__, [](SwirlResults& r) { r.vH1 = 0.0999f; }, 0, {vH1 + "  vH1 < 0.10м/с"}},
      {__LINE__, [](SwirlResults& r) { r.vH1 = 0.1f; }, 0, {vH1 + "  vH1 = 0.10м/с"}},
      {__LINE__, [](SwirlResults& r) { r.vLStatus = 1; }, 1, {vL, flow}},
      {__LINE__, [](SwirlResults& r) { r.vLStatus = 2; }, 1, {vL, noData}},
      {__LINE__, [](SwirlResults& r) { r.vLStatus = 3; }, 1, {vL, path}},
      {__LINE__,
       [](SwirlResults& r) { r.vLStatus = 4; },
       1,
       {vL, "     Ошибка : Скорость воздуха vL превышает значение 0.70м/с !"}},
      {__LINE__,
       [](SwirlResults& r) { r.vL = 0.05f; },
       1,
       {"Скорость воздуха вдоль стены на расстоянии L ( L=2.7м ) :   vL < 0.10м/с"}},
      {__LINE__, [](SwirlResults& r) { r.dtH1Status = 2; }, 2, {mid, noData}},
      {__LINE__, [](SwirlResults& r) { r.dtH1Status = 3; }, 2, {mid, path}},
      {__LINE__, [](SwirlResults& r) { r.dtLStatus = 1; }, 3, {wall, flow}},
      {__LINE__, [](SwirlResults& r) { r.dtLStatus = 3; }, 3, {wall, path}},
      {__LINE__, [](SwirlResults& r) { r.dptStatus = 1; }, 4, {drop, flow}},
      {__LINE__, [](SwirlResults& r) { r.dptStatus = 2; }, 4, {drop, noData}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A fresh copy for each case, so that edits do not add up.
    SwirlResults r = FoundResults();
    c.edit(r);
    const Lines lines = Split(SwirlResultText(Za8Design(), Za8_500_24(), r));
    // Must be fatal: with fewer lines the iterators below would run past the end. The last cases,
    // at 4 with two lines, need 12.
    ASSERT_GE(lines.size(), 6 + c.at + c.expected.size());
    // Skips the six input lines; a wall-ratio failure, at 3, is read from lines[9] and lines[10].
    const Lines got(lines.begin() + 6 + c.at, lines.begin() + 6 + c.at + c.expected.size());
    EXPECT_EQ(got, c.expected);
    // The blocks after a failed one are built as usual.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Уровень звуковой мощности шума,  излучаемого "
                        "воздухораспределителем :"),
              lines.end());
  }
}

// Takes one text through three states of the sound: found, listener at a diffuser, not found. The
// lines before the sound block stay the same, so the later parts can count on their indexes.
TEST(SwirlResultText, SingleDiffuserAndTheSoundBlock) {
  ProjectState s = Za8Design();
  s.Diffuser_nl = s.Diffuser_nb = 1;
  s.Criteria_SoundIncrease = 0;
  SwirlResults r = FoundResults();
  // What a run leaves for a single diffuser. The text drops the two blocks because of the counts
  // in `s`, not because of this status.
  r.vH1Status = r.dtH1Status = -1;
  Lines lines = Split(SwirlResultText(s, Za8_500_24(), r));
  // Index 11 is the highest read below, so a shorter text has to stop the test here.
  ASSERT_GE(lines.size(), 12u);
  EXPECT_TRUE(lines[6].starts_with("Скорость воздуха вдоль стены")) << lines[6];
  EXPECT_TRUE(lines[7].ends_with("( L=2.7м ) :   dtL/dtz = 0.050   dtL = -0.4K")) << lines[7];
  EXPECT_EQ(lines[8], "Потери давления в диффузоре :   dpt = 27Пa");
  // No increase: two empty lines before the sound power.
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], "Уровень звуковой мощности шума,  излучаемого воздухораспределителем :");

  // A listener at a diffuser: the power, an empty line and one line for the room level.
  r.soundStatus = kSwirlListenerAtSource;
  lines = Split(SwirlResultText(s, Za8_500_24(), r));
  // Nine lines up to the pressure drop, two empty ones, the power heading with two lines of
  // levels, an empty line and the line for the listener.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[11], "Уровень звуковой мощности шума,  излучаемого воздухораспределителем :");
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15], sound::kListenerAtSourceLine);

  // No sound: the text ends with the pressure drop.
  r.soundStatus = 1;
  // Six input lines, wall velocity, wall ratio and pressure drop. As Split keeps a final empty
  // line, the count also shows that no newline trails.
  lines = Split(SwirlResultText(s, Za8_500_24(), r));
  EXPECT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.back(), "Потери давления в диффузоре :   dpt = 27Пa");
}

// The size and a few fixed places, among them the first separator at 12 and the last line at 24,
// catch a piece that was added, lost or moved.
TEST(SwirlLegend, TwentyFivePiecesWithTheirUnits) {
  const Lines lines = Split(SwirlLegendText());
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "V   [ м3/час ] :  Расход воздуха через диффузор");
  EXPECT_EQ(lines[8], "LWA   [ дБ(A) ] :   A-взвешенный уровень звуковой мощности");
  EXPECT_EQ(lines[9], "LpA   [ dB(A) ] :   A-взвешенный уровень звукового давления в помещении");
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[24], "ниже температуры воздуха в помещении.");
}

// Runs the real calculations on tables that hold one value throughout, so the expected results do
// not depend on where the design falls within the grid: 0.25 m/s for vH1, 0.2 m/s for vL, 0.05 for
// a ratio, 20 Pa for the drop.
class SwirlResultsCompute : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    WriteConstantSwirlTables(m_dir.Path());
  }
};

TEST_F(SwirlResultsCompute, EveryCalculationInTheWindowsOrder) {
  // Notes the names of the tables as they are opened, which is how the test sees the order of the
  // calculations from outside.
  RecordingTables tables;
  auto r = ComputeSwirlResults(Za8Design(), Za8_500_24(), tables);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->vH1Status, 0);
  EXPECT_FLOAT_EQ(r->vH1, 0.25f);
  EXPECT_EQ(r->vLStatus, 0);
  EXPECT_FLOAT_EQ(r->vL, 0.2f);
  EXPECT_FLOAT_EQ(r->L, 2.7f);
  EXPECT_EQ(r->dtH1Status, 0);
  EXPECT_FLOAT_EQ(r->dtH1, 0.05f);
  EXPECT_EQ(r->dtLStatus, 0);
  EXPECT_EQ(r->dptStatus, 0);
  EXPECT_FLOAT_EQ(r->dpt, 20);
  EXPECT_EQ(r->soundStatus, 0);
  EXPECT_FLOAT_EQ(r->sound.lw[0], 43);  // 40 dB and the increase of 3 dB
  // front() and back() of an empty list are undefined, so this check has to end the test.
  ASSERT_FALSE(tables.Opened().empty());
  // The first and last names pin both ends of the order: the velocity between diffusers comes
  // first, the sound last.
  EXPECT_TRUE(tables.Opened().front().starts_with("UBvh1")) << tables.Opened().front();
  EXPECT_TRUE(tables.Opened().back().starts_with("UBlp")) << tables.Opened().back();
}

TEST_F(SwirlResultsCompute, SingleDiffuserSkipsTheMidpointCalculations) {
  ProjectState s = Za8Design();
  s.Diffuser_nl = s.Diffuser_nb = 1;
  RecordingTables tables;
  auto r = ComputeSwirlResults(s, Za8_500_24(), tables);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->vH1Status, -1);
  EXPECT_EQ(r->dtH1Status, -1);
  // The statuses alone would not tell a skipped calculation from one that read its table in vain;
  // the names show that none was opened for vH1.
  for (const std::string& name : tables.Opened()) {
    EXPECT_FALSE(name.starts_with("UBvh1")) << name;
  }
}

// A flow outside the grid leaves vL's L unset; the text shows X + H1 all the same.
TEST_F(SwirlResultsCompute, PathLengthWithAFlowOutsideTheGrid) {
  ProjectState s = Za8Design();
  s.Diffuser_FlowPerDiffuser = 5000;
  auto r = ComputeSwirlResults(s, Za8_500_24());
  // A flow outside the grid is a status and not an error, so the results are there and the later
  // calculations were run.
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->vLStatus, kSwirlFlowOutside);
  EXPECT_FLOAT_EQ(r->L, SwirlWallPathLength(s));
  const std::string text = SwirlResultText(s, Za8_500_24(), *r);
  // Looks in the wall-ratio line, because the velocity line leaves out its length when it has no
  // value to show.
  EXPECT_NE(text.find("L=X+H1 ( L=2.7м ) : "), std::string::npos) << text;
}

// The values a damaged project file can hold, in every stored field the text reads, run through
// the window's calculations on constant tables: each line shows its number or says "не
// вычисляется"; and the same for values the calculations could hand the text.
TEST_F(SwirlResultsCompute, ExtremeValuesShowNoAbsurdNumber) {
  const air_testing::QuietFloatingPoint quiet;
  // Pointers to members let one loop spoil a single field at a time while the rest keep the
  // design's values. A further float field read by the text belongs in this list.
  float ProjectState::*const stored[] = {
      &ProjectState::Room_AllowedVelocity, &ProjectState::Room_Temperature,
      &ProjectState::Supply_TemperatureK,  &ProjectState::Diffuser_FlowPerDiffuser,
      &ProjectState::Room_Height,          &ProjectState::Room_OccupiedZoneHeight,
      &ProjectState::Diffuser_X1,          &ProjectState::Diffuser_dl,
      &ProjectState::Diffuser_db,          &ProjectState::Criteria_SoundIncrease,
  };
  // Set directly, since constant tables would not yield such values. The statuses stay at found,
  // so the text has to deal with the number itself instead of printing a message.
  float SwirlResults::*const computed[] = {&SwirlResults::vH1, &SwirlResults::vL,
                                           &SwirlResults::L,   &SwirlResults::dtH1,
                                           &SwirlResults::dtL, &SwirlResults::dpt};
  for (const float v : air_testing::kExtremeFloats) {
    for (float ProjectState::*field : stored) {
      ProjectState s = Za8Design();
      s.*field = v;
      const auto r = ComputeSwirlResults(s, Za8_500_24());
      // Even an infinite or absurd input must end in statuses; an error is left for tables that
      // cannot be read.
      ASSERT_TRUE(r.has_value());
      const std::string text = SwirlResultText(s, Za8_500_24(), *r);
      EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << v << "\n" << text;
    }
    for (float SwirlResults::*field : computed) {
      SwirlResults r = FoundResults();
      r.*field = v;
      const std::string text = SwirlResultText(Za8Design(), Za8_500_24(), r);
      EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << v << "\n" << text;
    }
  }
  // The loops rule out absurd numbers, while this part pins what stands in their place. Both flow
  // figures go together, and an infinite L is replaced inside its brackets without touching the
  // velocity behind it.
  ProjectState s = Za8Design();
  s.Diffuser_FlowPerDiffuser = 1e30f;
  SwirlResults r = FoundResults();
  r.L = INFINITY;
  const Lines lines = Split(SwirlResultText(s, Za8_500_24(), r));
  EXPECT_EQ(lines[5], "Расход воздуха через диффузор :   Vol не вычисляется");
  EXPECT_EQ(lines[7],
            "Скорость воздуха вдоль стены на расстоянии L ( L не вычисляется ) :   vL = 0.23м/с");
}

TEST_F(SwirlResultsCompute, AMissingDatabaseIsTheError) {
  // The pressure drop comes after the velocities and the ratios, so the run fails midway; the
  // caller then gets the error alone, without the values found before it.
  std::filesystem::remove(m_dir.File("UBdpt.sqlite"));
  auto r = ComputeSwirlResults(Za8Design(), Za8_500_24());
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(r.error().file.find("UBdpt"), std::string::npos) << r.error().file;
}

}  // namespace
}  // namespace swirl_results_test
}  // namespace mur5::swirl
