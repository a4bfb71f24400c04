// The result text and the legend of the grille results window, over a cold design of a
// 0.5 × 0.2 m grille (0.05 m², 100 l/s: veff = 2 m/s) in a room 6 × 6 × 3 m, with constant
// product tables written to a temporary program folder (WriteConstantGrilleTables: pressure
// drop F 12 Pa, E 30 Pa, sound power 40 dB in every band). The whole text of the base design is a
// reviewed reference; the table below checks the lines each case adds, changes or leaves out.
#include "design/grille/grille_result_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "design/grille/grille_jet_pictures.h"
#include "design/grille/grille_validation.h"
#include "design/grille/jet_test_designs.h"
#include "design/sound/sound_text.h"
#include "platform/core/recording_canvas.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/cpu_clock.h"

namespace mur5::grille {
namespace grille_result_text_test {
namespace {

using air_testing::ConstantTable;  // the unreadable-table case

class GrilleResultTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    WriteTables(12, 30);
    ResetDesign();
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  void ResetDesign() {
    m_s = StateOf({6, 2.5f, 10, 100, -8, 0.2f});
    m_s.Room_AllowedSoundLevel = 35;
    m_s.Criteria_SoundIncrease = 3;
    m_s.Criteria_ReverberationTime = 1;
    m_s.Grille_X3 = 2.75f;
    m_s.Grille_X4 = 2.75f;
    m_s.Grille_nb = 1;
    m_s.Grille_Regulator = 1;
    m_s.Grille_Opening = 100;
  }

  // Pressure-drop tables of constant `f` (T and F) and `e` (E) Pa; sound power 40 dB, the
  // 50 % table ending at its fifth row (6 m/s).
  void WriteTables(double f, double e) { WriteConstantGrilleTables(m_dir.Path(), f, e); }

