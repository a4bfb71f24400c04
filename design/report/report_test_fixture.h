#pragma once
// What every report test starts from: a program folder of its own holding the report logo
// (166 x 60), the program's title line, scripted services and an empty project record. Report
// tests print on recording jobs of 4800 x 6800 device pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/test_services.h"

namespace mur5 {

inline constexpr int kReportTestWidth = 4800;
inline constexpr int kReportTestHeight = 6800;

// A text of the page at its place: the top-left corner of its cell and the cell height.
struct ReportTextAt {
  std::string text;
  int x, y, height;
};

// Expects each text at its place, found by its text and x (the same text may head blocks at
// other places).
inline void ExpectTextsAt(const platform::RecordingCanvas& page,
                          const std::vector<ReportTextAt>& texts) {
  for (const ReportTextAt& at : texts) {
    SCOPED_TRACE(at.text);
    const platform::RecordedCall* call = nullptr;
    for (const platform::RecordedCall& c : page.Calls()) {
      if (c.kind == platform::CallKind::Text && c.text == at.text && c.points[0].x == at.x) {
        call = &c;
      }
    }
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->points[0].y, at.y);
    EXPECT_EQ(call->fontHeight, at.height);
  }
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_folder.Path());
    WriteLogo(166, 60);
    Program_TitleLine() = kProgramTitle;
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    Program_TitleLine().clear();
  }

  // Replaces the logo with a bitmap of this size (headers only).
  void WriteLogo(int width, int height) {
    m_folder.WriteFile(kReportLogoFile, air_testing::BmpHeader(width, height));
  }

  air_testing::TempFolder m_folder;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices m_services;
  ProjectState m_state;
};

}  // namespace mur5
