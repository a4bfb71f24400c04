// The VA-8 results text in its five cases (va8_test_tables.h): the lines, the messages in their
// order and the values written back into the project.
#include "design/variable/va8_result_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "design/sound/sound_text.h"
#include "design/variable/va8_test_tables.h"
#include "design/variable/variable_test_fixture.h"

namespace mur5::variable::va8 {
namespace va8_result_text_test {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kM1 =
    "Ограничение по расходу воздуха через воздухораспределитель. Расход воздуха превышает "
    "допустимое значение.";
constexpr const char* kM4 =
    "Скорость воздуха у стены превышает допустимое значение подвижности воздуха в обслуживаемой "
    "зоне !";
constexpr const char* kM5 =
    "Длина выброса струи при отоплении определяется при скорости 0.20м/с на оси струи !";
constexpr const char* kM6 = "Высота установки диффузора превышает высоту помещения !";
constexpr const char* kM7 =
    "Ограничения по рабочей разности температур. Максимальная рабочая разность температур при "
    "отоплении - +15K.";
constexpr const char* kM8 =
    "Ограничения на угол поворота лопаток. Минимальный угол для нагревания - 45°.";
constexpr const char* kM9 =
    "Ограничения на угол поворота лопаток. Минимальный угол для нагревания - 45°.\n"
    "Высота установки воздухораспределителя должна быть уменьшена.";
constexpr const char* kM10 = "Длина выброса для отопления должна быть вдвое меньше !";
constexpr const char* kM11 =
    "Уровень звукового давления в помещении превышает допустимый уровень звукового давления !";

Texts Lines(const std::string& text) {
  Texts lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Va8ResultTextTest : public VariableTablesTest {
 protected:
  void SetUp() override {
    VariableTablesTest::SetUp();
    WriteVa8TestTables(m_dir.Path());
    UseVa8TestDesign(m_state);
  }

  // The text, with its write-backs stored as the window stores them.
  Va8Results Build() {
    auto results = Va8ResultText(m_state);
    EXPECT_TRUE(results);
    if (!results) return Va8Results{};
    StoreVa8WriteBacks(m_state, results->stored);
    return *results;
  }
  static Texts MessageTexts(const Va8Results& r) {
    Texts texts;
    for (const Va8Message& m : r.messages) texts.push_back(m.text);
    return texts;
  }
  // The lines from the first one that starts with `head` (as many as `count`).
  static Texts From(const Texts& lines, const std::string& head, size_t count) {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].starts_with(head)) {
        return Texts(lines.begin() + static_cast<long>(i),
                     lines.begin() + static_cast<long>(std::min(lines.size(), i + count)));
      }
    }
    return {};
  }

  ProjectState m_state;
};

const Texts kCoolingHead = {
    "Тип воздухораспределителя :   VA-8 425 / Охлаждение",
    "Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = 0.40м/с",
    "Оптимальная температура помещения : to = 22.0°C",
    "Температура приточного воздуха : tz = 16.0°C",
    "Рабочая разность температур : dtz = -6.0°C",
    "Расход воздуха через диффузор : Vol = 400.0л/с   ( 1440.0м3/час )",
    "Высота установки диффузора : H = 3.8м",
    "Угол поворота лопаток : Угол = 30°",
};

