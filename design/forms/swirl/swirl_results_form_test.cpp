// The swirl results window driven through its pages and buttons, over 2 × 2 ZA-8 500/24
// diffusers of 44 l/s in a room 6 × 6 × 3 m, with constant product tables in a temporary
// program folder.
#include "design/forms/swirl/swirl_results_form.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "design/forms/swirl/swirl_form_fixture.h"
#include "design/forms/terminal_windows/report_pdf_test_fixture.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "design/swirl/swirl_results.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_print_job.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/pdf_print.h"
#include "platform/testing/test_services.h"

namespace mur5 {
namespace swirl_results_form_test {
namespace {

using air_testing::Click;

using SwirlResultsTest = SwirlFormTest;

TEST_F(SwirlResultsTest, OpensOnTheResultsAndRebuildsThemOnEveryShow) {
  auto form = air_testing::OpenForm<TForm12>(nullptr);
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
  const std::string text = Text(form->Label1);
  EXPECT_TRUE(text.starts_with("Тип воздухораспределителя :   ZA-8 500/24\n")) << text;
  EXPECT_NE(text.find("vH1 = 0.25м/с"), std::string::npos) << text;
  EXPECT_NE(text.find("dpt = 20Пa"), std::string::npos) << text;
  EXPECT_TRUE(services->ErrorBoxes().empty());

  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
  EXPECT_EQ(Text(form->Label2), swirl::SwirlLegendText());

  // Back on the results, the text follows the project as it is now.
  State().Diffuser_FlowPerDiffuser = 50;
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  EXPECT_NE(Text(form->Label1).find("Vol = 50.0л/с   ( 180.0м3/час )"), std::string::npos);
  EXPECT_EQ(State().Diffuser_FlowPerDiffuser, 50);  // nothing written back
}

TEST_F(SwirlResultsTest, AMissingDatabaseIsShownAndLeavesTheText) {
  auto form = air_testing::OpenForm<TForm12>(nullptr);
  const std::string before = Text(form->Label1);
  std::filesystem::remove(m_dir.File("UBdt.sqlite"));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  EXPECT_EQ(Text(form->Label1), before);
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find("UBdt"), std::string::npos) << services->ErrorBoxes()[0];
}

TEST_F(SwirlResultsTest, PrintsAndStaysOpenCancelPrintsNothing) {
  auto form = air_testing::OpenForm<TForm12>(nullptr);
  services->QueuePrintCancel();
  Click(form->Button2);
  EXPECT_EQ(services->PrintDialogs(), 1);
  EXPECT_TRUE(services->ErrorBoxes().empty());

  platform::RecordingPrintJob& job = services->QueuePrintJob(4800, 6800);
  Click(form->Button2);
  EXPECT_TRUE(job.Ended());
  EXPECT_NE(job.Page().FindText("Результаты расчета для ZA-8 500/24 :"), nullptr);
  EXPECT_TRUE(form->isVisible());
  Click(form->Button1);
  EXPECT_FALSE(form->isVisible());
}

// The report printed into a PDF file, as "print to file" does: one page. AIR_REPORT_PDF names
// the file to keep it for a look.
TEST_F(SwirlResultsTest, PrintsTheReportOnOnePdfPage) {
  WriteReportLogo(m_dir);
  const char* kept = std::getenv("AIR_REPORT_PDF");
  const std::string path = kept != nullptr ? kept : m_dir.File("swirl_report.pdf");
  air_testing::PdfPrintServices pdf(path);
  platform::ScopedServices installed(pdf);
  auto form = air_testing::OpenForm<TForm12>(nullptr);
  Click(form->Button2);
  EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
  EXPECT_EQ(air_testing::PdfPageCount(path), 1);
}

}  // namespace
}  // namespace swirl_results_form_test
}  // namespace mur5