  std::string Text() {
    auto text = GrilleResultText(m_s, lookup::FreshTables());
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
      lines.push_back(text.substr(from, at - from));
    }
    lines.push_back(text.substr(from));
    return lines;
  }
  static bool Has(const std::string& text, const std::string& line) {
    for (const std::string& l : Lines(text)) {
      if (l == line) return true;
    }
    return false;
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_s;
};

TEST_F(GrilleResultTextTest, BaseDesignText) {
  EXPECT_TRUE(air_testing::MatchesReference(Text(), "design/grille/testdata/result_text.ref"));
  EXPECT_FALSE(LowOutletVelocity(m_s));
}

TEST_F(GrilleResultTextTest, LinesOfEachCase) {
  const std::string kVH1 = "Скорость воздуха в струе на границе обслуживаемой зоны : vH1";
  const std::string kVH2 = "Скорость воздуха в струе на уровне пола : vH2";
  const std::string kPowerHeading = "Уровень звуковой мощности шума, излучаемого решеткой :";
  const std::string kLevelHeading = "Уровень звукового давления в помещении на расстоянии 1.8м :";
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    double f = 12, e = 30;  // pressure-drop tables, Pa
    std::vector<std::string> shown;
    std::vector<std::string> leftOut{};  // also matched as line beginnings
  };
  const Case cases[] = {
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_Regulator = 0;
         s.Grille_Opening = 50;
       },
       12,
       30,
       {"Тип регулятора расхода : T", "Положение регулятора расхода : reg = 50%",
        "Потери давления : dpt = 12.0Пa", kPowerHeading, kLevelHeading}},
      // One decimal below 25 Pa, none from 25 Pa on.
      {__LINE__, [](ProjectState&) {}, 24.96, 30, {"Потери давления : dpt = 25.0Пa"}},
      {__LINE__, [](ProjectState&) {}, 25, 30, {"Потери давления : dpt = 25Пa"}},
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_Regulator = 2;
         s.Grille_DuctVelocity = 0;
       },
       12,
       30,
       {"Тип регулятора расхода : E", "Положение регулятора расхода : reg = 100%",
        "Потери давления ( vk = 4м/с ) : dpt = 30Пa", kPowerHeading, kLevelHeading}},
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_Regulator = 2;
         s.Grille_DuctVelocity = 1;
       },
       12,
       24.96,
       {"Потери давления ( vk = 6м/с ) : dpt = 25.0Пa"}},
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_Regulator = 2;
         s.Grille_DuctVelocity = 2;
       },
       12,
       80,
       {"Потери давления ( vk = 8м/с ) : dpt = 80Пa"}},
      // F at 75 % and 6.5 m/s: the drop is known (up to 7 m/s), the 50 % sound table ends at
      // 6 m/s, so both sound blocks are left out.
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_Opening = 75;
         s.Grille_FlowPerGrille = 325;
       },
       12,
       30,
       {"Скорость воздуха в живом сечении : veff = 6.50м/с", "Потери давления : dpt = 12.0Пa"},
       {kPowerHeading, "LW63", kLevelHeading, "Lp63"}},
      // Mounted 0.3 m above the listener: the grille's power stands, the room level is not
      // formed and one line says why.
      {__LINE__,
       [](ProjectState& s) { s.Grille_MountHeight = 2.1f; },
       12,
       30,
       {kPowerHeading, std::string(sound::kListenerAtSourceLine)},
       {kLevelHeading, "Lp63"}},
      // A pressure drop outside the table leaves its line only out.
      {__LINE__,
       [](ProjectState& s) { s.Grille_FlowPerGrille = 550; },
       12,
       30,
       {"Положение регулятора расхода : reg = 100%"},
       {"Потери давления"}},
      // No increase, no reverberation time: their lines go, the empty line before them stays
      // (two empty lines before the sound power).
      {__LINE__,
       [](ProjectState& s) {
         s.Criteria_SoundIncrease = 0;
         s.Criteria_ReverberationTime = 0;
       },
       12,
       30,
       {},
       {"Уровень шума", "Время отражения звука"}},
      // Opposite walls: the floor velocity below 0.1 m/s shows its "<" form.
      {__LINE__,
       [](ProjectState& s) {
         s.Grille_SupplyMode = 1;
         s.Grille_FlowPerGrille = 50;
       },
       12,
       30,
       {"Приток воздуха : Противоположные стены", kVH1 + " = 0.35м/с", kVH2 + " < 0.10м/с"}},
      // Warm jet from one wall: both velocities below 0.1 m/s.
      {__LINE__,
       [](ProjectState& s) { s.Supply_TemperatureK = 300; },
       12,
       30,
       {"Рабочая разность температур : 5.0°C", kVH1 + " < 0.10м/с", kVH2 + " < 0.10м/с"}},
      // Warm jets from opposite walls rising to the ceiling: the section shows no jet, and one
      // line says why in place of the velocities.
      {__LINE__,
       [](ProjectState& s) {
         s.Supply_TemperatureK = 300;
         s.Grille_SupplyMode = 1;
       },
       12,
       30,
       {"Скорость воздуха в живом сечении : veff = 2.00м/с", kCeilingJetsLine},
       {kVH1, kVH2}},
      // A supply mode only an edited file holds: no mode line, no velocities.
      {__LINE__,
       [](ProjectState& s) { s.Grille_SupplyMode = 2; },
       12,
       30,
       {"Угол раскрытия струи : 10°"},
       {"Приток воздуха", kVH1, kVH2}},
      {__LINE__,
       [](ProjectState& s) { s.Grille_Type = 8; },
       12,
       30,
       {"Типоразмер приточной решетки : PN-18/NX     Ширина : 0.500м     Высота : 0.200м"}},
      {__LINE__,
       [](ProjectState& s) { s.Grille_Type = 17; },
       12,
       30,
       {"Типоразмер приточной решетки : QV-8/NX     Ширина : 0.500м     Высота : 0.200м"}},
      // A type outside the catalogue (an edited file) has no name.
      {__LINE__,
       [](ProjectState& s) { s.Grille_Type = 22; },
       12,
       30,
       {"Типоразмер приточной решетки :      Ширина : 0.500м     Высота : 0.200м"}},
      {__LINE__,
       [](ProjectState& s) { s.Grille_Type = -1; },
       12,
       30,
       {"Типоразмер приточной решетки :      Ширина : 0.500м     Высота : 0.200м"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ResetDesign();
    WriteTables(c.f, c.e);
    c.change(m_s);
    const std::string text = Text();
    for (const std::string& line : c.shown) EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    for (const std::string& lead : c.leftOut) {
      for (const std::string& line : Lines(text)) {
        EXPECT_NE(line.rfind(lead, 0), 0u) << line;
      }
    }
    // The empty lines before the conditions, the flow and the criteria always stand.
    const std::vector<std::string> lines = Lines(text);
    for (const char* lead : {"Допустимая подвижность", "Расход приточного", "Уровень шума"}) {
      for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].rfind(lead, 0) == 0) {
          EXPECT_EQ(lines[i - 1], "") << lead;
        }
      }
    }
  }
}