// Case C, and the common tail: vH1 = 0.26 m/s (u = 3.5, H1 = 2 m), vL = 0.3625 m/s (L = 3.5 m,
// u = 4.25, spacing 3 m), dpt at 400 l/s (row 5) 30 Pa, LW = 30 − 5 + band index.
TEST_F(Va8ResultTextTest, CoolingWithTheCommonTail) {
  const Va8Results r = Build();
  Texts expected = kCoolingHead;
  for (const char* line : {
           "Скорость воздуха между диффузорами на расстоянии H1 : vH1 = 0.26м/с",
           "Скорость воздуха в струе у стены на расстоянии L : vL = 0.36м/с",
           "Потери давления в диффузоре : dpt = 30.0Пa",
           "",
           "Уровень звуковой мощности шума,  излучаемого воздухораспределителем :",
           "LW63 = 25дБ   LW125 = 26дБ   LW250 = 27дБ   LW500 = 28дБ   LW1000 = 29дБ",
       }) {
    expected.push_back(line);
  }
  const Texts lines = Lines(r.text);
  ASSERT_EQ(lines.size(), expected.size() + 5);
  EXPECT_EQ(Texts(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_TRUE(lines[14].starts_with("LW2000 = 30дБ   LW4000 = 31дБ   LW8000 = 32дБ   LWA = "));
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[16], "Уровень звукового давления в помещении на расстоянии 1.8м :");
  EXPECT_TRUE(lines[17].starts_with("Lp63 = "));
  EXPECT_TRUE(lines[18].find("   NR = ") != std::string::npos);
  EXPECT_TRUE(r.messages.empty());

  // The occupied zone 0.3 m below the diffusers: the power, and a line for the room level.
  m_state.Room_OccupiedZoneHeight = m_state.Room_Height - 0.3f;
  const Texts atSource = Lines(Build().text);
  ASSERT_GE(atSource.size(), 3u);
  EXPECT_EQ(atSource.back(), sound::kListenerAtSourceLine);
  EXPECT_EQ(atSource[atSource.size() - 2], "");
  EXPECT_TRUE(atSource[atSource.size() - 3].starts_with("LW2000 = "));
  m_state.Room_OccupiedZoneHeight = 1.8f;

  // A quieter allowed level: M11, a warning.
  m_state.Room_AllowedSoundLevel = 5;
  const Va8Results loud = Build();
  ASSERT_EQ(MessageTexts(loud), Texts{kM11});
  EXPECT_TRUE(loud.messages[0].warning);
}

// Case A puts the diffusers at the ceiling before the look-ups; case D scales both velocities
// by 1.417 (vL 0.51 m/s above the allowed 0.4: M4, a warning).
TEST_F(Va8ResultTextTest, CoolingCases) {
  m_state.VarDiffuser_AutoHeatAngle = 0;
  m_state.VarDiffuser_MountHeight = 3;
  m_state.VarDiffuser_AttachedJet = 1;
  Texts lines = Lines(Build().text);
  EXPECT_EQ(m_state.VarDiffuser_MountHeight, 3.8f);
  EXPECT_EQ(Texts(lines.begin(), lines.begin() + 10), [] {
    Texts t = kCoolingHead;
    t.push_back("Скорость воздуха между диффузорами на расстоянии H1 : vH1 = 0.26м/с");
    t.push_back("Скорость воздуха в струе у стены на расстоянии L : vL = 0.36м/с");
    return t;
  }());

  m_state.VarDiffuser_AutoHeatAngle = 1;
  const Va8Results d = Build();
  lines = Lines(d.text);
  EXPECT_EQ(lines[8], "Скорость воздуха между диффузорами на расстоянии H1 : vH1 = 0.37м/с");
  EXPECT_EQ(lines[9], "Скорость воздуха в струе у стены на расстоянии L : vL = 0.51м/с");
  ASSERT_EQ(MessageTexts(d), Texts{kM4});
  EXPECT_TRUE(d.messages[0].warning);

  // Exactly the room temperature is cooling; H1 of 6 m is read as 5 m.
  m_state.VarDiffuser_AttachedJet = 0;
  m_state.Supply_TemperatureK = 295;
  m_state.VarDiffuser_FlowPerDiffuser = 100;
  m_state.VarDiffuser_MountHeight = 7.8f;
  lines = Lines(Build().text);
  EXPECT_EQ(lines[0], "Тип воздухораспределителя :   VA-8 425 / Охлаждение");
  EXPECT_EQ(From(lines, "Скорость воздуха между", 1),
            Texts{"Скорость воздуха между диффузорами на расстоянии H1 : vH1 = 0.51м/с"});

  // One row: the spacing across becomes the one along, 9 m, too far; the path to the nearest
  // wall 7 + 2 m too.
  m_state.Supply_TemperatureK = 289;
  m_state.VarDiffuser_FlowPerDiffuser = 400;
  m_state.VarDiffuser_nb = 1;
  m_state.VarDiffuser_dl = 9;
  m_state.VarDiffuser_X1 = m_state.VarDiffuser_X2 = m_state.VarDiffuser_X3 =
      m_state.VarDiffuser_X4 = 7;
  const Va8Results far = Build();
  EXPECT_EQ(m_state.VarDiffuser_db, 9);
  EXPECT_EQ(MessageTexts(far), (Texts{"Расстояние между диффузорами превышает допустимые пределы.",
                                      "Расстояние вдоль стены превышает допустимые пределы."}));
}

// The 0.1 m/s limit applies to the shown value: 0.08 m/s from the table is "< 0.10м/с" in case
// C and 0.11 m/s in case D.
TEST_F(Va8ResultTextTest, SlowVelocityAgainstTheLimit) {
  air_testing::WriteProductDatabase(m_dir.Path(), "HM8vh1",
                                    {air_testing::RampTable("HM8425_10", 6, 9, 0.5, 0.5, 0.25),
                                     air_testing::ConstantTable("HM8425_11", 5, 9, 0.08)});
  EXPECT_EQ(Lines(Build().text)[8],
            "Скорость воздуха между диффузорами на расстоянии H1 : vH1 < 0.10м/с");
  m_state.VarDiffuser_AttachedJet = 1;
  EXPECT_EQ(Lines(Build().text)[8],
            "Скорость воздуха между диффузорами на расстоянии H1 : vH1 = 0.11м/с");
}

// VA-8 1050 at 2050 l/s: no velocity and no sound, each said in one line where it would stand;
// M1 once for the command although both velocities hit it; the pressure drop.
TEST_F(Va8ResultTextTest, FlowBeyondTheVelocityTables) {
  m_state.VarDiffuser_SizeIndex = 3;
  m_state.VarDiffuser_FlowPerDiffuser = 2050;
  const Va8Results r = Build();
  EXPECT_EQ(MessageTexts(r), Texts{kM1});
  const Texts lines = Lines(r.text);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Тип воздухораспределителя :   VA-8 1050 / Охлаждение");
  EXPECT_EQ(Texts(lines.begin() + 7, lines.end()),
            (Texts{"Угол поворота лопаток : Угол = 30°",
                   "vH1, vL не вычисляются : расход воздуха через диффузор вне пределов таблиц "
                   "типоразмера",
                   "Потери давления в диффузоре : dpt = 35.5Пa",
                   "Уровень звука не вычисляется : расход воздуха через диффузор вне пределов "
                   "таблиц типоразмера"}));
}

// One velocity left out says so alone; the other keeps its line.
TEST(Va8LeftOut, VelocityLinesSayWhy) {
  EXPECT_TRUE(Va8VelocityLeftOut(0, 0).empty());
  EXPECT_EQ(Va8VelocityLeftOut(2, 0),
            Texts{"vH1 не вычисляется : расстояние между диффузорами вне пределов 2 - 8м"});
  EXPECT_EQ(Va8VelocityLeftOut(2, 2),
            (Texts{"vH1 не вычисляется : расстояние между диффузорами вне пределов 2 - 8м",
                   "vL не вычисляется : расстояние вдоль стены вне пределов 2 - 8м"}));
}

// Case B at the set angle: h1(60°) = 2 m; at 90° h1 = 4 m is above the room's 2 m.
TEST_F(Va8ResultTextTest, HeatingAtTheSetAngle) {
  m_state.VarDiffuser_AutoHeatAngle = 0;
  m_state.Supply_TemperatureK = 300;
  m_state.VarDiffuser_BladeAngle = 60;
  Va8Results r = Build();
  EXPECT_EQ(MessageTexts(r), Texts{kM5});
  const Texts first = Lines(r.text);
  EXPECT_EQ(Texts(first.begin(), first.begin() + 10),
            (Texts{"Тип воздухораспределителя :   VA-8 425 / Отопление",
                   "Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = 0.20м/с",
                   "Оптимальная температура помещения : to = 22.0°C",
                   "Температура приточного воздуха : tz = 27.0°C",
                   "Рабочая разность температур : dtz = 5.0°C",
                   "Расход воздуха через диффузор : Vol = 400.0л/с   ( 1440.0м3/час )",
                   "Угол поворота лопаток : Угол = 60°", "Выброс диффузора : H1 = 2.0м",
                   "Высота установки диффузора : H = 3.8м",
                   "Потери давления в диффузоре : dpt = 30.0Пa"}));

  m_state.VarDiffuser_BladeAngle = 90;
  r = Build();
  EXPECT_EQ(MessageTexts(r), (Texts{kM5, kM6}));
  EXPECT_EQ(From(Lines(r.text), "Выброс", 3),
            (Texts{"Выброс диффузора : H1 = 4.0м", "Высота установки диффузора : H = 5.8м",
                   "   Высота установки диффузора превышает высоту помещения !"}));
  EXPECT_EQ(m_state.VarDiffuser_BladeAngle, 90);

  // A failing status leaves the first line and the one saying why before the tail.
  m_state.VarDiffuser_BladeAngle = 44;
  r = Build();
  EXPECT_EQ(MessageTexts(r), Texts{kM8});
  EXPECT_EQ(Lines(r.text)[1],
            "Выброс диффузора не вычисляется : угол поворота лопаток вне пределов 45 - 90°");
  EXPECT_EQ(Lines(r.text)[2], "Потери давления в диффузоре : dpt = 30.0Пa");
  m_state.VarDiffuser_BladeAngle = 60;
  m_state.Supply_TemperatureK = 320;
  EXPECT_EQ(MessageTexts(Build()), Texts{kM7});
  m_state.Supply_TemperatureK = 300;
  m_state.VarDiffuser_FlowPerDiffuser = 450;
  EXPECT_EQ(MessageTexts(Build()), Texts{kM1});
}

// Case E: the angle found is written back; at 90° with height to spare, M10 and its line; no
// angle at all, M9 and the blade angle kept.
TEST_F(Va8ResultTextTest, HeatingWithTheSearchedAngle) {
  m_state.Supply_TemperatureK = 300;
  Va8Results r = Build();
  EXPECT_EQ(MessageTexts(r), Texts{kM5});
  EXPECT_EQ(From(Lines(r.text), "Высота установки", 3),
            (Texts{"Высота установки диффузора : H = 3.8м", "Угол поворота лопаток : Угол = 60°",
                   "Выброс диффузора : h1 = 2.0м"}));
  EXPECT_EQ(Lines(r.text)[1],
            "Допустимая подвижность воздуха в обслуживаемой зоне : vH1 = 0.40м/с");
  EXPECT_EQ(m_state.VarDiffuser_BladeAngle, 60);

  // Exactly h1(90°) = 4 m of height: no M10; more: M10, then its line.
  m_state.Room_OccupiedZoneHeight = 1.5f;
  m_state.VarDiffuser_MountHeight = 5.5f;
  r = Build();
  EXPECT_EQ(MessageTexts(r), Texts{kM5});
  // 5.8 − 1.8 m is 4.00000024 m exactly, more than the throw: M10, though the difference
  // rounds to 4 m as a 32-bit value.
  m_state.Room_OccupiedZoneHeight = 1.8f;
  m_state.VarDiffuser_MountHeight = 5.8f;
  EXPECT_EQ(MessageTexts(Build()), (Texts{kM5, kM10}));
  m_state.Room_OccupiedZoneHeight = 1.5f;
  m_state.VarDiffuser_MountHeight = 6.5f;
  r = Build();
  EXPECT_EQ(MessageTexts(r), (Texts{kM5, kM10}));
  EXPECT_TRUE(r.messages[1].warning);
  EXPECT_EQ(From(Lines(r.text), "Выброс", 2),
            (Texts{"Выброс диффузора : h1 = 4.0м",
                   "   Длина выброса для отопления должна быть вдвое меньше !"}));
  EXPECT_EQ(m_state.VarDiffuser_BladeAngle, 90);

  m_state.VarDiffuser_MountHeight = 2.4f;  // 0.9 m, below h1(45°) = 1 m
  m_state.VarDiffuser_BladeAngle = 50;
  r = Build();
  EXPECT_EQ(MessageTexts(r), Texts{kM9});
  EXPECT_EQ(m_state.VarDiffuser_BladeAngle, 50);
  const Texts lines = Lines(r.text);
  EXPECT_EQ(lines[0], "Тип воздухораспределителя :   VA-8 425 / Отопление");
  EXPECT_EQ(lines[1],
            "Выброс диффузора не вычисляется : угол поворота лопаток вне пределов 45 - 90°");
  EXPECT_EQ(lines[2], "Потери давления в диффузоре : dpt = 30.0Пa");
  EXPECT_EQ(lines[4], "Уровень звуковой мощности шума,  излучаемого воздухораспределителем :");
}

// A missing database is the error, and then nothing is written back.
TEST_F(Va8ResultTextTest, MissingDatabaseIsTheError) {
  std::filesystem::remove(m_dir.File("HM8vl.sqlite"));
  m_state.VarDiffuser_AutoHeatAngle = 0;
  m_state.VarDiffuser_MountHeight = 3;
  EXPECT_FALSE(Va8ResultText(m_state));
  EXPECT_EQ(m_state.VarDiffuser_MountHeight, 3);
}

TEST(Va8Legend, LinesInOrder) {
  const Texts lines = Lines(Va8LegendText());
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[0], "dtz   [ K ] :   Рабочая разность температур");
  EXPECT_EQ(lines[8], "LpA   [ dB(A) ] :   A-взвешенный уровень звукового давления в помещении");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[20], "db   [ м ] :  Расстояние между решетками на воздуховоде");
}

