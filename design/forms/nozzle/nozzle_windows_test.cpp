// The wall nozzle results window and the nozzle placement view driven through their pages and
// menu, over the nozzle row of nozzle_window_fixture.h, with constant product tables in a
// temporary program folder.
#include "design/forms/nozzle/wall_nozzle_results_form.h"

#include <QRegularExpression>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "design/forms/nozzle/duct_nozzle_results_form.h"
#include "design/forms/nozzle/nozzle_plan_form.h"
#include "design/forms/nozzle/ceiling_nozzle_results_form.h"
#include "design/forms/terminal_windows/report_pdf_test_fixture.h"
#include "design/nozzle/ceiling/ceiling_nozzle_results_text.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_window_fixture.h"
#include "design/nozzle/wall/wall_nozzle_results_text.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "platform/core/program_folder.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/pdf_print.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"

namespace mur5 {
namespace nozzle_windows_test {
namespace {

using air_testing::Click;

const QColor kCold(0, 0, 255);
const QColor kWarm(255, 0, 0);
const QColor kFrame(128, 0, 0);

using air_testing::PixelsOf;

class NozzleWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    testing::WriteNozzleTables(m_dir.Path(), 20);
    State() = testing::NozzleRowDesign();
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    State() = ProjectState{};
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices services;
};

// Each jet of the window: the section drawn first in the jet's pen with its case decided, then
// the text and the legend as their pages show them; both print buttons are enabled.
TEST_F(NozzleWindowsTest, EachJetShowsItsSectionTextAndLegend) {
  struct Case {
    int line;
    int mode;
    float supplyK;
    QColor pen;
    const char* supplyLine;
  };
  const Case cases[] = {
      {__LINE__, 0, 289, kCold, "\nПриток воздуха : Одна стена"},
      {__LINE__, 0, 303, kWarm, "\nПриток воздуха : Одна стена"},
      {__LINE__, 1, 289, kCold, "\nПриток воздуха : Противоположные стены"},
      {__LINE__, 1, 303, kWarm, "\nПриток воздуха : Противоположные стены"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State().Nozzle_Mode = c.mode;
    State().Supply_TemperatureK = c.supplyK;
    auto form = air_testing::OpenForm<TForm37>(nullptr);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    EXPECT_GT(PixelsOf(*form->Image1, c.pen), 100);
    int flagsSet = 0;
    nozzle::NozzleJetCases decided = form->Cases();
    for (int n = 1; n <= 8; ++n) flagsSet += nozzle::WallJetCase(decided, n);
    EXPECT_GT(flagsSet, 0);
    EXPECT_TRUE(form->Button4->isEnabled());
    EXPECT_TRUE(form->Button5->isEnabled());

    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
    const std::string text = form->Label1->text().toStdString();
    EXPECT_EQ(text, *wall_nozzle::WallNozzleResultText(State()));
    EXPECT_NE(text.find(c.supplyLine), std::string::npos) << text;
    EXPECT_NE(text.find("vH1 "), std::string::npos) << text;
    EXPECT_NE(text.find("NR = "), std::string::npos) << text;
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
    EXPECT_EQ(form->Label2->text().toStdString(),
              nozzle::NozzleLegendText(nozzle::NozzleWindow::Wall));
    // Back on the section: drawn again, the same.
    const QImage first = form->Image1->Snapshot();
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
    EXPECT_EQ(form->Image1->Snapshot(), first);
  }
  EXPECT_TRUE(services->Messages().empty());
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// An outlet slower than 3 m/s: the frame is drawn, the message shown, no jet and no case.
TEST_F(NozzleWindowsTest, ASlowOutletIsToldAndDrawsTheFrameOnly) {
  State().Nozzle_FlowPerNozzle = 20;  // 2.65 m/s
  auto form = air_testing::OpenForm<TForm37>(nullptr);
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text,
            "Скорость воздуха в живом сечении сопла меньше, чем 3м/с !");
  EXPECT_GT(PixelsOf(*form->Image1, kFrame), 100);
  EXPECT_EQ(PixelsOf(*form->Image1, kCold), 0);
  EXPECT_EQ(form->Cases().Nozzle_WallJetCase3, 0);
}

TEST_F(NozzleWindowsTest, AMissingSoundDatabaseIsReportedAndTheTextKept) {
  auto form = air_testing::OpenForm<TForm37>(nullptr);
  std::filesystem::remove(m_dir.File("GY4lw.sqlite"));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find("GY4lw.sqlite"), std::string::npos);
  EXPECT_TRUE(form->Label1->text().isEmpty());
}

// The picture's menu has the placement view alone; it opens TForm38 owned by the window.
TEST_F(NozzleWindowsTest, ThePictureMenuOpensThePlacementView) {
  auto form = air_testing::OpenForm<TForm37>(nullptr);
  EXPECT_EQ(form->Image1->toolTip().toStdString(), "Нажмите правую кнопку мыши !");
  const QList<QAction*> items = form->PopupMenu1->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0], form->ShowPlacement1);
  EXPECT_EQ(items[0]->text().toStdString(), "Вид размещения");
  air_testing::ModalScript script;
  QWidget* owner = nullptr;
  script.Then([&](QWidget* w) {
    auto* plan = qobject_cast<TForm38*>(w);
    ASSERT_NE(plan, nullptr);
    owner = plan->parentWidget();
    Click(plan->Button1);
  });
  form->ShowPlacement1->trigger();
  QApplication::processEvents();
  EXPECT_EQ(owner, form.get());
  EXPECT_EQ(script.Pending(), 0);
}

