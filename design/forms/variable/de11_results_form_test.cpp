// The DE-11 / ZA-11VA results window and the variable diffuser plan driven through their pages
// and buttons, on the tables of design/variable/de11_test_tables.h in a temporary program
// folder.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "design/forms/terminal_windows/report_pdf_test_fixture.h"
#include "design/forms/variable/variable_plan_form.h"
#include "design/forms/variable/variable_results_form.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "design/variable/de11_result_text.h"
#include "design/variable/de11_test_tables.h"
#include "platform/core/program_folder.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/pdf_print.h"
#include "platform/testing/test_services.h"
#include "platform/testing/picture_check.h"

namespace mur5 {
namespace de11_results_form_test {
namespace {

using air_testing::Click;
using Texts = std::vector<std::string>;

class De11ResultsFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    variable::WriteDe11Tables(m_dir.Path());
    State() = variable::De11Design();
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    State() = ProjectState{};
  }
  Texts Messages() const {
    Texts texts;
    for (const auto& m : services->Messages()) texts.push_back(m.text);
    return texts;
  }
  std::string Tab1Caption(const TForm26& form) const {
    return form.PageControl1->tabText(form.PageControl1->indexOf(form.TabSheet1)).toStdString();
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices services;
};

// The results page shows what the plain text says, after its messages; the angle it found is
// written back without marking the project modified, and showing the page again repeats it all.
TEST_F(De11ResultsFormTest, ResultsPageMessagesThenTextAndWriteBack) {
  ProjectState& s = State();
  s.Project_Modified = 0;
  s.VarDiffuser_MountHeight = 2.5f;  // no angle down to 30°: the A30 message
  auto form = air_testing::OpenForm<TForm26>(nullptr);
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
  EXPECT_TRUE(form->Button1->isEnabled());
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].starts_with("Ограничения по углу поворота лопаток."));
  EXPECT_EQ(services->Messages()[0].caption, "Информация ");
  ProjectState copy = s;
  EXPECT_EQ(form->Label1->text().toStdString(), variable::De11ResultsPageOf(copy)->text);
  EXPECT_EQ(Tab1Caption(*form), "Результаты");

  s.VarDiffuser_MountHeight = 3.23f;
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  EXPECT_TRUE(form->Label2->text().toStdString().starts_with(
      "dtz   [ K ] :   Рабочая разность температур\n"));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  EXPECT_EQ(s.VarDiffuser_BladeAngle, 38);
  EXPECT_EQ(s.Project_Modified, 0);
  EXPECT_NE(form->Label1->text().toStdString().find("Угол поворота лопаток : Угол = 38°"),
            std::string::npos);
  // The modified flag is left as it stands, set or not.
  s.Project_Modified = 1;
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  EXPECT_EQ(s.Project_Modified, 1);
  EXPECT_EQ(services->Messages().size(), 1u);
  Click(form->Button3);
  EXPECT_FALSE(form->isVisible());
}

// The ZA-11VA names the page after cooling or heating; the status message comes before the
// 0.20 m/s note.
TEST_F(De11ResultsFormTest, ThermostatCaptionAndMessageOrder) {
  State() = variable::De11Design(1, 6);
  State().Room_AllowedVelocity = 0.25f;
  auto form = air_testing::OpenForm<TForm26>(nullptr);
  EXPECT_EQ(Tab1Caption(*form), "Результаты расчета  для отопления");
  EXPECT_EQ(Messages(),
            (Texts{"Не найдено решение для заданных условий.",
                   "Длина выброса струи при отоплении определяется при скорости 0.20м/с на оси "
                   "струи !"}));
  EXPECT_TRUE(
      form->Label1->text().toStdString().starts_with("Тип воздухораспределителя : ZA-11VA 315\n"));
}

TEST_F(De11ResultsFormTest, AMissingDatabaseIsReportedAndTheTextKept) {
  auto form = air_testing::OpenForm<TForm26>(nullptr);
  const QString before = form->Label1->text();
  ASSERT_FALSE(before.isEmpty());
  std::filesystem::remove(m_dir.File("UB11lp.sqlite"));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find("UB11lp.sqlite"), std::string::npos);
  EXPECT_EQ(form->Label1->text(), before);
}

// "Напечатать" prints the report into a PDF file, as "print to file" does: one page.
// AIR_REPORT_PDF names the file to keep it for a look.
TEST_F(De11ResultsFormTest, PrintsTheReportOnOnePdfPage) {
  WriteReportLogo(m_dir);
  const char* kept = std::getenv("AIR_REPORT_PDF");
  const std::string path = kept != nullptr ? kept : m_dir.File("de11_report.pdf");
  air_testing::PdfPrintServices pdf(path);
  platform::ScopedServices installed(pdf);
  auto form = air_testing::OpenForm<TForm26>(nullptr);
  Click(form->Button1);
  EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
  EXPECT_EQ(air_testing::PdfPageCount(path), 1);
}

// The plan draws the room and the diffusers and lists the placement values; it changes nothing.
TEST_F(De11ResultsFormTest, PlanDrawsTheDiffusersAndListsThePlacement) {
  const ProjectState before = State();
  auto plan = air_testing::OpenForm<TForm27>(nullptr);
  std::string labels;
  for (QLabel* l : {plan->Label1, plan->Label2, plan->Label3, plan->Label4, plan->Label5,
                    plan->Label6, plan->Label7, plan->Label8}) {
    labels += l->text().toStdString() + " ";
  }
  EXPECT_EQ(labels, "X1=2.50м X2=2.50м X3=3.00м X4=3.00м nl=2 nb=1 dl=5.00м db=0.00м ");
  EXPECT_EQ(plan->Label5->toolTip().toStdString(),
            "nl   [  ] :   Количество диффузоров вдоль длинной стены");
  // The room is light grey; a diffuser's face (0.48 m at 81 px/m round (238, 251)) is white.
  const QImage image = plan->Image1->Snapshot();
  EXPECT_EQ(image.pixelColor(100, 100), QColor(238, 238, 238));
  EXPECT_EQ(image.pixelColor(230, 245), QColor(Qt::white));
  EXPECT_EQ(State().VarDiffuser_BladeAngle, before.VarDiffuser_BladeAngle);
  Click(plan->Button1);
  EXPECT_FALSE(plan->isVisible());
}

TEST_F(De11ResultsFormTest, PlanShowsWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  auto plan = air_testing::OpenForm<TForm27>(nullptr);
  EXPECT_TRUE(air_testing::ShowsWholePicture(*plan->Image1, QColor(128, 0, 0)));
}

}  // namespace
}  // namespace de11_results_form_test
}  // namespace mur5
