// The ceiling nozzle report through the results window's "Напечатать" into a PDF file, as
// "print to file" does, for a cold jet that lands and a warm one that turns back: one page
// each. AIR_REPORT_PDF names a file prefix to keep them for a look ("<prefix>_cold.pdf",
// "<prefix>_warm.pdf").
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "design/forms/nozzle/nozzle_results_form.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/pdf_print.h"

namespace mur5 {
namespace {

class CeilingNozzleReportPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = platform::ProgramFolder();
    std::error_code ignored;
    std::filesystem::copy_file(m_saved + "../bin/" + kReportLogoFile,
                               m_dir.File(kReportLogoFile), ignored);
    air_testing::WriteProductDatabase(m_dir.Path(), "GY4lw",
                                      {air_testing::ConstantTable("GY4_lw", 8, 8, 50)});
    air_testing::WriteProductDatabase(m_dir.Path(), "GY4dpt",
                                      {air_testing::ConstantTable("GY4_dpt", 10, 6, 24.96)});
    platform::SetProgramFolder(m_dir.Path());
  }
  void TearDown() override {
    platform::SetProgramFolder(m_saved);
    State() = ProjectState{};
    NozzleCases() = NozzleJetCases{};
  }

  air_testing::TempFolder m_dir;
  std::string m_saved;
};

TEST_F(CeilingNozzleReportPdfTest, ColdAndWarmJetsPrintOnOnePage) {
  ProjectState& s = State();
  s = ProjectState{};
  s.Project_Name = "Цех";
  s.Room_Length = 8;
  s.Room_Width = 6;
  s.Room_Height = 3.05f;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 35;
  s.Air_Flow = 120;
  s.Criteria_SoundIncrease = 3;
  s.Criteria_ReverberationTime = 1;
  s.Nozzle_Mode = 2;
  s.Nozzle_DuctVelocityClass = 3;
  s.Nozzle_X1 = 4;
  s.Nozzle_X2 = 4;
  s.Nozzle_X3 = 1.5f;
  s.Nozzle_X4 = 1.5f;
  s.Nozzle_nb = 2;
  s.Nozzle_db = 3;
  s.Nozzle_MountHeight = 3.05f;
  s.Nozzle_OutletDiameter = 0.08f;
  s.Nozzle_OutletArea = 0.0050265f;
  struct Case {
    const char* name;
    float supplyK, flow, angle;
    bool onResultsPage;  // "Напечатать" of "Результаты" (Button5) rather than of the section
  } cases[] = {{"cold", 287, 60, 0, false}, {"warm", 305, 20, 20, true}};
  const char* kept = std::getenv("AIR_REPORT_PDF");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.Supply_TemperatureK = c.supplyK;
    s.Nozzle_FlowPerNozzle = c.flow;
    s.Nozzle_JetAngle = c.angle;
    const std::string name = std::string("_") + c.name + ".pdf";
    const std::string path =
        kept != nullptr ? kept + name : m_dir.File("ceiling_nozzle_report" + name);
    air_testing::PdfPrintServices pdf(path);
    platform::ScopedServices installed(pdf);
    auto form = air_testing::OpenForm<TForm39>(nullptr);
    air_testing::Click(c.onResultsPage ? form->Button5 : form->Button4);
    EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
    EXPECT_EQ(air_testing::PdfPageCount(path), 1);
  }
}

}  // namespace
}  // namespace mur5
