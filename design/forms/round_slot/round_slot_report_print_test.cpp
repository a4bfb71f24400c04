// The round slot diffuser report through the results window's "Напечатать" into a PDF file, as
// "print to file" does, in a one-side, a two-sided (three ducts, the first two shown) and the
// heating mode: one page each. AIR_REPORT_PDF names a file prefix to keep them for a look
// ("<prefix>_mode<N>.pdf").
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "design/forms/round_slot/round_slot_results_form.h"
#include "design/forms/terminal_windows/report_pdf_test_fixture.h"
#include "design/project/project_state.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/pdf_print.h"

namespace mur5 {
namespace round_slot_report_print_test {
namespace {

class RoundSlotReportPdfTest : public ReportPdfTest {
 protected:
  void SetUp() override {
    ReportPdfTest::SetUp();
    air_testing::WriteProductDatabase(m_dir.Path(), "RTB13dpt",
                                      {air_testing::RampTable("RTB13_dpt", 19, 14, 1, 0.1, 0.01)});
  }
};

TEST_F(RoundSlotReportPdfTest, EachModePrintsOnOnePage) {
  ProjectState& s = State();
  s = ProjectState{};
  s.Project_Name = "Цех";
  s.Project_Info = std::string(300, 'i');
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Room_Height = 3.5f;
  s.Room_OccupiedZoneHeight = 1.8f;
  s.Room_Temperature = 22;
  s.Room_AllowedVelocity = 0.2f;
  s.Room_AllowedSoundLevel = 60;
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
    bool onResultsPage;  // "Напечатать" of "Результаты" (Button5) rather than of the section
  } cases[] = {{1, 4, 1, 289, false}, {2, 5, 3, 289, true}, {4, 4, 2, 303, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    s.DuctDiffuser_Mode = c.mode;
    s.DuctDiffuser_SizeIndex = c.size;
    s.DuctDiffuser_nl = c.ducts;
    s.DuctDiffuser_dl = c.ducts > 1 ? 3 : 0;
    s.DuctDiffuser_X1 = c.ducts > 1 ? 2 : 5;
    s.Supply_TemperatureK = c.supplyK;
    const std::string path = PdfPath("duct_report", "_mode" + std::to_string(c.mode) + ".pdf");
    air_testing::PdfPrintServices pdf(path);
    platform::ScopedServices installed(pdf);
    auto form = air_testing::OpenForm<TForm34>(nullptr);
    air_testing::Click(c.onResultsPage ? form->Button5 : form->Button4);
    EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
    EXPECT_EQ(air_testing::PdfPageCount(path), 1);
  }
}

}  // namespace
}  // namespace round_slot_report_print_test
}  // namespace mur5
