#pragma once
// What the tests of the swirl windows start from: a temporary program folder holding the
// constant swirl product tables, scripted services, and the 2 × 2 ZA-8 500/24 test design in
// the project record (all put back afterwards).

#include <QLabel>
#include <gtest/gtest.h>

#include <string>

#include "design/project/project_state.h"
#include "design/swirl/swirl_test_design.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/test_services.h"

namespace mur5 {

class SwirlFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    swirl::WriteConstantSwirlTables(m_dir.Path());
    State() = swirl::Za8Design();
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    State() = ProjectState{};
  }

  static std::string Text(const QLabel* label) { return label->text().toStdString(); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices services;
};

}  // namespace mur5
