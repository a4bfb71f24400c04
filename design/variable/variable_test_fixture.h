#pragma once
// The program folder of the DE-11 and ZA-11VA tests: a temporary folder for the fixture
// databases, and design states whose keys are easy to follow by hand.

#include <gtest/gtest.h>

#include <string>

#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5::variable {

inline constexpr float kUnwritten = -1;

// The first piece of `text` that shows no number a design can give: "inf", "nan" or 13 digits in
// a row; empty when there is none.
inline std::string AbsurdNumberIn(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "inf") == 0 || text.compare(i, 3, "nan") == 0) return text.substr(i, 3);
    size_t digits = 0;
    while (i + digits < text.size() && text[i + digits] >= '0' && text[i + digits] <= '9') {
      ++digits;
    }
    if (digits >= 13) return text.substr(i, digits);
  }
  return {};
}

class VariableTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
  }
  void TearDown() override { platform::SetProgramFolder(m_savedFolder); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
};

// A design of the size `size` whose outlet velocity is `veff` (m/s) and whose temperature
// difference is `dtz` (K) in a 22 °C room; H1 = `h1` (m) above an occupied zone of 1 m.
inline ProjectState ThrowDesign(int size, float veff, float dtz, float h1 = 2) {
  constexpr float kAreas[] = {0.01227f, 0.02011f, 0.03142f, 0.04909f, 0.07793f,
                              0.12566f, 0.19635f, 0.31172f, 0.50265f};
  ProjectState s;
  s.VarDiffuser_SizeIndex = size;
  s.VarDiffuser_FlowPerDiffuser =
      static_cast<float>(veff * 1000.0 * kAreas[size >= 0 && size < 9 ? size : 0]);
  s.Room_Temperature = 22;
  s.Supply_TemperatureK = 295 + dtz;
  s.Room_OccupiedZoneHeight = 1;
  s.VarDiffuser_MountHeight = 1 + h1;
  s.VarDiffuser_InitialAngle = 30;
  return s;
}

}  // namespace mur5::variable
