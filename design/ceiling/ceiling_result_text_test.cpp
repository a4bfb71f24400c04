// The texts of the ceiling diffuser result windows on ramp sound tables (as in
// ceiling_sound_test.cpp): a 10 × 6 × 3 m room at 22 °C with supply air at 16 °C, an occupied
// zone 1.8 m high, two diffusers 3 m apart along the length and one row.
#include "design/ceiling/ceiling_result_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "design/sound/sound_text.h"
#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/testing/extreme_values.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/fixture_files.h"

namespace mur5::ceiling {
namespace ceiling_result_text_test {
namespace {

using air_testing::RampTable;

class CeilingResultTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(
        m_dir.Path(), "UB5lp",
        {RampTable("UB5300v_rel", 6, 8, 20, 2, -1), RampTable("UB5300h_rel", 6, 8, -20, 2, -1),
         RampTable("UB5400v_rel", 6, 8, 20, 2, -1), RampTable("UB5600v_rel", 8, 8, 10, 2, -1)});
    air_testing::WriteProductDatabase(m_dir.Path(), "UB1lp",
                                      {RampTable("UB1V3_rel", 4, 8, 0, 2, -1)});
    air_testing::WriteProductDatabase(m_dir.Path(), "HM1lp",
                                      {RampTable("HM1_rel", 4, 8, -3, 2, -1)});
    ProjectState& s = m_state;
    s.Room_Length = 10;
    s.Room_Width = 6;
    s.Room_Height = 3;
    s.Room_OccupiedZoneHeight = 1.8f;
    s.Room_Temperature = 22;
    s.Supply_TemperatureK = 289;
    s.Room_AllowedVelocity = 0.2f;
    s.Criteria_SoundIncrease = 3;
    s.Criteria_ReverberationTime = 1;
    s.Diffuser_FlowPerDiffuser = 60;
    s.Diffuser_nl = 2;
    s.Diffuser_nb = 1;
    s.Diffuser_dl = 3;
    s.Diffuser_db = 0;
    s.Diffuser_X1 = 3.5f;
    s.Diffuser_X2 = 3.5f;
    s.Diffuser_X3 = 3;
    s.Diffuser_X4 = 3;
    s.Diffuser_Opening = 100;
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  std::string Text(const ProjectState& s, CeilingSeries series) {
    auto text = CeilingResultText(s, series);
    EXPECT_TRUE(text.has_value()) << (text ? "" : platform::DescribeError(text.error()));
    return text.value_or("");
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_state;
};

// One design per window: RA-5 300 with the nearer wall on the right, RE-1/J2/3 and DA-1A/F1/3.
TEST_F(CeilingResultTextTest, GoldenTextPerWindow) {
  struct Case {
    CeilingSeries series;
    int size, reg;
    const char* reference;
  } cases[] = {
      {CeilingSeries::RA5, 0, 0, "design/ceiling/testdata/ra5_result_text.ref"},
      {CeilingSeries::RE1, 2, 4, "design/ceiling/testdata/re1_result_text.ref"},
      {CeilingSeries::DA1, 2, 2, "design/ceiling/testdata/da1_result_text.ref"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    ProjectState s = m_state;
    s.Diffuser_SizeIndex = c.size;
    s.Diffuser_Register = c.reg;
    if (c.series == CeilingSeries::RA5) {
      s.Diffuser_X1 = 4;
      s.Diffuser_X2 = 3;
    }
    const std::string text = Text(s, c.series);
    EXPECT_TRUE(air_testing::MatchesReference(text + "\n", c.reference));
    // Showing the tab again builds the same text.
    EXPECT_EQ(Text(s, c.series), text);
  }
}

bool Has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

TEST_F(CeilingResultTextTest, PiecesLeftOutOrChosenByTheDesign) {
  const char* kBetween = "\nСкорость воздуха между воздухораспределителями";
  const char* kRatioBetween = "L=dl/2+H1";
  ProjectState s = m_state;
  s.Diffuser_SizeIndex = 0;

  // One diffuser along the length: no velocity and no ratio between diffusers.
  s.Diffuser_nl = 1;
  std::string text = Text(s, CeilingSeries::RA5);
  EXPECT_FALSE(Has(text, kBetween));
  EXPECT_FALSE(Has(text, kRatioBetween));
  EXPECT_TRUE(Has(text, "\nСкорость воздуха у стены на уровне пола ( L=6.5м ) : vL"));

  // RA-5 300 at 120 l/s lies outside its flow fit: the velocity between them goes; its face
  // velocity, 11.1 m/s, lies beyond the sound data too: one line in place of the sound.
  s.Diffuser_nl = 2;
  s.Diffuser_FlowPerDiffuser = 120;
  text = Text(s, CeilingSeries::RA5);
  EXPECT_FALSE(Has(text, kBetween));
  EXPECT_TRUE(Has(text, kRatioBetween));
  EXPECT_TRUE(Has(text, "\nПотери давления в воздухораспределителе ( Рег=100% ) : dpt = "));
  EXPECT_FALSE(Has(text, "\nLp2000 = "));
  EXPECT_TRUE(Has(text,
                  "\n\nУровни звука не вычисляются : скорость 11.11м/с вне данных изделия "
                  "( 1.5 - 9.3м/с )"));
  s.Diffuser_FlowPerDiffuser = 60;
  EXPECT_TRUE(Has(
      Text(s, CeilingSeries::RA5),
      "\nСкорость воздуха между воздухораспределителями на расстоянии H1 ( H1=1.2м ) : vH1 = "));

  // Equal wall distances name X1; the farther X1 names X2 and uses it; the wall velocities
  // always take the nearer wall.
  s.Diffuser_X1 = 3;
  s.Diffuser_X2 = 3;
  text = Text(s, CeilingSeries::RE1);
  EXPECT_TRUE(Has(text, "на расстоянии L=X1+H1 ( L=4.2м )"));
  EXPECT_TRUE(Has(text, "на расстоянии L=X1+H ( L=6.0м )"));
  s.Diffuser_X1 = 4;
  text = Text(s, CeilingSeries::RE1);
  EXPECT_TRUE(Has(text, "на расстоянии L=X2+H1 ( L=4.2м )"));
  EXPECT_TRUE(Has(text, "на расстоянии L=X2+H ( L=6.0м )"));
  EXPECT_TRUE(Has(text, "на границе обслуживаемой зоны ( L=4.2м )"));
  s.Diffuser_X2 = 5;
  EXPECT_TRUE(Has(Text(s, CeilingSeries::RE1), "на границе обслуживаемой зоны ( L=5.2м )"));

  // No fan noise and no reverberation time: their lines go, the sound block stays.
  s.Criteria_SoundIncrease = 0;
  s.Criteria_ReverberationTime = -1;
  text = Text(s, CeilingSeries::DA1);
  EXPECT_FALSE(Has(text, "inc = "));
  EXPECT_FALSE(Has(text, "rt = "));

  // An occupied zone 0.3 m below the ceiling: the power, and one line for the room level.
  s = m_state;
  s.Diffuser_SizeIndex = 0;
  s.Room_OccupiedZoneHeight = s.Room_Height - 0.3f;
  text = Text(s, CeilingSeries::RA5);
  EXPECT_TRUE(Has(text, "\n\n" + std::string(sound::kListenerAtSourceLine))) << text;
  EXPECT_TRUE(Has(text, "LWA = "));
  EXPECT_FALSE(Has(text, "\nLp2000 = "));

  // Supply as warm as the room: the difference prints 0.0.
  s = m_state;
  s.Supply_TemperatureK = 295;
  EXPECT_TRUE(Has(Text(s, CeilingSeries::DA1), "\nРабочая разность температур : dtz = 0.0°C"));
}

TEST_F(CeilingResultTextTest, SlowVelocitiesPrintBelowTheLimit) {
  ProjectState s = m_state;
  s.Diffuser_SizeIndex = 2;
  s.Diffuser_Register = 4;
  // At 60 l/s every velocity of the RE-1/J2/3 is below 0.1 m/s, at 200 l/s above it.
  std::string text = Text(s, CeilingSeries::RE1);
  EXPECT_TRUE(Has(text, "( H1=1.2м ) : vH1 < 0.10м/с"));
  EXPECT_TRUE(Has(text, "( L=4.7м ) : vL < 0.10м/с"));
  s.Diffuser_FlowPerDiffuser = 200;
  text = Text(s, CeilingSeries::RE1);
  EXPECT_FALSE(Has(text, "< 0.10м/с"));
}

// The values a damaged project file can hold, in every stored field the text reads: each line
// shows its number or says "не вычисляется", and the text is still made.
TEST_F(CeilingResultTextTest, ExtremeStoredValuesShowNoAbsurdNumber) {
  float ProjectState::*const fields[] = {
      &ProjectState::Room_AllowedVelocity,
      &ProjectState::Room_Temperature,
      &ProjectState::Supply_TemperatureK,
      &ProjectState::Room_Height,
      &ProjectState::Room_OccupiedZoneHeight,
      &ProjectState::Diffuser_FlowPerDiffuser,
      &ProjectState::Diffuser_X1,
      &ProjectState::Diffuser_X2,
      &ProjectState::Diffuser_dl,
      &ProjectState::Diffuser_Opening,
      &ProjectState::Criteria_SoundIncrease,
      &ProjectState::Criteria_ReverberationTime,
  };
  const air_testing::QuietFloatingPoint quiet;
  struct Product {
    CeilingSeries series;
    int size, reg;  // those of the golden texts, whose sound tables the fixture holds
  } products[] = {
      {CeilingSeries::RA5, 0, 0}, {CeilingSeries::RE1, 2, 4}, {CeilingSeries::DA1, 2, 2}};
  for (const Product& p : products) {
    for (float ProjectState::*field : fields) {
      for (float v : air_testing::kExtremeFloats) {
        ProjectState s = m_state;
        s.Diffuser_SizeIndex = p.size;
        s.Diffuser_Register = p.reg;
        s.*field = v;
        const std::string text = Text(s, p.series);
        EXPECT_FALSE(air_testing::ShowsAbsurdNumber(text))
            << static_cast<int>(p.series) << " " << v << "\n"
            << text;
      }
    }
  }
  // The line of an absurd value says so in its place, the rest of the text stands.
  ProjectState s = m_state;
  s.Room_Height = 1e30f;
  s.Room_AllowedVelocity = INFINITY;
  const std::string text = Text(s, CeilingSeries::RA5);
  EXPECT_TRUE(
      Has(text, "\nДопустимая подвижность воздуха в обслуживаемой зоне : vH1 не вычисляется"));
  EXPECT_TRUE(Has(text, "\nОптимальная температура помещения : to = 22.0°C"));
  EXPECT_TRUE(Has(text, "\nРасход воздуха через воздухораспределитель : Vol = 60.0л/с"));
  s = m_state;
  s.Diffuser_FlowPerDiffuser = -FLT_MAX;
  EXPECT_TRUE(
      Has(Text(s, CeilingSeries::RA5),
          "\n\nУровни звука не вычисляются : скорость вне данных изделия ( 1.5 - 9.3м/с )"));
}

TEST(CeilingTypeText, NamesSeriesSizeAndRegister) {
  struct Case {
    int line;
    CeilingSeries series;
    int size, reg;
    std::optional<std::string> text;
    float area;
  } cases[] = {
      {__LINE__, CeilingSeries::RA5, 0, 0, "RA-5 300", 0.0129f},
      {__LINE__, CeilingSeries::RA5, 4, 3, "RA-5 625", 0.0515f},  // the area of the 600
      {__LINE__, CeilingSeries::RE1, 2, 4, "RE-1/J2/3", 0.0257f},
      {__LINE__, CeilingSeries::RE1, 7, 1, "RE-1/E2/8", 0.115f},
      {__LINE__, CeilingSeries::DA1, 7, 2, "DA-1A/F1/8", 0.128f},
      {__LINE__, CeilingSeries::DA1, 0, 0, "DA-1A/E1/1", 0.0104f},
      // From an edited file: a register or size the series lacks.
      {__LINE__, CeilingSeries::RE1, 2, 0, std::nullopt, 0.0257f},
      {__LINE__, CeilingSeries::RA5, 5, 0, std::nullopt, 0},
      {__LINE__, CeilingSeries::DA1, -1, 0, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Diffuser_SizeIndex = c.size;
    s.Diffuser_Register = c.reg;
    EXPECT_EQ(CeilingTypeText(s, c.series), c.text);
    EXPECT_EQ(CeilingFreeArea(c.series, c.size), c.area);
  }
}

// A size the series lacks prints no type and no free area, and divides by nothing.
TEST_F(CeilingResultTextTest, UnknownSizeLeavesOutTheArea) {
  ProjectState s = m_state;
  s.Diffuser_SizeIndex = 9;
  const std::string text = Text(s, CeilingSeries::RA5);
  EXPECT_EQ(text.rfind("Тип воздухораспределителя : \n", 0), 0u);
  EXPECT_FALSE(Has(text, "Aeff"));
  EXPECT_FALSE(Has(text, "veff"));
  EXPECT_FALSE(CeilingSeparationMessage(s, CeilingSeries::RA5));
}

TEST(CeilingLegendText, DaOneListsTheSpacingsFirst) {
  const std::string ra5 = CeilingLegendText(CeilingSeries::RA5);
  EXPECT_EQ(ra5, CeilingLegendText(CeilingSeries::RE1));
  EXPECT_EQ(ra5.rfind("Vol   [ л/с ] :   Расход  воздуха через диффузор\nH1   [ м ] :", 0), 0u);
  EXPECT_TRUE(Has(ra5, "\n\nРазмещение :\nX1   [ м ] :   Расстояние от левой стены"));
  EXPECT_TRUE(Has(
      ra5, "Расстояние от верхней границы стены\ndl   [ м ] :  Расстояние между воздуховодами"));
  const std::string da1 = CeilingLegendText(CeilingSeries::DA1);
  EXPECT_TRUE(
      Has(da1, "\nРазмещение :\ndl   [ м ] :  Расстояние между воздуховодами\ndb   [ м ] :"));
  EXPECT_TRUE(Has(da1, "на воздуховоде\nX1   [ м ] :"));
  EXPECT_TRUE(Has(da1, "Расстояние от верхней границы стены\nnl   [  ] :"));
  EXPECT_EQ(da1.size(), ra5.size());
  EXPECT_EQ(da1.substr(da1.size() - 60), ra5.substr(ra5.size() - 60));
}

TEST(CeilingSeparation, DistanceWithTheSeriesConstant) {
  ProjectState s;
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 289;
  s.Diffuser_FlowPerDiffuser = 60;
  // √2 · 1.6 · 1.13 · k · veff · Aeff^0.25 / √6 worked out by hand.
  s.Diffuser_SizeIndex = 0;
  EXPECT_NEAR(*CeilingSeparationDistance(s, CeilingSeries::RA5), 1.63624, 1e-4);
  s.Diffuser_SizeIndex = 2;
  EXPECT_NEAR(*CeilingSeparationDistance(s, CeilingSeries::DA1), 3.02761, 1e-4);
  const auto message = CeilingSeparationMessage(s, CeilingSeries::DA1);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->rfind("Расстояние отрыва струи от потолка по расчету составляет 3.0м !\nа) "
                           "Выпуск приточного воздуха",
                           0),
            0u);
  EXPECT_TRUE(Has(*message, "\nб) Точка отрыва холодной струи от потолка"));
  // Supply as warm as the room, or warmer: nothing.
  s.Supply_TemperatureK = 295;
  EXPECT_FALSE(CeilingSeparationMessage(s, CeilingSeries::DA1));
  s.Supply_TemperatureK = 300;
  EXPECT_FALSE(CeilingSeparationMessage(s, CeilingSeries::RE1));
}

}  // namespace
}  // namespace ceiling_result_text_test
}  // namespace mur5::ceiling