TEST_F(GrilleResultTextTest, AnUnreadableTableIsTheErrorAndNoText) {
  air_testing::WriteProductDatabase(m_dir.Path(), "PNdpt",
                                    {ConstantTable("dpt_supply_E", 11, 9, 30)});
  auto text = GrilleResultText(m_s, lookup::FreshTables());
  ASSERT_FALSE(text.has_value());
  EXPECT_EQ(text.error().table, "dpt_supply_F");
}

TEST_F(GrilleResultTextTest, LowVelocityWarningBelowOneMetrePerSecond) {
  m_s.Grille_FlowPerGrille = 50;  // 1.0 m/s exactly
  EXPECT_FALSE(LowOutletVelocity(m_s));
  m_s.Grille_FlowPerGrille = 49.5f;  // 0.99 m/s
  EXPECT_TRUE(LowOutletVelocity(m_s));
}

// A flow no grille can blow keeps every jet faster than the limits for kilometres; the marches
// end a hundred rooms beyond the outlet, so the results come back at once for each way the jet
// can be traced (once they never came back: the 32-bit distance stops growing at 2^18 m).
TEST_F(GrilleResultTextTest, AnAbsurdFlowStillGivesTheResultsAtOnce) {
  m_s.Grille_B = 0.625f;
  m_s.Grille_H = 0.125f;
  m_s.Grille_A0 = 0.06f;
  m_s.Grille_FlowPerGrille = 3000000;
  for (const int mode : {0, 1}) {
    for (const float dT : {-8.0f, 0.0f, 8.0f}) {
      SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(dT));
      m_s.Grille_SupplyMode = mode;
      m_s.Supply_TemperatureK = 295 + dT;
      const auto start = air_testing::ThreadCpuClock::now();
      EXPECT_TRUE(ComputeGrilleResults(m_s, lookup::FreshTables()).has_value());
      EXPECT_LT(air_testing::ThreadCpuClock::now() - start, std::chrono::seconds(5));
    }
  }
}

// A room some 300 km long (or high): the wall jets and outlines walked in 0.01 m steps of a
// float up to its walls stand still from 2^18 m, and once never came back. The tab refuses
// such a room now; each way the jet is drawn still ends there, the picture and the results at
// once.
TEST_F(GrilleResultTextTest, AVeryLargeRoomGivesThePictureAndResultsAtOnce) {
  struct Case {
    int line;
    float length, height, mount, angle, flow, dT;
    int mode;
  } cases[] = {
      {__LINE__, 300000, 3, 2, 30, 150, -10, 0},     // rising to the ceiling
      {__LINE__, 300000, 3, 2.79f, 0, 100, -8, 0},   // under the ceiling
      {__LINE__, 300000, 3, 2.4f, 10, 2500, -1, 0},  // flattened, 50 m/s
      {__LINE__, 300000, 3, 2, 0, 2500, 8, 0},       // warm
      {__LINE__, 300000, 3, 2, 0, 2500, -8, 1},      // from opposite walls
      {__LINE__, 10, 300000, 2, 30, 2500, -10, 0},   // a room 300 km high
      {__LINE__, 300000, 300000, 1, -20, 2500, 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    m_s.Room_Length = c.length;
    m_s.Room_Height = c.height;
    m_s.Grille_MountHeight = c.mount;
    m_s.Grille_JetAngle = c.angle;
    m_s.Grille_FlowPerGrille = c.flow;
    m_s.Supply_TemperatureK = 295 + c.dT;
    m_s.Grille_SupplyMode = c.mode;
    EXPECT_TRUE(GrilleResultsCheck(m_s));
    if (auto refused = JetInputCheck(m_s)) FAIL() << refused->text;
    const auto start = air_testing::ThreadCpuClock::now();
    platform::RecordingCanvas image(890, 506);
    GrilleJetCases flags;
    DrawGrilleJetPicture(image, m_s, flags);
    EXPECT_EQ(image.RefusedCalls(), 0);
    EXPECT_TRUE(ComputeGrilleResults(m_s, lookup::FreshTables()).has_value());
    EXPECT_LT(air_testing::ThreadCpuClock::now() - start, std::chrono::seconds(10));
  }
}

TEST_F(GrilleResultTextTest, LegendText) {
  EXPECT_TRUE(
      air_testing::MatchesReference(GrilleLegendText(), "design/grille/testdata/legend.ref"));
}

}  // namespace
}  // namespace grille_result_text_test
}  // namespace mur5::grille
