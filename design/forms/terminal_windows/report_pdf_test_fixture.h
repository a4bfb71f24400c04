#pragma once
// What the tests that print a results window's report into a PDF file share: a program folder
// of their own holding the program's logo (the product tables are each test's), and the path
// of a printed file, kept under the prefix AIR_REPORT_PDF names ("<prefix><suffix>") for a look.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <string>

#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"

namespace mur5 {

// Writes the report logo into `folder` (a plain mark of the logo's 166 x 60 pixels), where the
// sample data put it beside the program: the head of every printed report draws it, and a test
// reads nothing of the build's program folder.
inline void WriteReportLogo(const air_testing::TempFolder& folder) {
  QImage logo(166, 60, QImage::Format_RGB32);
  logo.fill(QColor(128, 0, 0));
  ASSERT_TRUE(logo.save(QString::fromStdString(folder.File(report::kReportLogoFile)), "BMP"));
}

class ReportPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = platform::ProgramFolder();
    WriteReportLogo(m_dir);
    platform::SetProgramFolder(m_dir.Path());
  }
  void TearDown() override {
    platform::SetProgramFolder(m_saved);
    State() = ProjectState{};
  }

  // `name` + `suffix` in the test's folder, or the prefix + `suffix` when one is given.
  std::string PdfPath(const std::string& name, const std::string& suffix) const {
    const char* kept = std::getenv("AIR_REPORT_PDF");
    return kept != nullptr ? kept + suffix : m_dir.File(name + suffix);
  }

  air_testing::TempFolder m_dir;
  std::string m_saved;
};

}  // namespace mur5
