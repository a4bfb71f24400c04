// The VA-8 results window driven through its pages and its print button, over the tables and
// the design of design/variable/va8_test_tables.h in a temporary program folder.
#include "design/forms/terminal_windows/report_pdf_test_fixture.h"
#include "design/forms/variable/va8_results_form.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "design/project/mur_file.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "design/variable/va8_test_tables.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_print_job.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/pdf_print.h"
#include "platform/testing/test_services.h"

namespace mur5 {
namespace va8_results_form_test {
namespace {

using air_testing::Click;
using air_testing::MessageTexts;
using Texts = std::vector<std::string>;

constexpr const char* kWallVelocity =
    "Скорость воздуха у стены превышает допустимое значение подвижности воздуха в обслуживаемой "
    "зоне !";

class Va8ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    variable::va8::WriteVa8TestTables(m_dir.Path());
    State() = ProjectState{};
    variable::va8::UseVa8TestDesign(State());
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    State() = ProjectState{};
  }

  static std::string LabelText(const QLabel* label) { return label->text().toStdString(); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices services;
};

// Case D: the results text with the scaled velocities and the warning, shown again on every
// return to the page; the legend on the other page.
TEST_F(Va8ResultsTest, ResultsPageShowsItsTextAndMessagesEachTime) {
  State().VarDiffuser_AttachedJet = 1;
  auto form = air_testing::OpenForm<TForm29>(nullptr);
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
  const std::string text = LabelText(form->Label1);
  EXPECT_TRUE(text.starts_with("Тип воздухораспределителя :   VA-8 425 / Охлаждение\n")) << text;
  EXPECT_NE(text.find("\nСкорость воздуха в струе у стены на расстоянии L : vL = 0.51м/с\n"),
            std::string::npos);
  EXPECT_EQ(MessageTexts(*services), Texts{kWallVelocity});
  EXPECT_TRUE(air_testing::EveryMessageIs(*services, "Предупреждение", platform::MsgIcon::Warning));
  EXPECT_TRUE(form->Button1->isEnabled());

  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  EXPECT_TRUE(LabelText(form->Label2).starts_with("dtz   [ K ] :   Рабочая разность температур\n"));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  EXPECT_EQ(MessageTexts(*services), (Texts{kWallVelocity, kWallVelocity}));
  EXPECT_EQ(LabelText(form->Label1), text);
}

// Case A puts the diffusers at the ceiling, case E writes the angle found; neither marks the
// project modified. Heating at the set angle: M5 first, the information caption.
TEST_F(Va8ResultsTest, WriteBacksLeaveTheProjectUnmodified) {
  ProjectState& s = State();
  s.VarDiffuser_AutoHeatAngle = 0;
  s.VarDiffuser_MountHeight = 3;
  MarkProjectSaved(s);
  air_testing::OpenForm<TForm29>(nullptr);
  EXPECT_EQ(s.VarDiffuser_MountHeight, 3.8f);
  EXPECT_FALSE(HasUnsavedChanges(s));

  s.VarDiffuser_AutoHeatAngle = 1;
  s.Supply_TemperatureK = 300;
  MarkProjectSaved(s);
  air_testing::OpenForm<TForm29>(nullptr);
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 60);
  EXPECT_FALSE(HasUnsavedChanges(s));
  EXPECT_EQ(MessageTexts(*services).back(),
            "Длина выброса струи при отоплении определяется при скорости 0.20м/с на оси струи !");
  EXPECT_EQ(services->Messages().back().caption, "Информация ");
}

// A missing table: the error box names it, the text stays as it was.
TEST_F(Va8ResultsTest, MissingDatabaseShowsTheError) {
  std::filesystem::remove(m_dir.File("HM8vh1.sqlite"));
  auto form = air_testing::OpenForm<TForm29>(nullptr);
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find("HM8vh1.sqlite"), std::string::npos);
  EXPECT_EQ(LabelText(form->Label1), "");
}

// "Напечатать" prints the page of the project as the results page left it; cancel prints
// nothing.
TEST_F(Va8ResultsTest, PrintsTheReportOrNothing) {
  WriteReportLogo(m_dir);
  State().VarDiffuser_AutoHeatAngle = 0;
  State().VarDiffuser_MountHeight = 3;
  auto form = air_testing::OpenForm<TForm29>(nullptr);
  services->QueuePrintCancel();
  Click(form->Button1);
  EXPECT_EQ(services->PrintDialogs(), 1);
  platform::RecordingPrintJob& job = services->QueuePrintJob(4800, 6800);
  Click(form->Button1);
  ASSERT_TRUE(job.Ended());
  EXPECT_NE(job.Page().FindText("Высота установки диффузора : H = 3.8м"), nullptr);
  EXPECT_NE(job.Page().FindText("Результаты расчета для охлаждения :"), nullptr);
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// The report printed into a PDF file, as "print to file" does: one page. AIR_REPORT_PDF names
// the file to keep it for a look.
TEST_F(Va8ResultsTest, PrintsTheReportOnOnePdfPage) {
  WriteReportLogo(m_dir);
  const char* kept = std::getenv("AIR_REPORT_PDF");
  const std::string path = kept != nullptr ? kept : m_dir.File("va8_report.pdf");
  air_testing::PdfPrintServices pdf(path);
  platform::ScopedServices installed(pdf);
  auto form = air_testing::OpenForm<TForm29>(nullptr);
  Click(form->Button1);
  EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
  EXPECT_EQ(air_testing::PdfPageCount(path), 1);
}

}  // namespace
}  // namespace va8_results_form_test
}  // namespace mur5
