// The results text of the ceiling nozzle window over the nozzle row of nozzle_window_fixture.h
// in the ceiling (3 m from the left wall), with constant product tables in a temporary program
// folder: the cold and warm texts as the page shows them, and the elements that depend on the
// jet case, the throw and the listener under the nozzle row.
#include "design/nozzle/ceiling/ceiling_nozzle_results_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/nozzle/ceiling/ceiling_nozzle_heating.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_room_sound.h"
#include "design/nozzle/nozzle_window_fixture.h"
#include "platform/core/program_folder.h"
#include "platform/core/program_wording.h"
#include "platform/core/text.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/reference_check.h"

namespace mur5::ceiling_nozzle {
namespace ceiling_nozzle_results_text_test {
namespace {

class CeilingNozzleTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    testing::WriteNozzleTables(m_dir.Path(), 24.96);
    m_state = testing::NozzleRowDesign();
    m_state.Nozzle_Mode = 2;
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  static std::string Text(const ProjectState& s, const nozzle::NozzleJetCases& cases) {
    auto text = CeilingNozzleResultText(s, cases);
    EXPECT_TRUE(text) << platform::DescribeError(text.error());
    return text.value_or("");
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  ProjectState m_state;
};

nozzle::NozzleJetCases Landed(int landed) {
  nozzle::NozzleJetCases c;
  c.Nozzle_CeilingJetCase2 = landed;
  return c;
}

// The cold jet that landed, the warm jet that lands in this 4 m room (no throw) and the warm
// jet of an 80 mm nozzle that turns back in a room 8 m high (its throw), as the page shows them.
TEST_F(CeilingNozzleTextTest, TextsMatchTheirReference) {
  ProjectState turning = m_state;
  turning.Room_Height = 8;
  turning.Supply_TemperatureK = 305;
  turning.Nozzle_OutletDiameter = 0.08f;
  turning.Nozzle_OutletArea = 0.00478f;
  turning.Nozzle_FlowPerNozzle = 30;
  turning.Nozzle_SizeIndex = 0;
  ProjectState warm = m_state;
  warm.Supply_TemperatureK = 303;
  const std::string all = "--- cooling, landed\n" + Text(m_state, Landed(1)) +
                          "\n--- heating, reaching the floor\n" + Text(warm, Landed(1)) +
                          "\n--- heating, turning back\n" +
                          Text(turning, nozzle::NozzleJetCases{}) + "\n";
  EXPECT_TRUE(air_testing::MatchesReference(
      all, "design/nozzle/ceiling/testdata/ceiling_nozzle_texts.ref"));
}

// The elements that depend on the jet case and the throw.
TEST_F(CeilingNozzleTextTest, ConditionalElements) {
  struct Case {
    int line;
    const char* why;
    std::function<void(ProjectState&)> edit;
    int landed;  // Nozzle_CeilingJetCase2 as the drawing left it
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const auto turning = [](ProjectState& s) {
    s.Room_Height = 8;
    s.Supply_TemperatureK = 305;
    s.Nozzle_OutletDiameter = 0.08f;
    s.Nozzle_OutletArea = 0.00478f;
    s.Nozzle_FlowPerNozzle = 30;
    s.Nozzle_SizeIndex = 0;
  };
  const Case cases[] = {
      {__LINE__,
       "a cold jet that landed shows its velocities",
       [](ProjectState&) {},
       1,
       {"\nСкорость воздуха в струе на границе обслуживаемой зоны : vH1 = ",
        "\nСкорость воздуха в струе на уровне пола : vH2 = "},
       {"выброс"}},
      {__LINE__,
       "one that did not land shows none, though its routine gives them",
       [](ProjectState&) {},
       0,
       {"\nПотери давления"},
       {"vH1", "vH2", "выброс"}},
      {__LINE__,
       "the warm jet's throw within the room, whatever the flag",
       turning,
       0,
       {"vH1 < 0.10м/с", "vH2 < 0.10м/с", "\nВертикальный выброс сопла : h1 = 3.8м",
        "\nМаксимальный выброс сопла : h1max = 3.9м"},
       {}},
      {__LINE__,
       "a throw beyond the floor prints the room height",
       [&turning](ProjectState& s) {
         turning(s);
         s.Supply_TemperatureK = 297;
       },
       0,
       {"\nВертикальный выброс сопла : h1 > 8.0м", "\nМаксимальный выброс сопла : h1max > 8.0м"},
       {"h1 = ", "h1max = "}},
      {__LINE__,
       "a warm jet that reaches the floor has velocities but no throw",
       [](ProjectState& s) { s.Supply_TemperatureK = 303; },
       0,
       {"vH1", "vH2"},
       {"выброс"}},
      {__LINE__,
       "a type from an edited file: one line for the size, none with empty names",
       [](ProjectState& s) { s.Nozzle_Type = 2; },
       1,
       {std::string(nozzle::kNozzleSizeUnknownLine) + "\nПриток воздуха : Потолок"},
       {"Типоразмер сопла :", "Размер : "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SCOPED_TRACE(c.why);
    ProjectState s = m_state;
    c.edit(s);
    const std::string text = Text(s, Landed(c.landed));
    for (const auto& part : c.present) EXPECT_NE(text.find(part), std::string::npos) << part;
    for (const auto& part : c.absent) EXPECT_EQ(text.find(part), std::string::npos) << part;
  }
  // The throw lines stand right after the velocities.
  ProjectState s = m_state;
  turning(s);
  const std::string text = Text(s, nozzle::NozzleJetCases{});
  EXPECT_LT(text.find("vH2"), text.find("h1 = "));
  EXPECT_LT(text.find("h1max"), text.find("Потери давления"));
}

// The room sound is heard straight under the nozzle row, x = Nozzle_X1, not at the wall.
TEST_F(CeilingNozzleTextTest, TheListenerStandsUnderTheNozzleRow) {
  m_state.Nozzle_X1 = 1;
  const auto at = [this](float x) {
    sound::BandValues lp{};
    float lpa = 0;
    int nr = 0;
    EXPECT_EQ(*nozzle::LpaSupply(nozzle::NozzleWindow::Ceiling, m_state, x, m_state.Room_Width / 2,
                                 m_state.Room_OccupiedZoneHeight, lp, lpa, nr),
              0);
    return platform::Format("LpA = %1.1fдБ(A)", static_cast<double>(lpa));
  };
  ASSERT_NE(at(1), at(0));
  const std::string text = Text(m_state, Landed(1));
  EXPECT_NE(text.find(at(1)), std::string::npos) << text;
}

}  // namespace
}  // namespace ceiling_nozzle_results_text_test
}  // namespace mur5::ceiling_nozzle
