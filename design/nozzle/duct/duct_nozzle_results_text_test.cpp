// The results text of the duct nozzle window over the design of the window tests
// (duct_nozzle_test_designs.h), with product tables in a temporary program folder: every sound
// power cell 50 dB, every pressure drop cell 30 Pa.
#include "design/nozzle/duct/duct_nozzle_results_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/nozzle/duct/duct_nozzle_cooling.h"
#include "design/nozzle/duct/duct_nozzle_heating.h"
#include "design/nozzle/duct/duct_nozzle_opposite_cooling.h"
#include "design/nozzle/duct/duct_nozzle_opposite_heating.h"
#include "design/nozzle/duct/duct_nozzle_test_designs.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"

namespace mur5::duct_nozzle {
namespace duct_nozzle_results_text_test {
namespace {

class DuctNozzleTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    testing::WriteNozzleTables(m_dir.Path(), 30);
    m_state = testing_designs::DuctWindowState();
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  std::string Text(const ProjectState& s) {
    auto text = DuctNozzleResultText(s);
    EXPECT_TRUE(text) << mur5::DescribeError(text.error());
    return text.value_or("");
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_state;
};

// The four jets of the window (one duct and opposite ducts, cold and warm), as the page shows
// them.
TEST_F(DuctNozzleTextTest, TextsMatchTheirReference) {
  struct Case {
    const char* name;
    int mode;
    float supplyK;
  };
  const Case cases[] = {
      {"one duct, cooling", 3, 289},
      {"one duct, heating", 3, 303},
      {"opposite ducts, cooling", 4, 289},
      {"opposite ducts, heating", 4, 303},
  };
  std::string all;
  for (const Case& c : cases) {
    ProjectState s = m_state;
    s.Nozzle_Mode = c.mode;
    s.Supply_TemperatureK = c.supplyK;
    all += std::string("--- ") + c.name + "\n" + Text(s) + "\n";
  }
  EXPECT_TRUE(
      air_testing::MatchesReference(all, "design/nozzle/duct/testdata/duct_nozzle_texts.ref"));
}

// The lines that depend on a value or a status; a type, size index or duct velocity class that
// only an edited file can hold leaves its line out instead of reading past a table.
TEST_F(DuctNozzleTextTest, ConditionalLines) {
  const std::string head = "Тип сопла : ZU-4   Размер : 100";
  const std::string velocities = "Скорость воздуха в струе";
  const std::string dpt = "\nПотери давления ( перпендикулярнaя установка ) : dpt = 30Па";
  const std::string power = "Уровень звуковой мощности сопла";
  const std::string room = "Уровень звукового давления в помещении на расстоянии 1.8м :";
  struct Case {
    int line;
    const char* why;
    std::function<void(ProjectState&)> edit;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {__LINE__,
       "the design as it is",
       [](ProjectState&) {},
       {head, "\nПриток воздуха : Один воздуховод", "\nУгол установки : -30°", velocities, dpt,
        power, room},
       {}},
      {__LINE__,
       "a type outside the table",
       [](ProjectState& s) { s.Nozzle_Type = 2; },
       {nozzle::kNozzleSizeUnknownLine, "\nПриток воздуха", dpt},
       {"Тип сопла"}},
      {__LINE__,
       "a size outside the type's list",
       [](ProjectState& s) { s.Nozzle_SizeIndex = 5; },
       {nozzle::kNozzleSizeUnknownLine, "\nПриток воздуха", dpt},
       {"Тип сопла"}},
      {__LINE__,
       "a negative size index",
       [](ProjectState& s) { s.Nozzle_SizeIndex = -1; },
       {nozzle::kNozzleSizeUnknownLine, "\nПриток воздуха"},
       {"Тип сопла"}},
      {__LINE__,
       "a duct velocity class outside the tables",
       [](ProjectState& s) { s.Nozzle_DuctVelocityClass = 6; },
       {head, velocities, "rt = 1.0с",
        "\nПотери давления не вычисляются : нет данных изделия для этого сопла",
        "\n\nУровни звука не вычисляются : нет данных изделия для этого сопла"},
       {"dpt =", power, room}},
      {__LINE__,
       "a negative class",
       [](ProjectState& s) { s.Nozzle_DuctVelocityClass = -1; },
       {head, "Потери давления не вычисляются", "Уровни звука не вычисляются"},
       {"dpt =", power, room}},
      {__LINE__,
       "a warm jet blown onto the floor: no velocities",
       [](ProjectState& s) {
         s.Supply_TemperatureK = 297;
         s.Nozzle_MountHeight = 1;
         s.Nozzle_InstallAngle = 0;
         s.Nozzle_JetAngle = -30;
       },
       {head, dpt},
       {velocities}},
      {__LINE__,
       "a mode without ducts: no supply line, no velocities",
       [](ProjectState& s) { s.Nozzle_Mode = 2; },
       {head, dpt},
       {"Приток воздуха", velocities}},
      {__LINE__,
       "supply as warm as the room: cooling, a difference of 0.0",
       [](ProjectState& s) { s.Supply_TemperatureK = 295; },
       {"\nРабочая разность температур : 0.0°C", velocities},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SCOPED_TRACE(c.why);
    ProjectState s = m_state;
    c.edit(s);
    const std::string text = Text(s);
    for (const std::string& p : c.present) EXPECT_NE(text.find(p), std::string::npos) << p;
    for (const std::string& a : c.absent) EXPECT_EQ(text.find(a), std::string::npos) << a;
  }
  std::string line = "kept";
  ProjectState odd = m_state;
  odd.Nozzle_Type = -1;
  EXPECT_EQ(DuctNozzleSizeLine(odd, line), 1);
  EXPECT_EQ(line, "kept");
}

// A ZU-4 220 blowing 222 l/s leaves its outlet at 5.95 m/s, below both tables of the
// perpendicular mounting: one line each says so where the pressure drop and the sound would
// stand, with the range of the data (the sound's by the duct velocity class), and the text ends
// there.
TEST_F(DuctNozzleTextTest, OutletVelocityOutsideTheTablesIsToldInPlaceOfItsLines) {
  ProjectState s = m_state;
  s.Nozzle_SizeIndex = 4;
  nozzle::StoreNozzleOutlet(s);
  s.Nozzle_FlowPerNozzle = 222;
  s.Nozzle_DuctVelocityClass = 0;
  const std::string text = Text(s);
  EXPECT_NE(text.find("\nСкорость воздуха в живом сечении сопла : veff = 5.95м/с"),
            std::string::npos);
  EXPECT_NE(text.find("\nПотери давления не вычисляются : veff = 5.95м/с вне данных изделия "
                      "( 7 - 30м/с )\n\nУровень шума"),
            std::string::npos)
      << text;
  EXPECT_TRUE(
      text.ends_with("\n\nУровни звука не вычисляются : veff = 5.95м/с вне данных "
                     "изделия ( 6.3 - 23.0м/с )"))
      << text;
}

// dT and the mode choose the routine: equal temperatures cool, 0.05 K warmer heats.
TEST_F(DuctNozzleTextTest, VelocitiesComeFromTheRoutineOfDifferenceAndMode) {
  using Routine = int (*)(const ProjectState&, float&, float&);
  struct Case {
    int line;
    int mode;
    float supplyK;
    Routine routine;
  };
  const Case cases[] = {
      {__LINE__, 3, 295, duct_nozzle::Calculate_Cooling_vel},
      {__LINE__, 3, 295.05f, duct_nozzle::Calculate_Heating_vel},
      {__LINE__, 4, 295, duct_nozzle::Calculate_Cooling_OppJets_vel},
      {__LINE__, 4, 295.05f, duct_nozzle::Calculate_Heating_OppJets_vel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = m_state;
    s.Nozzle_Mode = c.mode;
    s.Supply_TemperatureK = c.supplyK;
    float v1 = -1, v2 = -1, r1 = -1, r2 = -1;
    EXPECT_EQ(DuctJetVelocities(s, v1, v2), c.routine(s, r1, r2));
    // The zone's edge takes the velocity the jet crosses it with where the routine has none,
    // and a warm jet's is at least its floor velocity (zone_crossing.h).
    EXPECT_GE(v1, r1);
    EXPECT_EQ(v2, r2);
  }
  float v1 = -1, v2 = -1;
  ProjectState wall = m_state;
  wall.Nozzle_Mode = 0;
  EXPECT_EQ(DuctJetVelocities(wall, v1, v2), 1);
}

// The class follows the duct velocity of the flow (each duct of a pair carries half of it); a
// mode without ducts or a duct without diameter keeps what the project holds.
TEST(DuctVelocityClassRefresh, FollowsTheFlowOfTheDuct) {
  struct Case {
    int line;
    int mode;
    float flow, diameter;
    int expected;
  } cases[] = {
      {__LINE__, 3, 100, 0.4f, 0},   // 0.80 m/s
      {__LINE__, 3, 400, 0.4f, 2},   // 3.18 m/s
      {__LINE__, 4, 400, 0.4f, 1},   // 1.59 m/s each
      {__LINE__, 3, 2000, 0.4f, 5},  // 15.9 m/s
      {__LINE__, 0, 400, 0.4f, 4},   // no duct: kept
      {__LINE__, 3, 400, 0, 4},      // no diameter: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s;
    s.Nozzle_Mode = c.mode;
    s.Air_Flow = c.flow;
    s.Nozzle_DuctDiameter = c.diameter;
    s.Nozzle_DuctVelocityClass = 4;
    StoreDuctVelocityClass(s);
    EXPECT_EQ(s.Nozzle_DuctVelocityClass, c.expected);
  }
}

}  // namespace
}  // namespace duct_nozzle_results_text_test
}  // namespace mur5::duct_nozzle
