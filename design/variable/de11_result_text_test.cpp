// The results page of the DE-11 / ZA-11VA in each of its cases, on the tables of
// de11_test_tables.h: the lines of the case, the limit messages in their order, and what is
// written back.
#include "design/variable/de11_result_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "design/sound/sound_text.h"
#include "design/variable/de11_test_tables.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/variable_status.h"
#include "design/variable/variable_test_fixture.h"
#include "platform/core/program_wording.h"

namespace mur5::variable {
namespace de11_result_text_test {
namespace {

using Texts = std::vector<std::string>;

Texts Lines(const std::string& text) {
  Texts lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of the case: after the type line, before the pressure drop.
Texts CaseLines(const std::string& text) {
  Texts lines = Lines(text);
  Texts out;
  for (size_t i = 1; i < lines.size() && !lines[i].starts_with("Потери давления"); ++i) {
    out.push_back(lines[i]);
  }
  return out;
}

Texts MessageTexts(const De11ResultsPage& page) {
  Texts texts;
  for (const platform::MessageRequest& m : page.messages) texts.push_back(m.text);
  return texts;
}

const std::string kFlow = "Расход воздуха через диффузор : Vol = 195.0л/с   ( 702.0м3/час )";
const std::string kArea = "Площадь живого диффузора : Aeff = 0.078м2";
const std::string kVeff = "Скорость воздуха в живом сечении диффузора : veff = 2.50м/с";

Texts CoolingHead(const char* height = "3.2", const char* tz = "16.0", const char* dtz = "-6.0") {
  return {"Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = 0.20м/с",
          "Оптимальная температура помещения : to = 22.0°C",
          std::string("Температура приточного воздуха : tz = ") + tz + "°C",
          std::string("Рабочая разность температур : dtz = ") + dtz + "°C",
          kFlow,
          kArea,
          kVeff,
          std::string("Высота установки диффузора : H = ") + height + "м"};
}
Texts HeatingHead(const char* height = "3.2") { return CoolingHead(height, "28.0", "6.0"); }

Texts Join(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const char* const kC15 =
    "Ограничения по рабочей  разности температур. Максимальная рабочая разность температур для "
    "охлаждения - -15K.";
const char* const kA30 =
    "Ограничения по углу поворота лопаток. Минимальный угол для охлаждения - 30°.\n"
    "Высота установки воздухораспределителя должна быть уменьшена.";
const char* const kA45 =
    "Ограничения на угол поворота лопаток. Минимальный угол для нагревания - 45°.\n"
    "Высота установки воздухораспределителя должна быть уменьшена.";
const char* const kNS = "Не найдено решение для заданных условий.";
const char* const kHalf = "Длина выброса для отопления должна быть вдвое меньше !";
const char* const kVelocity =
    "Длина выброса струи при отоплении определяется при скорости 0.20м/с на оси струи !";

class De11ResultTextTest : public VariableTablesTest {
 protected:
  void SetUp() override {
    VariableTablesTest::SetUp();
    WriteDe11Tables(m_dir.Path());
  }
  static De11ResultsPage Page(ProjectState& s) {
    auto page = De11ResultsPageOf(s);
    EXPECT_TRUE(page.has_value()) << (page ? "" : platform::DescribeError(page.error()));
    return page.value_or(De11ResultsPage{});
  }
};

TEST_F(De11ResultTextTest, EachCaseWithItsLinesMessagesAndWriteBack) {
  struct Case {
    int line;
    int type;
    float dtz;
    std::function<void(ProjectState&)> set;
    Texts lines;
    Texts messages;
    float bladeAngle = 40;  // after the page
    float initialAngle = 30;
    int washers = 0;
    std::string caption = "";
  };
  const auto none = [](ProjectState&) {};
  const auto fixed = [](float angle) {
    return [angle](ProjectState& s) {
      s.VarDiffuser_FixedAngle = 1;
      s.VarDiffuser_BladeAngle = angle;
    };
  };
  const auto mounted = [](float h) {
    return [h](ProjectState& s) { s.VarDiffuser_MountHeight = h; };
  };
  const auto attached = [](ProjectState& s) { s.VarDiffuser_AttachedJet = 1; };
  const std::string kCool = "Результаты расчета для охлаждения";
  const std::string kHeat = "Результаты расчета  для отопления";
  const Case cases[] = {
      // Searched angle: the largest from 50° down throwing within H1 = 1.43 m.
      {__LINE__,
       0,
       -6,
       none,
       Join(CoolingHead(), {"Угол поворота лопаток : Угол = 38°", "Выброс диффузора : h1 = 1.4м"}),
       {},
       38},
      {__LINE__, 0, -6, mounted(2.5f), CoolingHead("2.5"), {kA30}},
      {__LINE__,
       0,
       6,
       [](ProjectState& s) { s.Room_AllowedVelocity = 0.25f; },
       Join(HeatingHead(), {"Угол поворота лопаток : Угол = 49°", "Выброс диффузора : h1 = 1.4м"}),
       {kVelocity},
       49},
      // 90° accepted with its 3 m below H1 = 3.1 m: the throw should be half as long.
      {__LINE__,
       0,
       6,
       mounted(4.9f),
       Join(HeatingHead("4.9"), {"Угол поворота лопаток : Угол = 90°",
                                 "Выброс диффузора : h1 = 3.0м", std::string("   ") + kHalf}),
       {kHalf},
       90},
      // Not even 45° within H1: 45° and its throw are shown and kept.
      {__LINE__,
       0,
       6,
       mounted(2.5f),
       Join(HeatingHead("2.5"),
            {"Угол поворота лопаток : Угол = 45°", "Выброс диффузора : h1 = 1.0м"}),
       {kA45},
       45},
      // Set angle.
      {__LINE__,
       0,
       -6,
       fixed(40),
       Join(CoolingHead(), {"Угол поворота лопаток : Угол = 40°", "Выброс диффузора : h1 = 1.5м"}),
       {}},
      // Colder than −15 K says so, as every other cooling case does.
      {__LINE__,
       0,
       -16,
       fixed(40),
       Join(CoolingHead("3.2", "6.0", "-16.0"), {"Угол поворота лопаток : Угол = 40°"}),
       {kC15}},
      {__LINE__,
       0,
       6,
       fixed(60),
       Join(HeatingHead(), {"Угол поворота лопаток : Угол = 60°", "Выброс диффузора : h1 = 2.0м"}),
       {},
       60},
      // Attached jet: the room height, the 30° throw · 1.417; none while heating.
      {__LINE__,
       0,
       -6,
       attached,
       Join(CoolingHead("4.0"),
            {"Угол поворота лопаток : Угол = 40°", "Выброс диффузора : h1 = 1.4м"}),
       {}},
      {__LINE__, 0, 6, attached, {}, {}},
      // ZA-11VA, free jet, cooling: the start angle searched and kept, or set.
      {__LINE__,
       1,
       -6,
       none,
       Join(CoolingHead(), {"Начальный угол поворота лопаток : sta = 38°",
                            "Угол поворота лопаток : Угол = 38°", "Выброс диффузора : h1 = 1.4м"}),
       {},
       38,
       38,
       0,
       kCool},
      {__LINE__, 1, -6, mounted(2.5f), CoolingHead("2.5"), {kA30}, 40, 30, 0, kCool},
      {__LINE__,
       1,
       -6,
       [](ProjectState& s) {
         s.VarDiffuser_FixedInitialAngle = 1;
         s.VarDiffuser_InitialAngle = 35;
         s.VarDiffuser_BladeAngle = 44;
       },
       Join(CoolingHead(), {"Начальный угол поворота лопаток : sta = 35°",
                            "Угол поворота лопаток : Угол = 44°", "Выброс диффузора : h1 = 1.7м"}),
       {},
       44,
       35,
       0,
       kCool},
      // ZA-11VA, free jet, heating: three washers turn the blades to 75° (2.625 m < 2.7 m).
      {__LINE__,
       1,
       6,
       mounted(4.5f),
       Join(HeatingHead("4.5"),
            {"Число металлических шайб : mr = 3", "Угол поворота лопаток : Угол = 75°",
             "Выброс диффузора : h1 = 2.6м"}),
       {},
       75,
       30,
       3,
       kHeat},
      // No count fits; the 0.20 m/s message comes after the status message.
      {__LINE__,
       1,
       6,
       [](ProjectState& s) { s.Room_AllowedVelocity = 0.25f; },
       HeatingHead(),
       {kNS, kVelocity},
       40,
       30,
       0,
       kHeat},
      {__LINE__,
       1,
       6,
       [](ProjectState& s) {
         s.VarDiffuser_FixedWashers = 1;
         s.VarDiffuser_WasherCount = 2;
         s.VarDiffuser_BladeAngle = 70;
       },
       Join(HeatingHead(), {"Число металлических шайб : mr = 2",
                            "Угол поворота лопаток : Угол = 70°", "Выброс диффузора : h1 = 2.5м"}),
       {},
       70,
       30,
       2,
       kHeat},
      // ZA-11VA, attached jet.
      {__LINE__,
       1,
       -6,
       attached,
       Join(Join({"Начальный угол поворота лопаток : 30°", "Число металлических шайб : 0"},
                 CoolingHead("4.0")),
            {"Угол поворота лопаток : Угол = 40°", "Выброс диффузора : h1 = 1.4м"}),
       {},
       40,
       30,
       0,
       kCool},
      {__LINE__, 1, 6, attached, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = De11Design(c.type, c.dtz);
    c.set(s);
    const De11ResultsPage page = Page(s);
    EXPECT_EQ(Lines(page.text).front(), std::string("Тип воздухораспределителя : ") +
                                            (c.type == 0 ? "DE-11 315" : "ZA-11VA 315"));
    EXPECT_EQ(CaseLines(page.text), c.lines);
    EXPECT_EQ(MessageTexts(page), c.messages);
    for (const platform::MessageRequest& m : page.messages) {
      EXPECT_EQ(m.caption, "Информация ");
      EXPECT_EQ(m.icon, platform::MsgIcon::Information);
    }
    EXPECT_EQ(s.VarDiffuser_BladeAngle, c.bladeAngle);
    EXPECT_EQ(s.VarDiffuser_InitialAngle, c.initialAngle);
    EXPECT_EQ(s.VarDiffuser_WasherCount, c.washers);
    EXPECT_EQ(s.Project_Modified, 0);
    EXPECT_EQ(page.pageCaption, c.caption);
  }
}

// A thermostat that turns the blades below the heating angles ends the washer search: no count
// gives the throw, and the window says so rather than showing the head lines alone.
TEST_F(De11ResultTextTest, AThermostatBelowTheHeatingAnglesSaysNoCountFits) {
  air_testing::WriteProductDatabase(m_dir.Path(), "UB11nx",
                                    {air_testing::ConstantTable("UB11nx", 21, 5, 40)});
  ProjectState s = De11Design(1, 6);
  const De11ResultsPage page = Page(s);
  EXPECT_EQ(CaseLines(page.text), HeatingHead());
  EXPECT_EQ(MessageTexts(page), Texts{kNS});
  EXPECT_EQ(s.VarDiffuser_WasherCount, 0);
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 40);
}

// The pressure drop at the written-back angle, then the sound block; the warning when the room
// gets more than allowed.
TEST_F(De11ResultTextTest, PressureDropAndSoundTail) {
  ProjectState s = De11Design();
  s.Criteria_SoundIncrease = 3;
  s.Room_AllowedSoundLevel = 42;
  Texts lines = Lines(Page(s).text);
  const Texts tail(lines.end() - 11, lines.end());
  EXPECT_EQ(tail, (Texts{
                      "Потери давления в диффузоре : dpt = 12.3Пa",
                      "",
                      "Уровень шума, излучаемого вентилятором и воздуховодами : inc = 3.0дБ",
                      "",
                      "Уровень звуковой мощности шума,  излучаемого воздухораспределителем :",
                      "LW63 = 43дБ   LW125 = 43дБ   LW250 = 43дБ   LW500 = 43дБ   LW1000 = 43дБ",
                      "LW2000 = 43дБ   LW4000 = 43дБ   LW8000 = 43дБ   LWA = 50.0дБ(A)",
                      "",
                      "Уровень звукового давления в помещении на расстоянии 1.8м :",
                      "Lp63 = 37дБ   Lp125 = 37дБ   Lp250 = 37дБ   Lp500 = 37дБ   Lp1000 = 37дБ",
                      "Lp2000 = 37дБ   Lp4000 = 37дБ   Lp8000 = 37дБ   LpA = 44.3дБ(A)   NR = 45",
                  }));

  s = De11Design();
  s.Room_AllowedSoundLevel = 41;
  De11ResultsPage page = Page(s);
  ASSERT_EQ(page.messages.size(), 1u);
  EXPECT_EQ(page.messages[0].text,
            "Уровень звукового давления в помещении превышает допустимый уровень звукового "
            "давления !");
  EXPECT_EQ(page.messages[0].caption, "Предупреждение");
  EXPECT_EQ(page.messages[0].icon, platform::MsgIcon::Warning);
  // Without an increase there is no "inc" line, only the two breaks.
  lines = Lines(page.text);
  EXPECT_EQ(lines[lines.size() - 8], "");
  EXPECT_EQ(lines[lines.size() - 9], "");
  EXPECT_EQ(lines[lines.size() - 10], "Потери давления в диффузоре : dpt = 12.3Пa");

  // The occupied zone 0.3 m below the diffusers: the power, and a line for the room level.
  s = De11Design();
  s.Room_OccupiedZoneHeight = s.Room_Height - 0.3f;
  lines = Lines(Page(s).text);
  EXPECT_EQ(lines.back(), sound::kListenerAtSourceLine);
  EXPECT_TRUE(lines[lines.size() - 3].starts_with("LW2000 = ")) << lines[lines.size() - 3];

  // A flow below the size's range: neither the pressure drop nor the sound, and no message.
  s = De11Design();
  s.VarDiffuser_FixedAngle = 1;
  s.VarDiffuser_FlowPerDiffuser = 450;  // above the last knot, 400 l/s
  s.Room_AllowedSoundLevel = 10;
  page = Page(s);
  EXPECT_EQ(Lines(page.text).back(), "Выброс диффузора : h1 = 1.5м");
  EXPECT_TRUE(page.messages.empty());
}

// The angle for every dtz: 16 cooling entries and 15 heating entries in rows of four.
TEST_F(De11ResultTextTest, AngleForEveryTemperatureDifference) {
  ProjectState s = De11Design();
  s.VarDiffuser_AngleByDtz = 1;
  s.VarDiffuser_MountHeight = 4.5f;  // H1 2.7 m: cooling 50°, heating 78°
  const De11ResultsPage page = Page(s);
  const Texts lines = Lines(page.text);
  const std::string cool = "Угол( -15°C ) = 50°     ";
  const Texts expected = {
      "Тип воздухораспределителя : DE-11 315",
      "Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = 0.20м/с",
      kFlow,
      kArea,
      kVeff,
      "Высота установки диффузора : H = 4.5м",
      "Охлаждение :",
      "Угол( -15°C ) = 50°     Угол( -14°C ) = 50°     Угол( -13°C ) = 50°     "
      "Угол( -12°C ) = 50°     ",
      "Угол( -11°C ) = 50°     Угол( -10°C ) = 50°     Угол( -9°C ) = 50°     "
      "Угол( -8°C ) = 50°     ",
      "Угол( -7°C ) = 50°     Угол( -6°C ) = 50°     Угол( -5°C ) = 50°     "
      "Угол( -4°C ) = 50°     ",
      "Угол( -3°C ) = 50°     Угол( -2°C ) = 50°     Угол( -1°C ) = 50°     "
      "Угол( 0°C ) = 50°     ",
      "Нагревание :",
      "Угол( 1°C ) = 78°     Угол( 2°C ) = 78°     Угол( 3°C ) = 78°     Угол( 4°C ) = 78°     ",
      "Угол( 5°C ) = 78°     Угол( 6°C ) = 78°     Угол( 7°C ) = 78°     Угол( 8°C ) = 78°     ",
      "Угол( 9°C ) = 78°     Угол( 10°C ) = 78°     Угол( 11°C ) = 78°     "
      "Угол( 12°C ) = 78°     ",
      "Угол( 13°C ) = 78°     Угол( 14°C ) = 78°     Угол( 15°C ) = 78°     ",
      "",
      "Потери давления в диффузоре : dpt = 12.3Пa",
  };
  EXPECT_EQ(Texts(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_TRUE(page.messages.empty());
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 40);

  // A failed entry keeps its dtz with an underscore: no heating angle throws within 0.7 m.
  s.VarDiffuser_MountHeight = 2.5f;
  const Texts low = Lines(Page(s).text);
  EXPECT_EQ(low[12],
            "Угол( 1°C ) = _     Угол( 2°C ) = _     Угол( 3°C ) = _     Угол( 4°C ) = _     ");
}

// Cooling at exactly the room temperature is cooling; a database that cannot be read is the
// error, naming the file.
TEST_F(De11ResultTextTest, IsothermalIsCoolingAndAMissingTableIsTheError) {
  ProjectState s = De11Design(0, 0);
  EXPECT_EQ(CaseLines(Page(s).text)[3], "Рабочая разность температур : dtz = 0.0°C");
  std::filesystem::remove(m_dir.File("UB11dpt.sqlite"));
  s = De11Design();
  auto page = De11ResultsPageOf(s);
  ASSERT_FALSE(page.has_value());
  EXPECT_NE(platform::DescribeError(page.error()).find("UB11dpt"), std::string::npos);
}

// A size index no list has (only an edited project file holds one): the page names no size
// and shows no area or velocity, and no routine answers.
TEST_F(De11ResultTextTest, ASizeOutsideTheListShowsNoResults) {
  for (int size : {-1, 9}) {
    SCOPED_TRACE(size);
    ProjectState s = De11Design();
    s.VarDiffuser_SizeIndex = size;
    const De11ResultsPage page = Page(s);
    const Texts lines = Lines(page.text);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Тип воздухораспределителя : ");
    EXPECT_EQ(lines[6], "Площадь живого диффузора : Aeff = 0.000м2");
    EXPECT_EQ(lines[7], "Скорость воздуха в живом сечении диффузора : veff = 0.00м/с");
    EXPECT_TRUE(page.messages.empty());
    EXPECT_EQ(s.VarDiffuser_BladeAngle, 40);
  }
}

TEST(De11Legend, LinesInOrder) {
  const Texts lines = Lines(De11LegendText());
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], "dtz   [ K ] :   Рабочая разность температур");
  EXPECT_EQ(lines[6], "LpA   [ dB(A) ] :   A-взвешенный уровень звукового давления в помещении");
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[18], "db   [ м ] :  Расстояние между решетками на воздуховоде");
}

// Stored values that no design gives (a damaged file, or a refused value left stored) leave
// their lines with "не вычисляется"; no line shows "inf", "nan" or a 39-digit number.
TEST_F(De11ResultTextTest, AbsurdStoredValuesAreNotShownAsNumbers) {
  const std::vector<std::function<void(ProjectState&)>> absurd = {
      [](ProjectState& s) { s.VarDiffuser_FlowPerDiffuser = 1e30f; },
      [](ProjectState& s) { s.VarDiffuser_FlowPerDiffuser = -FLT_MAX; },
      [](ProjectState& s) { s.VarDiffuser_MountHeight = 1e30f; },
      [](ProjectState& s) { s.Room_Temperature = INFINITY; },
      [](ProjectState& s) { s.Room_AllowedVelocity = 1e30f; },
      [](ProjectState& s) { s.Room_OccupiedZoneHeight = 1e30f; },
  };
  for (int type : {kVarDe11, kVarZa11va}) {
    for (size_t i = 0; i < absurd.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", value " << i);
      ProjectState s = De11Design(type);
      absurd[i](s);
      const std::string text = Page(s).text;
      EXPECT_EQ(AbsurdNumberIn(text), "") << text;
      EXPECT_NE(text.find("не вычисляется"), std::string::npos) << text;
    }
  }
  // A sound increase beyond any plant leaves its line out of the sound block.
  ProjectState s = De11Design();
  s.Criteria_SoundIncrease = INFINITY;
  EXPECT_EQ(AbsurdNumberIn(Page(s).text), "");
}

}  // namespace
}  // namespace de11_result_text_test
}  // namespace mur5::variable
