// The round slot diffuser report printed into a PDF file, as "print to file" does, in a
// one-side, a two-sided (three ducts, the first two shown) and the heating mode: one page each.
// AIR_REPORT_PDF names a file prefix to keep them for a look ("<prefix>_mode<N>.pdf").
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "design/duct/duct_report.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/pdf_print.h"

namespace mur5 {
namespace {

TEST(DuctReportPdf, PrintsEachModeOnOnePage) {
  const std::string saved = platform::ProgramFolder();
  air_testing::TempFolder dir;
  std::error_code ignored;
  std::filesystem::copy_file(saved + "../bin/" + kReportLogoFile, dir.File(kReportLogoFile),
                             ignored);
  air_testing::WriteProductDatabase(dir.Path(), "RTB13dpt",
                                    {air_testing::RampTable("RTB13_dpt", 19, 14, 1, 0.1, 0.01)});
  platform::SetProgramFolder(dir.Path());
  ProjectState s;
  s.Project_Name = "Цех";
  s.Project_Info = std::string(300, 'i');
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 3.5f;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Room_AllowedVelocity = 0.2f;
  s.Air_Flow = 300;
  s.Criteria_SoundIncrease = 3;
  s.Criteria_ReverberationTime = 1;
  s.DuctDiffuser_FlowPerMetre = 100;
  s.DuctDiffuser_Length = 1.5f;
  s.DuctDiffuser_Diameter = 0.4f;
  s.DuctDiffuser_MountHeight = 3;
  s.DuctDiffuser_nb = 2;
  s.DuctDiffuser_X3 = 1;
  s.DuctDiffuser_X4 = 2;
  s.DuctDiffuser_db = 3;
  struct Case {
    int mode, size, ducts;
    float supplyK;
  } cases[] = {{1, 4, 1, 289}, {2, 5, 3, 289}, {4, 4, 2, 303}};
  const char* kept = std::getenv("AIR_REPORT_PDF");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    s.DuctDiffuser_Mode = c.mode;
    s.DuctDiffuser_SizeIndex = c.size;
    s.DuctDiffuser_nl = c.ducts;
    s.DuctDiffuser_dl = c.ducts > 1 ? 3 : 0;
    s.DuctDiffuser_X1 = c.ducts > 1 ? 2 : 5;
    s.Supply_TemperatureK = c.supplyK;
    const std::string name = "_mode" + std::to_string(c.mode) + ".pdf";
    const std::string path = kept != nullptr ? kept + name : dir.File("duct_report" + name);
    air_testing::PdfPrintServices pdf(path);
    platform::ScopedServices installed(pdf);
    EXPECT_TRUE(duct::PrintDuctReport(s));
    EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
    EXPECT_EQ(air_testing::PdfPageCount(path), 1);
  }
  platform::SetProgramFolder(saved);
}

}  // namespace
}  // namespace mur5
