// The texts of the round slot diffusers' results window: the results text from hand-made
// result values (every line, the velocity rule, the lines a missing value leaves out), the
// choice of the jet routines by mode and duct count on a small design, the loudness rule, the
// legend and the heating throw message.
#include "design/round_slot/round_slot_result_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "design/round_slot/round_slot_velocity.h"
#include "design/sound/sound_text.h"
#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/core/text.h"
#include "platform/testing/extreme_values.h"
#include "platform/testing/fixture_files.h"

namespace mur5::round_slot {
namespace round_slot_result_text_test {
namespace {

// RTB-13/2 on a 0.2 m duct 3.5 m up in a 10 × 6 × 4 m room at 22 °C, cooled with air stored
// as 289 K; 200 l/s through two ducts (vd = 0.1 · 4 / π / 0.04 = 3.18 m/s).
ProjectState Design() {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 4;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  s.Air_Flow = 200;
  s.DuctDiffuser_SizeIndex = 1;
  s.DuctDiffuser_FlowPerMetre = 40;
  s.DuctDiffuser_Length = 1;
  s.DuctDiffuser_Diameter = 0.2f;
  s.DuctDiffuser_MountHeight = 3.5f;
  s.DuctDiffuser_X1 = 2.5f;
  s.DuctDiffuser_X2 = 2.5f;
  s.DuctDiffuser_X3 = 1;
  s.DuctDiffuser_dl = 5;
  s.DuctDiffuser_db = 2;
  s.DuctDiffuser_nl = 2;
  s.DuctDiffuser_nb = 2;
  s.DuctDiffuser_Mode = 2;
  return s;
}

// Values chosen to show each format: two decimals, one, none, and the rounding of each.
RoundSlotResults Values() {
  RoundSlotResults r;
  r.cooling = RoundSlotCoolingJets{
      {0.456f, 0.1f}, RoundSlotJetVelocities{0.099f, 0.25f}, RoundSlotSecondJet::RightWall};
  r.vd = 3.18f;
  r.dpt = 12.34f;
  RoundSlotSoundLevels level;
  level.lw = {30.4f, 31, 32, 33, 34, 35, 36, 37.6f};
  level.lwa = 40.25f;
  level.lp = {20, 21, 22, 23, 24, 25, 26, 27};
  level.lpa = 30.04f;
  level.nr = 25;
  r.sound = level;
  return r;
}

const char* const kFullText =
    "Тип воздухораспределителя :   RTB-13/2\n"
    "\nОптимальная температура помещения : to = 22.0°C"
    "\nТемпература приточного воздуха : tz = 16.0°C"
    "\nРабочая разность температур : dtz = -6.0°C\n"
    "\nРасход воздуха через воздухораспределитель на 1 м : Vol = 40.0л/с м"
    "\nЛевая стена :"
    "\n     Скорость воздуха в струе на границе обслуживаемой зоны : vH1 = 0.46м/с"
    "\n     Скорость воздуха в струе на уровне пола : vH2 = 0.10м/с"
    "\nПравая стена :"
    "\n     Скорость воздуха в струе на границе обслуживаемой зоны : vH1 < 0.10м/с"
    "\n     Скорость воздуха в струе на уровне пола : vH2 = 0.25м/с"
    "\nСредняя скорость воздуха в воздуховоде : vd = 3.2м/с"
    "\nПотери давления в диффузоре : dpt = 12.3Пa"
    "\n\n"
    "\nУровень звуковой мощности шума,  излучаемого воздухораспределителем :"
    "\nLW63 = 30дБ   LW125 = 31дБ   LW250 = 32дБ   LW500 = 33дБ   LW1000 = 34дБ"
    "\nLW2000 = 35дБ   LW4000 = 36дБ   LW8000 = 38дБ   LWA = 40.2дБ(A)\n"
    "\nУровень звукового давления в помещении на расстоянии 1.8м :"
    "\nLp63 = 20дБ   Lp125 = 21дБ   Lp250 = 22дБ   Lp500 = 23дБ   Lp1000 = 24дБ"
    "\nLp2000 = 25дБ   Lp4000 = 26дБ   Lp8000 = 27дБ   LpA = 30.0дБ(A)   NR = 25";

// The values a damaged project file can hold, in the stored fields the text reads and in the
// results it is given: each line shows its number or says "не вычисляется", and the rest stands.
TEST(RoundSlotResultText, ExtremeValuesShowNoAbsurdNumber) {
  using Set = std::function<void(ProjectState&, RoundSlotResults&, float)>;
  const Set sets[] = {
      [](ProjectState& s, RoundSlotResults&, float v) { s.DuctDiffuser_FlowPerMetre = v; },
      [](ProjectState& s, RoundSlotResults&, float v) { s.Room_Temperature = v; },
      [](ProjectState& s, RoundSlotResults&, float v) { s.Supply_TemperatureK = v; },
      [](ProjectState& s, RoundSlotResults&, float v) { s.Room_OccupiedZoneHeight = v; },
      [](ProjectState&, RoundSlotResults& r, float v) { r.vd = v; },
      [](ProjectState&, RoundSlotResults& r, float v) { r.dpt = v; },
      [](ProjectState&, RoundSlotResults& r, float v) {
        r.heating = RoundSlotHeatingThrow{v, v};
      },
  };
  const air_testing::QuietFloatingPoint quiet;
  for (std::size_t i = 0; i < std::size(sets); ++i) {
    for (float v : air_testing::kExtremeFloats) {
      ProjectState s = Design();
      RoundSlotResults r = Values();
      sets[i](s, r, v);
      const std::string text = RoundSlotResultText(s, r);
      EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text)) << i << " " << v << "\n" << text;
    }
  }
  ProjectState s = Design();
  RoundSlotResults r = Values();
  s.DuctDiffuser_FlowPerMetre = -FLT_MAX;
  r.dpt = 1e30f;
  const std::string text = RoundSlotResultText(s, r);
  EXPECT_NE(text.find("\nРасход воздуха через воздухораспределитель на 1 м : Vol не вычисляется"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nПотери давления в диффузоре : dpt не вычисляется"), std::string::npos);
  EXPECT_NE(text.find("\nСредняя скорость воздуха в воздуховоде : vd = 3.2м/с"), std::string::npos);
}

// Every line of a full text; with no inc and no rt the sound block opens with two empty lines.
TEST(RoundSlotResultText, EveryLineOfATwoSidedDesign) {
  EXPECT_EQ(RoundSlotResultText(Design(), Values()), kFullText);
}

std::string Without(std::string text, const std::string& lines) {
  const size_t at = text.find(lines);
  EXPECT_NE(at, std::string::npos) << lines;
  if (at != std::string::npos) text.erase(at, lines.size());
  return text;
}

// A missing value leaves out exactly its lines; the one-jet modes print the pair plainly; a
// size from a damaged file has no name.
TEST(RoundSlotResultText, LinesFollowTheValuesThere) {
  const std::string twoSides = std::string(kFullText).substr(
      std::string(kFullText).find("\nЛевая"),
      std::string(kFullText).find("\nСредняя") - std::string(kFullText).find("\nЛевая"));
  const std::string soundBlock =
      std::string(kFullText).substr(std::string(kFullText).find("\n\n\nУровень звуковой"));
  struct Case {
    int line;
    std::function<void(ProjectState&, RoundSlotResults&)> edit;
    std::function<std::string(std::string)> expected;
  } cases[] = {
      {__LINE__, [](ProjectState&, RoundSlotResults& r) { r.cooling.reset(); },
       [&](std::string t) { return Without(t, twoSides); }},
      {__LINE__, [](ProjectState&, RoundSlotResults& r) { r.dpt.reset(), r.vd.reset(); },
       [](std::string t) {
         return Without(Without(t, "\nСредняя скорость воздуха в воздуховоде : vd = 3.2м/с"),
                        "\nПотери давления в диффузоре : dpt = 12.3Пa");
       }},
      // A listener at a diffuser: the power, and one line in place of the room level.
      {__LINE__, [](ProjectState&, RoundSlotResults& r) { r.sound->listenerAtSource = true; },
       [&](std::string t) {
         return t.substr(0, t.find("\nУровень звукового давления в помещении")) + "\n" +
                std::string(sound::kListenerAtSourceLine);
       }},
      {__LINE__,
       [](ProjectState& s, RoundSlotResults& r) {
         r.sound.reset();
         s.Criteria_SoundIncrease = 3;  // the criteria go with the sound block
       },
       [&](std::string t) { return Without(t, soundBlock); }},
      {__LINE__,
       [](ProjectState& s, RoundSlotResults&) {
         s.Criteria_SoundIncrease = 3;
         s.Criteria_ReverberationTime = 1.25f;
       },
       [](std::string t) {
         const size_t at = t.find("\n\n\nУровень звуковой");
         return t.insert(at + 1,
                         "\nУровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ"
                         "\nВремя отражения звука : rt = 1.2с");
       }},
      {__LINE__,
       [](ProjectState&, RoundSlotResults& r) {
         r.cooling->second.reset();
         r.cooling->first = {std::numeric_limits<float>::quiet_NaN(), 0};
       },
       [&](std::string t) {
         return t.replace(t.find(twoSides), twoSides.size(),
                          "\nСкорость воздуха в струе на границе обслуживаемой зоны : vH1 < 0.10м/с"
                          "\nСкорость воздуха в струе на уровне пола : vH2 < 0.10м/с");
       }},
      {__LINE__,
       [](ProjectState&, RoundSlotResults& r) {
         r.cooling->secondAgainst = RoundSlotSecondJet::ServedSpace;
       },
       [](std::string t) {
         return t.replace(t.find("\nПравая стена :"), std::string("\nПравая стена :").size(),
                          "\nПространство, обслуживаемое воздухораспределителем :");
       }},
      {__LINE__,
       [](ProjectState&, RoundSlotResults& r) {
         r.cooling.reset();
         r.heating = RoundSlotHeatingThrow{2.25f, 3.96f};
       },
       [&](std::string t) {
         return t.replace(t.find(twoSides), twoSides.size(),
                          "\nВертикальный выброс струи воздухораспределителя : h1 = 2.2м"
                          "\nМаксимальный выброс воздухораспределителя : h1max = 4.0м");
       }},
      {__LINE__, [](ProjectState& s, RoundSlotResults&) { s.DuctDiffuser_SizeIndex = 14; },
       [](std::string t) { return Without(t, "RTB-13/2"); }},
      {__LINE__, [](ProjectState& s, RoundSlotResults&) { s.DuctDiffuser_Series = 1; },
       [](std::string t) { return Without(t, "RTB-13/2"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design();
    RoundSlotResults r = Values();
    c.edit(s, r);
    EXPECT_EQ(RoundSlotResultText(s, r), c.expected(kFullText));
  }
}

TEST(RoundSlotResultText, SizeNames) {
  ProjectState s;
  s.DuctDiffuser_SizeIndex = 9;
  EXPECT_EQ(RoundSlotSizeName(s), "RTB-13/10");
  s.DuctDiffuser_SizeIndex = -1;
  EXPECT_EQ(RoundSlotSizeName(s), "");
}

// Only a level above the allowed one warns.
TEST(RoundSlotResultText, LoudnessWarningAboveTheAllowedLevel) {
  const ProjectState s = Design();
  RoundSlotResults r = Values();
  r.sound->lpa = 35;
  EXPECT_FALSE(RoundSlotTooLoud(s, r));
  r.sound->lpa = 35.1f;
  EXPECT_TRUE(RoundSlotTooLoud(s, r));
  r.sound.reset();
  EXPECT_FALSE(RoundSlotTooLoud(s, r));
}

// The routines of Diffuser_dpt read their loss values from a fixture table: ζ = 1 everywhere.
class RoundSlotResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(m_dir.Path(), "RTB13dpt",
                                      {air_testing::RampTable("RTB13_dpt", 19, 14, 1, 0, 0)});
  }
  void TearDown() override { platform::SetProgramFolder(m_saved); }

  air_testing::TempFolder m_dir;
  std::string m_saved;
};

// The mode alone picks the jets; the radius a picture left behind plays no part.
TEST_F(RoundSlotResultsTest, JetsByModeAndDuctCount) {
  struct Case {
    int line;
    int mode;
    int nl;
    bool cooling, second, heating;
    RoundSlotSecondJet against;
  } cases[] = {
      {__LINE__, 0, 1, true, false, false, RoundSlotSecondJet::RightWall},
      {__LINE__, 1, 1, true, false, false, RoundSlotSecondJet::RightWall},
      {__LINE__, 2, 1, true, true, false, RoundSlotSecondJet::RightWall},
      {__LINE__, 2, 2, true, true, false, RoundSlotSecondJet::ServedSpace},
      {__LINE__, 3, 3, true, true, false, RoundSlotSecondJet::ServedSpace},
      {__LINE__, 2, 0, false, false, false, RoundSlotSecondJet::RightWall},
      {__LINE__, 4, 2, false, false, true, RoundSlotSecondJet::RightWall},
      {__LINE__, 5, 1, false, false, false, RoundSlotSecondJet::RightWall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design();
    s.DuctDiffuser_Mode = c.mode;
    s.DuctDiffuser_nl = c.nl;
    s.DuctDiffuser_dl = c.nl > 1 ? 10.0f / static_cast<float>(c.nl) : 5;
    s.DuctDiffuser_X1 = s.DuctDiffuser_X2 = s.DuctDiffuser_dl / 2;
    if (c.mode == 4) s.Supply_TemperatureK = 305;
    s.DuctDiffuser_Radius = 2;  // a stale radius
    auto r = ComputeRoundSlotResults(s);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->cooling.has_value(), c.cooling);
    EXPECT_EQ(r->heating.has_value(), c.heating);
    if (!r->cooling) continue;
    EXPECT_EQ(r->cooling->second.has_value(), c.second);
    if (c.second) {
      EXPECT_EQ(r->cooling->secondAgainst, c.against);
    }
    if (c.mode == 0) {
      float vH1 = 0, vH2 = 0;
      s.DuctDiffuser_Radius = 0.1f;
      ASSERT_EQ(Diffuser_CoolingOneLeft_vel(s, vH1, vH2), 0);
      EXPECT_EQ(r->cooling->first.vH1, vH1);
      EXPECT_EQ(r->cooling->first.vH2, vH2);
    }
  }
}

// A jet that cannot be computed says why in one line where its velocities would stand, and
// takes nothing else with it: the inner jet of ducts 4 cm apart has no point before the middle,
// the left-wall jet keeps its lines; a jet carried past wall and floor by an allowed velocity
// below 0.1 m/s falls in no case.
TEST_F(RoundSlotResultsTest, AJetWithoutVelocitiesSaysWhyAndKeepsTheOther) {
  ProjectState s = Design();
  s.DuctDiffuser_dl = 0.04f;
  auto r = ComputeRoundSlotResults(s);
  ASSERT_TRUE(r.has_value());
  ASSERT_TRUE(r->cooling && r->cooling->second);
  EXPECT_EQ(r->cooling->first.status, kRoundSlotFound);
  EXPECT_EQ(r->cooling->second->status, kRoundSlotNoWallPoint);
  const std::string text = RoundSlotResultText(s, *r);
  EXPECT_NE(text.find("\nЛевая стена :\n     Скорость воздуха в струе на границе обслуживаемой "
                      "зоны : vH1 "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nПространство, обслуживаемое воздухораспределителем :\n     vH1, vH2 "
                      "не вычисляются : воздуховоды стоят слишком близко друг к другу\n"),
            std::string::npos)
      << text;

  s = Design();
  s.DuctDiffuser_Mode = 0;
  s.DuctDiffuser_nl = 1;
  s.Room_AllowedVelocity = 0.01f;
  s.DuctDiffuser_X1 = 6;
  s.Room_Height = 40;
  s.DuctDiffuser_MountHeight = 39;
  s.Supply_TemperatureK = 294.9f;
  s.DuctDiffuser_FlowPerMetre = 10;
  r = ComputeRoundSlotResults(s);
  ASSERT_TRUE(r.has_value());
  ASSERT_TRUE(r->cooling);
  EXPECT_EQ(r->cooling->first.status, kRoundSlotNoCase);
  EXPECT_NE(RoundSlotResultText(s, *r).find(
                "\nvH1, vH2 не вычисляются : струя не достигает стены и пола и не затухает"),
            std::string::npos);
}

// vd and dpt come together from a diameter within the table; the sound from a flow per slot row
// within 5.5 … 55 l/s·m.
TEST_F(RoundSlotResultsTest, PressureDropAndSoundByTheirRanges) {
  struct Case {
    int line;
    float diameter;
    float flow;
    bool dpt, sound;
  } cases[] = {
      {__LINE__, 0.2f, 40, true, true},
      {__LINE__, 0.1f, 40, false, true},
      {__LINE__, 1.0f, 40, false, true},
      {__LINE__, 0.2f, 10, true, false},  // 5 l/s·m per slot row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Design();
    s.DuctDiffuser_Diameter = c.diameter;
    s.DuctDiffuser_FlowPerMetre = c.flow;
    auto r = ComputeRoundSlotResults(s);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->dpt.has_value(), c.dpt);
    EXPECT_EQ(r->vd.has_value(), c.dpt);
    EXPECT_EQ(r->sound.has_value(), c.sound);
  }
  ProjectState s = Design();
  auto r = ComputeRoundSlotResults(s);
  ASSERT_TRUE(r.has_value() && r->vd);
  EXPECT_NEAR(*r->vd, 0.1 * 4 / 3.1415927 / 0.04, 1e-5);
}

TEST_F(RoundSlotResultsTest, AMissingLossTableIsTheError) {
  std::filesystem::remove(m_dir.File("RTB13dpt.sqlite"));
  auto r = ComputeRoundSlotResults(Design());
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(platform::DescribeError(r.error()).find("RTB13dpt"), std::string::npos);
}

TEST(RoundSlotLegendText, TwentyTwoLinesWithTheirSpelling) {
  const std::string legend = RoundSlotLegendText();
  EXPECT_EQ(std::count(legend.begin(), legend.end(), '\n'), 21);
  EXPECT_TRUE(
      legend.starts_with("dtz   [ K ] :   Рабочая разность температур\nVol   [ л/с м ] :   "
                         "Расход воздуха на 1 м длины воздухораспределителя\n"));
  EXPECT_NE(legend.find("в помещении\ndpt   [ Пa ] :   Потери давления в диффузоре\n\nРазмещение "
                        ":\nX1   [ м ] :"),
            std::string::npos);
  EXPECT_TRUE(
      legend.ends_with("\nnl   [  ] :   Количество воздуховодов по длине помещения"
                       "\nnb   [  ] :   Количество диффузоров по ширине помещения"
                       "\ndl   [ м ] :   Расстояние между воздуховодами"
                       "\ndb   [ м ] :   Расстояние между диффузорами"));
}

// The message gives the rest depth of the results' h1max; supply air at room temperature has
// none, and neither the lines nor the message claim one.
TEST(RoundSlotHeatingThrow, MessageInHeatingOnlyWithAFiniteDepth) {
  ProjectState s = Design();
  s.DuctDiffuser_Mode = 4;
  s.Supply_TemperatureK = 305;
  float h1 = 0, h1max = 0;
  ASSERT_EQ(Diffuser_HeatingVertical_h1(s, h1, h1max), 0);
  const auto message = RoundSlotHeatingThrowMessage(s);
  ASSERT_TRUE(message.has_value());
  EXPECT_TRUE(message->starts_with(platform::Format(
      "Дальнобойность струи или максимальная длина выброса для воздухораспределителя при "
      "отоплении - %1.1fм !\nВ неизотермических условиях",
      static_cast<double>(h1max))));
  EXPECT_TRUE(message->ends_with("зависит от начального значения критерия Архимеда."));

  s.Supply_TemperatureK = 295;  // 22 °C
  EXPECT_FALSE(RoundSlotHeatingThrowMessage(s).has_value());
  EXPECT_FALSE(RoundSlotHeatingThrowOf(s).has_value());
  s.Supply_TemperatureK = 305;
  s.DuctDiffuser_Mode = 3;
  EXPECT_FALSE(RoundSlotHeatingThrowMessage(s).has_value());
  s.DuctDiffuser_Mode = 4;
  s.DuctDiffuser_SizeIndex = 14;
  EXPECT_FALSE(RoundSlotHeatingThrowMessage(s).has_value());
}

}  // namespace
}  // namespace round_slot_result_text_test
}  // namespace mur5::round_slot