// Every layout of the view: its hint, the five labels and Label5's hint by the mode.
TEST_F(NozzleWindowsTest, PlacementViewNamesEachLayout) {
  struct Case {
    int line;
    int mode;
    const char* hint;
    const char* heightHint;
  };
  const Case cases[] = {
      {__LINE__, 0, "Размещение на левой стене ( если смотреть из центра помещения )",
       "H   [ м ] :   Высота установки сопла"},
      {__LINE__, 1, "Размещение на левой стене ( если смотреть из центра помещения )",
       "H   [ м ] :   Высота установки сопла"},
      {__LINE__, 2, "Размещение на потолке ( вид сверху в пространстве )",
       "H   [ м ] :   Высота установки сопла"},
      {__LINE__, 3, "Размещение одного воздуховода ( вид сверху в пространстве )",
       "H   [ м ] :  Высота установки воздуховода  "},
      {__LINE__, 4, "Размещение в противоположных воздуховодах ( вид сверху )",
       "H   [ м ] :  Высота установки воздуховода  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State().Nozzle_Mode = c.mode;
    auto plan = air_testing::OpenForm<TForm38>(nullptr);
    EXPECT_EQ(plan->Image1->toolTip().toStdString(), c.hint);
    EXPECT_EQ(plan->Label5->toolTip().toStdString(), c.heightHint);
    std::string labels;
    for (QLabel* l : {plan->Label1, plan->Label2, plan->Label3, plan->Label4, plan->Label5}) {
      labels += l->text().toStdString() + " ";
    }
    EXPECT_EQ(labels, "X3=1.50м X4=1.50м nb=2 db=3.00м H=3.00м ");
    EXPECT_EQ(plan->Label4->toolTip().toStdString(),
              "db   [ м ] :   Расстояние между решетками по ширине помещения");
    EXPECT_GT(PixelsOf(*plan->Image1, QColor(0, 0, 0)), 0);  // the nozzles or the ducts' edges
  }
}

// Long values push the next label right: each stands at least a blank after the one before,
// at 96 and at 120 ppi ("X3=500.00мX4=500.00мnb=1" ran together at their legacy places).
TEST_F(NozzleWindowsTest, LongPlacementValuesKeepABlankBetweenTheLabels) {
  State().Nozzle_X3 = 500;
  State().Nozzle_X4 = 500;
  State().Nozzle_db = 500;
  State().Nozzle_MountHeight = 500;
  State().Nozzle_nb = 100;
  for (int ppi : {96, 120}) {
    SCOPED_TRACE(ppi);
    services->SetPixelsPerInch(ppi);
    auto plan = air_testing::OpenForm<TForm38>(nullptr);
    const QLabel* labels[] = {plan->Label1, plan->Label2, plan->Label3, plan->Label4, plan->Label5};
    EXPECT_EQ(labels[0]->text().toStdString(), "X3=500.00м");
    for (size_t i = 1; i < std::size(labels); ++i) {
      const int blank = labels[i - 1]->fontMetrics().horizontalAdvance(' ');
      EXPECT_GE(labels[i]->x(), labels[i - 1]->x() + labels[i - 1]->width() + blank)
          << labels[i]->text().toStdString();
    }
  }
}

// On a 96-ppi screen the section and every layout are drawn at the size their boxes have
// there (AIR_SCREENSHOTS keeps the windows for a look).
TEST_F(NozzleWindowsTest, SectionAndLayoutsShowWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  for (float supplyK : {289.0f, 303.0f}) {
    State().Supply_TemperatureK = supplyK;
    auto form = air_testing::OpenForm<TForm37>(nullptr);
    EXPECT_TRUE(air_testing::ShowsWholePicture(*form->Image1, kFrame));
  }
  for (int mode = 0; mode <= 4; ++mode) {
    State().Nozzle_Mode = mode;
    auto plan = air_testing::OpenForm<TForm38>(nullptr);
    EXPECT_TRUE(air_testing::ShowsWholePicture(*plan->Image1, kFrame));
  }
}

// "Напечатать" of either page prints the report of each jet on one page of a PDF file, as
// "print to file" does, in the wall and the duct window (AIR_REPORT_PDF names a file prefix to
// keep them: "<prefix>_wall<N>.pdf", "<prefix>_duct<mode>.pdf").
TEST_F(NozzleWindowsTest, EachJetPrintsOnOnePage) {
  WriteReportLogo(m_dir);
  State().Project_Name = "Цех";
  State().Criteria_SoundIncrease = 3;
  const char* kept = std::getenv("AIR_REPORT_PDF");
  int n = 0;
  for (int mode : {0, 1}) {
    for (float supplyK : {289.0f, 303.0f}) {
      SCOPED_TRACE(n);
      State().Nozzle_Mode = mode;
      State().Supply_TemperatureK = supplyK;
      const std::string name = "_wall" + std::to_string(n++) + ".pdf";
      const std::string path = kept != nullptr ? kept + name : m_dir.File("nozzle" + name);
      air_testing::PdfPrintServices pdf(path);
      platform::ScopedServices installed(pdf);
      auto form = air_testing::OpenForm<TForm37>(nullptr);
      Click(supplyK > 295 ? form->Button5 : form->Button4);
      EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
      EXPECT_EQ(air_testing::PdfPageCount(path), 1);
    }
  }
  // The duct window the same way: it sets its flags as it opens on its section.
  for (int mode : {3, 4}) {
    SCOPED_TRACE(mode);
    State().Nozzle_Mode = mode;
    const std::string name = "_duct" + std::to_string(mode) + ".pdf";
    const std::string path = kept != nullptr ? kept + name : m_dir.File("nozzle" + name);
    air_testing::PdfPrintServices pdf(path);
    platform::ScopedServices installed(pdf);
    auto form = air_testing::OpenForm<TForm40>(nullptr);
    Click(mode == 3 ? form->Button4 : form->Button5);
    EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
    EXPECT_EQ(air_testing::PdfPageCount(path), 1);
  }
}

// The nozzles in the ceiling (TForm39, the same window as TForm37 with its own names): the
// cold jet lands, the warm one lands in this 4 m room or, from an 80 mm nozzle of 30 l/s in a
// room 8 m high, turns back; each section drawn first in its pen with its flag, then its text
// (with the throw of the turning jet) and the walls' legend.
TEST_F(NozzleWindowsTest, EachCeilingJetShowsItsSectionTextAndLegend) {
  struct Case {
    int line;
    float supplyK;
    bool turning;
    QColor pen;
    int case1, case2;
    const char* throwLine;  // nullptr: none
  };
  const Case cases[] = {
      {__LINE__, 289, false, kCold, 0, 1, nullptr},
      {__LINE__, 303, false, kWarm, 0, 1, nullptr},
      {__LINE__, 305, true, kWarm, 1, 0, "\nВертикальный выброс сопла : h1 = 3.8м"},
  };
  services->SetPixelsPerInch(96);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State() = testing::NozzleRowDesign();
    State().Nozzle_Mode = 2;
    State().Supply_TemperatureK = c.supplyK;
    if (c.turning) {
      State().Room_Height = 8;
      State().Nozzle_SizeIndex = 0;
      State().Nozzle_OutletDiameter = 0.08f;
      State().Nozzle_OutletArea = 0.00478f;
      State().Nozzle_FlowPerNozzle = 30;
    }
    auto form = air_testing::OpenForm<TForm39>(nullptr);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
    EXPECT_TRUE(air_testing::ShowsWholePicture(*form->Image1, kFrame));
    EXPECT_GT(PixelsOf(*form->Image1, c.pen), 100);
    if (c.pen == kWarm) {
      EXPECT_EQ(PixelsOf(*form->Image1, kCold), 0);
    }
    EXPECT_EQ(form->Cases().Nozzle_CeilingJetCase1, c.case1);
    EXPECT_EQ(form->Cases().Nozzle_CeilingJetCase2, c.case2);
    EXPECT_TRUE(form->Button4->isEnabled());  // the one-page report

    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
    const std::string text = form->Label1->text().toStdString();
    EXPECT_EQ(text, *ceiling_nozzle::CeilingNozzleResultText(State(), form->Cases()));
    EXPECT_NE(text.find("\nПриток воздуха : Потолок"), std::string::npos) << text;
    EXPECT_NE(text.find("vH1 "), std::string::npos) << text;
    EXPECT_EQ(text.find("выброс") != std::string::npos, c.throwLine != nullptr) << text;
    if (c.throwLine) {
      EXPECT_NE(text.find(c.throwLine), std::string::npos) << text;
    }
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
    EXPECT_EQ(form->Label2->text().toStdString(),
              nozzle::NozzleLegendText(nozzle::NozzleWindow::Ceiling));
  }
  EXPECT_TRUE(services->Messages().empty());
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// A cold jet that does not land (30° towards the right wall, 2 m from it): the drawing's
// message over the frame alone, its flag 0, and then a text without velocities.
TEST_F(NozzleWindowsTest, ACeilingJetThatDoesNotLandIsExplained) {
  State().Nozzle_Mode = 2;
  State().Nozzle_JetAngle = 30;
  State().Nozzle_X1 = 8;
  auto form = air_testing::OpenForm<TForm39>(nullptr);
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].text,
            "Настилание струи на противоположную стену не включено для охлаждения !");
  EXPECT_EQ(services->Messages()[0].caption, "Информация ");
  EXPECT_GT(PixelsOf(*form->Image1, kFrame), 100);
  EXPECT_EQ(PixelsOf(*form->Image1, kCold), 0);
  EXPECT_EQ(form->Cases().Nozzle_CeilingJetCase2, 0);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  const std::string text = form->Label1->text().toStdString();
  EXPECT_EQ(text.find("vH1"), std::string::npos) << text;
  EXPECT_NE(text.find("\nПотери давления"), std::string::npos) << text;
}

// The ceiling window's controls are the wall window's, name for name, print buttons enabled in
// both.
TEST_F(NozzleWindowsTest, TheCeilingWindowIsLaidOutAsTheWallWindow) {
  TForm37 walls(nullptr);
  TForm39 ceiling(nullptr);
  const QString wallTree = QString::fromStdString(air_testing::DumpWidgetTree(&walls));
  EXPECT_EQ(air_testing::DumpWidgetTree(&ceiling),
            QString(wallTree).replace(QRegularExpression("TForm37"), "TForm39").toStdString());
}

}  // namespace
}  // namespace nozzle_windows_test
}  // namespace mur5