// Stored values that no design gives (a damaged file, or a refused value left stored) leave
// their lines with "не вычисляется", cooling and heating; no line shows "inf", "nan" or a
// 39-digit number.
TEST_F(Va8ResultTextTest, AbsurdStoredValuesAreNotShownAsNumbers) {
  const std::vector<std::function<void(ProjectState&)>> absurd = {
      [](ProjectState& s) { s.VarDiffuser_FlowPerDiffuser = 1e30f; },
      [](ProjectState& s) { s.VarDiffuser_FlowPerDiffuser = -FLT_MAX; },
      [](ProjectState& s) { s.VarDiffuser_MountHeight = 1e30f; },
      [](ProjectState& s) { s.Room_Temperature = INFINITY; },
      [](ProjectState& s) { s.Room_AllowedVelocity = 1e30f; },
      [](ProjectState& s) { s.Room_OccupiedZoneHeight = 1e30f; },
  };
  for (float supplyC : {16.0f, 30.0f}) {
    for (size_t i = 0; i < absurd.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "supply " << supplyC << ", value " << i);
      UseVa8TestDesign(m_state);
      m_state.Supply_TemperatureK = supplyC + 273;
      absurd[i](m_state);
      const std::string text = Build().text;
      EXPECT_EQ(AbsurdNumberIn(text), "") << text;
      // Heating with a flow beyond the tables stops at the type line, with its message.
      if (text.find('\n') != std::string::npos) {
        EXPECT_NE(text.find("не вычисляется"), std::string::npos) << text;
      }
    }
  }
}

}  // namespace
}  // namespace va8_result_text_test
}  // namespace mur5::variable::va8
