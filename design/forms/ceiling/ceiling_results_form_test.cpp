// The ceiling diffuser result windows and the placement plan driven through their pages and
// menus, over a cold design of two diffusers 3 m apart in a room 10 × 6 × 3 m, with ramp sound
// tables in a temporary program folder.
#include "design/forms/ceiling/ceiling_results_form.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/ceiling/ceiling_result_text.h"
#include "design/forms/ceiling/ceiling_plan_form.h"
#include "design/forms/terminal_windows/report_pdf_test_fixture.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_print_job.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/pdf_print.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"
#include "platform/testing/picture_check.h"
#include "design/forms/ceiling/ceiling_plan_form.h"

namespace mur5 {
namespace ceiling_results_form_test {
namespace {

using air_testing::Click;
using air_testing::RampTable;

class CeilingResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    air_testing::WriteProductDatabase(m_dir.Path(), "UB5lp",
                                      {RampTable("UB5300v_rel", 6, 8, 20, 2, -1)});
    air_testing::WriteProductDatabase(m_dir.Path(), "UB1lp",
                                      {RampTable("UB1V3_rel", 4, 8, 0, 2, -1)});
    air_testing::WriteProductDatabase(m_dir.Path(), "HM1lp",
                                      {RampTable("HM1_rel", 4, 8, -3, 2, -1)});
    ProjectState& s = State();
    s = ProjectState{};
    s.Room_Length = 10;
    s.Room_Width = 6;
    s.Room_Height = 3;
    s.Room_OccupiedZoneHeight = 1.8f;
    s.Room_Temperature = 22;
    s.Supply_TemperatureK = 289;
    s.Room_AllowedVelocity = 0.2f;
    s.Criteria_ReverberationTime = 1;
    s.Diffuser_Type = 1;
    s.Diffuser_FlowPerDiffuser = 90;
    s.Diffuser_nl = 2;
    s.Diffuser_nb = 1;
    s.Diffuser_dl = 3;
    s.Diffuser_X1 = 3.5f;
    s.Diffuser_X2 = 3.5f;
    s.Diffuser_X3 = 3;
    s.Diffuser_X4 = 3;
    s.Diffuser_Opening = 100;
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    State() = ProjectState{};
  }

  static int BluePixels(const CeilingResultsForm& form) {
    const QImage image = form.Image1->Snapshot();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(0, 0, 255);
    }
    return n;
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices services;
};

TEST_F(CeilingResultsTest, OpensOnTheSectionAndShowsTextAndLegend) {
  auto form = air_testing::OpenForm<TForm23>(nullptr);
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
  EXPECT_GT(BluePixels(*form), 100);
  EXPECT_TRUE(form->Button4->isEnabled());
  EXPECT_TRUE(form->Button5->isEnabled());
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  const std::string text = form->Label1->text().toStdString();
  EXPECT_EQ(text, *ceiling::CeilingResultText(State(), ceiling::CeilingSeries::RA5));
  EXPECT_TRUE(text.starts_with("Тип воздухораспределителя : RA-5 300\n")) << text;
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
  EXPECT_EQ(form->Label2->text().toStdString(),
            ceiling::CeilingLegendText(ceiling::CeilingSeries::RA5));
  EXPECT_TRUE(services->Messages().empty());
}

// On a 96-ppi screen the section and the plan are drawn at the size their boxes have there:
// the far wall, the floor and every diffuser of the plan show.
TEST_F(CeilingResultsTest, SectionAndPlanShowWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  auto form = air_testing::OpenForm<TForm23>(nullptr);
  EXPECT_TRUE(air_testing::ShowsWholePicture(*form->Image1, QColor(128, 0, 0)));
  auto plan = air_testing::OpenForm<TForm28>(nullptr);
  EXPECT_TRUE(air_testing::ShowsWholePicture(*plan->Image1, QColor(128, 0, 0)));
}

// Supply air warmer than the room: the picture stays white and the separation item is silent;
// in cooling it tells the distance.
TEST_F(CeilingResultsTest, WarmSupplyDrawsNothingAndHasNoSeparation) {
  State().Diffuser_Type = 6;
  State().Diffuser_SizeIndex = 2;
  State().Diffuser_Register = 2;
  State().Diffuser_FlowPerDiffuser = 60;
  auto cold = air_testing::OpenForm<TForm25>(nullptr);
  EXPECT_GT(BluePixels(*cold), 0);
  EXPECT_EQ(cold->Separation->objectName(), "PointofSeparationforCooling1");
  cold->Separation->trigger();
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].caption, "Информация ");
  EXPECT_EQ(services->Messages()[0].icon, platform::MsgIcon::Information);
  EXPECT_TRUE(services->Messages()[0].text.starts_with(
      "Расстояние отрыва струи от потолка по расчету составляет 3.0м !\n"));

  State().Supply_TemperatureK = 296;
  auto warm = air_testing::OpenForm<TForm25>(nullptr);
  EXPECT_EQ(warm->Image1->Snapshot().pixelColor(100, 100), QColor(Qt::white));
  EXPECT_EQ(BluePixels(*warm), 0);
  warm->Separation->trigger();
  EXPECT_EQ(services->Messages().size(), 1u);
}

