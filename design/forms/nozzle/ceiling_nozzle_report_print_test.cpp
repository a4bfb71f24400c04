// The ceiling nozzle report through the results window's "Напечатать" into a PDF file, as
// "print to file" does, for the cold jet of the report tests' design, which lands, and a warm
// one of 20 l/s at 20°, which turns back: one page each. AIR_REPORT_PDF names a file prefix to keep
// them for a look ("<prefix>_cold.pdf",
// "<prefix>_warm.pdf").
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "design/forms/nozzle/ceiling_nozzle_results_form.h"
#include "design/forms/terminal_windows/report_pdf_test_fixture.h"
#include "design/nozzle/ceiling/ceiling_nozzle_report_test_design.h"
#include "design/nozzle/nozzle_window_fixture.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/pdf_print.h"

namespace mur5 {
namespace ceiling_nozzle_report_print_test {
namespace {

class CeilingNozzleReportPdfTest : public ReportPdfTest {
 protected:
  void SetUp() override {
    ReportPdfTest::SetUp();
    testing::WriteNozzleTables(m_dir.Path(), 24.96);
  }
  void TearDown() override { ReportPdfTest::TearDown(); }
};

TEST_F(CeilingNozzleReportPdfTest, ColdAndWarmJetsPrintOnOnePage) {
  ProjectState& s = State();
  s = testing::CeilingNozzleReportDesign();
  struct Case {
    const char* name;
    float supplyK, flow, angle;
    bool onResultsPage;  // "Напечатать" of "Результаты" (Button5) rather than of the section
  } cases[] = {{"cold", 287, 60, 0, false}, {"warm", 305, 20, 20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.Supply_TemperatureK = c.supplyK;
    s.Nozzle_FlowPerNozzle = c.flow;
    s.Nozzle_JetAngle = c.angle;
    const std::string path = PdfPath("ceiling_nozzle_report", std::string("_") + c.name + ".pdf");
    air_testing::PdfPrintServices pdf(path);
    platform::ScopedServices installed(pdf);
    auto form = air_testing::OpenForm<TForm39>(nullptr);
    air_testing::Click(c.onResultsPage ? form->Button5 : form->Button4);
    EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
    EXPECT_EQ(air_testing::PdfPageCount(path), 1);
  }
}

}  // namespace
}  // namespace ceiling_nozzle_report_print_test
}  // namespace mur5
