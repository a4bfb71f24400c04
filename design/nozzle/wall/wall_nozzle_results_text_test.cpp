// The results text of the wall nozzle window and the nozzle legends, over the nozzle row of
// nozzle_window_fixture.h with 3 dB of fan noise, and product tables in a temporary program
// folder: every sound power cell 50 dB, every pressure drop cell 24.96 Pa (or what a case sets).
#include "design/nozzle/wall/wall_nozzle_results_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_window_fixture.h"
#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/nozzle/wall/wall_nozzle_heating.h"
#include "design/nozzle/wall/wall_nozzle_opposite_cooling.h"
#include "design/nozzle/wall/wall_nozzle_opposite_heating.h"
#include "design/project/wording.h"
#include "design/sound/sound_text.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"

namespace mur5::wall_nozzle {
namespace wall_nozzle_results_text_test {
namespace {

class WallNozzleTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    WriteTables(24.96);
    m_state = testing::NozzleRowDesign();
    m_state.Criteria_SoundIncrease = 3;
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  void WriteTables(double dpt) { testing::WriteNozzleTables(m_dir.Path(), dpt); }

  std::string Text(const ProjectState& s) {
    auto text = WallNozzleResultText(s);
    EXPECT_TRUE(text) << mur5::DescribeError(text.error());
    return text.value_or("");
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_state;
};

// The four jets of the window (one wall and opposite walls, cold and warm) with both
// mountings, and the legends of the three nozzle windows, as the pages show them.
TEST_F(WallNozzleTextTest, TextsAndLegendsMatchTheirReference) {
  struct Case {
    const char* name;
    int mode;
    float supplyK;
    int mounting;
  };
  const Case cases[] = {
      {"one wall, cooling, axial", 0, 289, 0},
      {"one wall, heating, perpendicular", 0, 303, 1},
      {"opposite walls, cooling, perpendicular", 1, 289, 1},
      {"opposite walls, heating, axial", 1, 303, 0},
  };
  std::string all;
  for (const Case& c : cases) {
    ProjectState s = m_state;
    s.Nozzle_Mode = c.mode;
    s.Supply_TemperatureK = c.supplyK;
    s.Nozzle_Mounting = c.mounting;
    all += std::string("--- ") + c.name + "\n" + Text(s) + "\n";
  }
  all += "--- legend of the walls and the ceiling\n" +
         nozzle::NozzleLegendText(nozzle::NozzleWindow::Wall) + "\n";
  EXPECT_EQ(nozzle::NozzleLegendText(nozzle::NozzleWindow::Ceiling),
            nozzle::NozzleLegendText(nozzle::NozzleWindow::Wall));
  all += "--- legend of the ducts\n" + nozzle::NozzleLegendText(nozzle::NozzleWindow::Duct) + "\n";
  EXPECT_TRUE(
      air_testing::MatchesReference(all, "design/nozzle/wall/testdata/wall_nozzle_texts.ref"));
}

// The elements that depend on a value or a status.
TEST_F(WallNozzleTextTest, ConditionalElements) {
  struct Case {
    int line;
    const char* why;
    std::function<void(ProjectState&)> edit;
    double dpt;  // every cell of the pressure drop table
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {__LINE__,
       "24.96 Pa is below 25: one decimal",
       [](ProjectState& s) { s.Nozzle_Mounting = 1; },
       24.96,
       {"\nПотери давления ( перпендикулярнaя установка ) : dpt = 25.0Па"},
       {}},
      {__LINE__,
       "25 Pa and more: no decimals",
       [](ProjectState& s) { s.Nozzle_Mounting = 1; },
       25,
       {"\nПотери давления ( перпендикулярнaя установка ) : dpt = 25Па"},
       {}},
      {__LINE__,
       "no fan noise and no reverberation: their lines go, the blank line stays",
       [](ProjectState& s) {
         s.Criteria_SoundIncrease = 0;
         s.Criteria_ReverberationTime = 0;
       },
       24.96,
       {"dpt = 105Па\n\n\nУровень звуковой мощности"},
       {"inc =", "rt ="}},
      {__LINE__,
       "a flow outside the sound grid (axial 64 … 208 l/s): one line for the sound",
       [](ProjectState& s) { s.Nozzle_FlowPerNozzle = 220; },
       24.96,
       {"veff = 29.17м/с", "vH2 ", "dpt = 510Па",
        "rt = 1.0с\n\nУровни звука не вычисляются : Vol = 220.0л/с вне данных изделия "
        "( 64 - 208л/с )"},
       {"Уровень звуковой мощности", "LW63", "Уровень звукового давления", "NR ="}},
      {__LINE__,
       "perpendicular above 30 m/s: one line for the pressure drop",
       [](ProjectState& s) {
         s.Nozzle_Mounting = 1;
         s.Nozzle_FlowPerNozzle = 240;
       },
       24.96,
       {"\nПотери давления не вычисляются : veff = 31.82м/с вне данных изделия ( 7 - 30м/с )\n"},
       {"dpt ="}},
      {__LINE__,
       "a size from an edited file: one line for the size, none with empty names",
       [](ProjectState& s) { s.Nozzle_SizeIndex = 9; },
       24.96,
       {std::string(nozzle::kNozzleSizeUnknownLine) + "\nПриток воздуха : Одна стена"},
       {"Типоразмер сопла :", "Размер : "}},
      {__LINE__,
       "nozzles at the height of the occupied zone: their power, and a line for the level",
       [](ProjectState& s) { s.Nozzle_MountHeight = s.Room_OccupiedZoneHeight, s.Nozzle_X3 = 3; },
       24.96,
       {"LWA = ", "\n\n" + std::string(sound::kListenerAtSourceLine)},
       {"Уровень звукового давления в помещении", "NR ="}},
      {__LINE__,
       "opposite walls in heating",
       [](ProjectState& s) {
         s.Nozzle_Mode = 1;
         s.Supply_TemperatureK = 303;
       },
       24.96,
       {"\nПриток воздуха : Противоположные стены"},
       {"Одна стена"}},
      {__LINE__,
       "supply as warm as the room: cooling, a difference of 0.0",
       [](ProjectState& s) { s.Supply_TemperatureK = 295; },
       24.96,
       {"\nРабочая разность температур : 0.0°C"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SCOPED_TRACE(c.why);
    WriteTables(c.dpt);
    ProjectState s = m_state;
    c.edit(s);
    const std::string text = Text(s);
    for (const std::string& p : c.present) EXPECT_NE(text.find(p), std::string::npos) << p;
    for (const std::string& a : c.absent) EXPECT_EQ(text.find(a), std::string::npos) << a;
  }
}

// dT decides between the cooling and the heating routine of the mode: equal temperatures cool,
// 0.05 K warmer heats although the text shows a difference of 0.0.
TEST_F(WallNozzleTextTest, VelocitiesComeFromTheRoutineOfDifferenceAndMode) {
  using Routine = int (*)(const ProjectState&, float&, float&);
  struct Case {
    int line;
    int mode;
    float supplyK;
    Routine routine;
  };
  const Case cases[] = {
      {__LINE__, 0, 295, Calculate_Cooling_vel},
      {__LINE__, 0, 295.05f, Calculate_Heating_vel},
      {__LINE__, 1, 295, Calculate_Cooling_OppJets_vel},
      {__LINE__, 1, 295.05f, Calculate_Heating_OppJets_vel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = m_state;
    s.Nozzle_Mode = c.mode;
    s.Supply_TemperatureK = c.supplyK;
    s.Nozzle_JetAngle = c.supplyK > 295 ? -20.0f : 20.0f;  // cases the two routines tell apart
    float v1 = -1, v2 = -1, r1 = -1, r2 = -1;
    const int status = WallJetVelocities(s, v1, v2);
    EXPECT_EQ(status, c.routine(s, r1, r2));
    EXPECT_EQ(v1, r1);
    EXPECT_EQ(v2, r2);
  }
  float v1 = -1, v2 = -1;
  ProjectState ceiling = m_state;
  ceiling.Nozzle_Mode = 2;
  EXPECT_EQ(WallJetVelocities(ceiling, v1, v2), 1);
}

// From 0.1 m/s on a velocity is printed, below it is "< 0.10м/с"; the float nearest 0.1 lies
// above the double 0.1 and prints as 0.10.
TEST(NozzleVelocityLines, ThresholdIsTheDoubleTenth) {
  EXPECT_EQ(nozzle::JetVelocityLines(0.1f, 0.0999f),
            "\nСкорость воздуха в струе на границе обслуживаемой зоны : vH1 = 0.10м/с"
            "\nСкорость воздуха в струе на уровне пола : vH2 < 0.10м/с");
  EXPECT_EQ(nozzle::JetVelocityLines(-0.3f, 1.234f),
            "\nСкорость воздуха в струе на границе обслуживаемой зоны : vH1 < 0.10м/с"
            "\nСкорость воздуха в струе на уровне пола : vH2 = 1.23м/с");
}

// A missing product database is the error, not a shorter text.
TEST_F(WallNozzleTextTest, MissingSoundDatabaseIsTheError) {
  air_testing::TempFolder empty;
  platform::SetProgramFolder(empty.Path());
  EXPECT_FALSE(WallNozzleResultText(m_state));
}

}  // namespace
}  // namespace wall_nozzle_results_text_test
}  // namespace mur5::wall_nozzle