TEST_F(CeilingResultsTest, AMissingSoundDatabaseIsReportedAndTheTextKept) {
  State().Diffuser_Type = 5;
  State().Diffuser_SizeIndex = 2;
  State().Diffuser_Register = 4;
  State().Diffuser_FlowPerDiffuser = 150;  // 5.8 m/s, inside the sound table's velocities
  auto form = air_testing::OpenForm<TForm24>(nullptr);
  std::filesystem::remove(m_dir.File("UB1lp.sqlite"));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find("UB1lp.sqlite"), std::string::npos);
  EXPECT_TRUE(form->Label1->text().isEmpty());  // as it was
}

TEST_F(CeilingResultsTest, ThePictureMenuOpensThePlacementPlan) {
  auto form = air_testing::OpenForm<TForm24>(nullptr);
  const QList<QAction*> items = form->PopupMenu1->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text().toStdString(), "Точка отрыва при охлаждении");
  EXPECT_EQ(items[0]->objectName(), "SeparationPointforCooling1");
  EXPECT_EQ(items[1]->text().toStdString(), "Вид размещения");
  air_testing::ModalScript script;
  QWidget* owner = nullptr;
  std::string labels;
  script.Then([&](QWidget* w) {
    auto* plan = qobject_cast<TForm28*>(w);
    ASSERT_NE(plan, nullptr);
    owner = plan->parentWidget();
    for (QLabel* l : {plan->Label1, plan->Label2, plan->Label3, plan->Label4, plan->Label5,
                      plan->Label6, plan->Label7, plan->Label8}) {
      labels += l->text().toStdString() + " ";
    }
    EXPECT_EQ(plan->Label8->toolTip().toStdString(),
              "db   [ м ] :   Расстояние вдоль короткой стены");
    Click(plan->Button1);
  });
  form->ShowPlacement1->trigger();
  QApplication::processEvents();
  EXPECT_EQ(owner, form.get());
  EXPECT_EQ(labels, "X1=3.50м X2=3.50м X3=3.00м X4=3.00м nl=2 nb=1 dl=3.00м db=0.00м ");
}

// Both buttons of each window print the same page of its own series; the window stays as it
// was. Cancel in the print dialog prints nothing.
TEST_F(CeilingResultsTest, BothPrintButtonsPrintTheSeriesReport) {
  WriteReportLogo(m_dir);
  struct Case {
    int type, size, reg;
    std::function<std::unique_ptr<CeilingResultsForm>()> open;
    const char* typeLine;
  };
  for (const Case& c : std::vector<Case>{
           {1, 0, 0, [] { return air_testing::OpenForm<TForm23>(nullptr); },
            "Тип воздухораспределителя : RA-5 300"},
           {5, 2, 4, [] { return air_testing::OpenForm<TForm24>(nullptr); },
            "Тип воздухораспределителя : RE-1/J2/3"},
           {6, 2, 2, [] { return air_testing::OpenForm<TForm25>(nullptr); },
            "Тип воздухораспределителя : DA-1A/F1/3"},
       }) {
    SCOPED_TRACE(c.typeLine);
    State().Diffuser_Type = c.type;
    State().Diffuser_SizeIndex = c.size;
    State().Diffuser_Register = c.reg;
    auto form = c.open();
    platform::RecordingPrintJob& first = services->QueuePrintJob(4800, 6800);
    Click(form->Button4);
    ASSERT_TRUE(first.Ended());
    EXPECT_NE(first.Page().FindText(c.typeLine), nullptr);
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
    platform::RecordingPrintJob& second = services->QueuePrintJob(4800, 6800);
    Click(form->Button5);
    ASSERT_TRUE(second.Ended());
    EXPECT_EQ(second.Page().Dump(), first.Page().Dump());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
    services->QueuePrintCancel();
    Click(form->Button4);
  }
  EXPECT_EQ(services->PrintDialogs(), 9);
  EXPECT_TRUE(services->ErrorBoxes().empty());
  EXPECT_TRUE(services->Messages().empty());
}

// The report printed into a PDF file, as "print to file" does: one page. AIR_REPORT_PDF names
// the file to keep it for a look.
TEST_F(CeilingResultsTest, PrintsTheReportOnOnePdfPage) {
  WriteReportLogo(m_dir);
  const char* kept = std::getenv("AIR_REPORT_PDF");
  const std::string path = kept != nullptr ? kept : m_dir.File("ceiling_report.pdf");
  air_testing::PdfPrintServices pdf(path);
  platform::ScopedServices installed(pdf);
  auto form = air_testing::OpenForm<TForm23>(nullptr);
  Click(form->Button4);
  EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
  EXPECT_EQ(air_testing::PdfPageCount(path), 1);
}

TEST(CeilingWindowsLayout, MatchTheirReferences) {
  air_testing::ScopedScriptedServices services;
  TForm24 re1(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&re1),
                                            "design/forms/ceiling/testdata/re1_results_form.ref"));
  TForm25 da1(nullptr);
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&da1),
                                            "design/forms/ceiling/testdata/da1_results_form.ref"));
}

}  // namespace
}  // namespace ceiling_results_form_test
}  // namespace mur5
