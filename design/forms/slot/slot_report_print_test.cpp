// The slot diffuser report through the results window's "Напечатать" into a PDF file, as "print
// to file" does, on the slot fixture tables: the ceiling jets of mode 0, the wall jet of mode 3
// (from "Результаты") and the vertical heating of mode 4, one page each. AIR_REPORT_PDF names a
// file prefix to keep them for a look ("<prefix>_mode<N>.pdf").
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "design/forms/slot/slot_results_form.h"
#include "design/forms/terminal_windows/report_pdf_test_fixture.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "design/slot/slot_test_fixture.h"
#include "design/slot/slot_types.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/pdf_print.h"

namespace mur5 {
namespace slot_report_print_test {
namespace {

class SlotReportPdfTest : public slot::SlotTablesTest {
 protected:
  void SetUp() override {
    slot::SlotTablesTest::SetUp();
    WriteReportLogo(m_dir);
  }
  void TearDown() override {
    slot::SlotTablesTest::TearDown();
    State() = ProjectState{};
  }
};

TEST_F(SlotReportPdfTest, EachModePrintsOnOnePage) {
  struct Case {
    int mode;
    float supplyK;
    bool onResultsPage;  // "Напечатать" of "Результаты" (Button5) rather than of the section
  } cases[] = {{slot::kSlotCoolOneSide, 289, false},
               {slot::kSlotCoolWall, 289, true},
               {slot::kSlotHeatVertical, 303, false}};
  const char* kept = std::getenv("AIR_REPORT_PDF");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ProjectState& s = State();
    s = slot::SlotDesign();
    s.Project_Name = "Офис";
    s.Air_Flow = 120;
    s.Room_AllowedSoundLevel = 35;
    s.Criteria_SoundIncrease = 3;
    s.SlotDiffuser_Mode = c.mode;
    s.Supply_TemperatureK = c.supplyK;
    s.SlotDiffuser_FlowPerMetre = 40;
    s.SlotDiffuser_nl = 3;
    s.SlotDiffuser_X1 = 2;
    s.SlotDiffuser_dl = 3;
    s.SlotDiffuser_X2 = 2;
    s.SlotDiffuser_MountHeight = 2.5f;
    if (c.mode == slot::kSlotCoolOneSide) s.SlotDiffuser_nl = 2, s.SlotDiffuser_X2 = 5;
    if (c.mode == slot::kSlotCoolWall) s.SlotDiffuser_nb = 3, s.SlotDiffuser_db = 0.5f;
    const std::string name = "_mode" + std::to_string(c.mode) + ".pdf";
    const std::string path = kept != nullptr ? kept + name : m_dir.File("slot_report" + name);
    air_testing::PdfPrintServices pdf(path);
    platform::ScopedServices installed(pdf);
    auto form = air_testing::OpenForm<TForm30>(nullptr);
    air_testing::Click(c.onResultsPage ? form->Button5 : form->Button4);
    EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
    EXPECT_EQ(air_testing::PdfPageCount(path), 1);
  }
}

}  // namespace
}  // namespace slot_report_print_test
}  // namespace mur5
