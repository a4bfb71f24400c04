// The grille results window driven through its pages and its picture's menu, over a complete
// cold design of a 0.5 × 0.2 m grille (0.05 m², 100 l/s: veff = 2 m/s) in a room 6 × 6 × 3 m,
// with constant product tables in a temporary program folder.
#include "design/forms/grille/grille_results_form.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "design/forms/grille/plan_view_form.h"
#include "design/forms/terminal_windows/report_pdf_test_fixture.h"
#include "design/grille/grille_jet_cases.h"
#include "design/grille/grille_result_text.h"
#include "design/grille/heating_jet.h"
#include "design/grille/jet_test_designs.h"
#include "design/project/project_state.h"
#include "design/report/report_page_frame.h"
#include "platform/core/program_folder.h"
#include "platform/core/recording_print_job.h"
#include "platform/core/text.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/qt/qt_canvas.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/pdf_print.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/pdf_print.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"
#include "platform/testing/picture_check.h"

namespace mur5 {
namespace grille_results_form_test {
namespace {

using air_testing::Click;
using air_testing::MessageTexts;
using Texts = std::vector<std::string>;

class GrilleResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    grille::WriteConstantGrilleTables(m_dir.Path());
    ProjectState& s = State();
    s = ProjectState{};
    s.Room_Length = 6;
    s.Room_Width = 6;
    s.Room_Height = 3;
    s.Room_OccupiedZoneHeight = 1.8f;
    s.Room_Temperature = 22;
    s.Supply_TemperatureK = 287;
    s.Room_AllowedVelocity = 0.2f;
    s.Room_AllowedSoundLevel = 35;
    s.Criteria_ReverberationTime = 1;
    s.Grille_B = 0.5f;
    s.Grille_H = 0.2f;
    s.Grille_A0 = 0.05f;
    s.Grille_JetAngle = 10;
    s.Grille_MountHeight = 2.5f;
    s.Grille_FlowPerGrille = 100;
    s.Grille_X3 = 2.75f;
    s.Grille_X4 = 2.75f;
    s.Grille_nb = 1;
    s.Grille_Regulator = 1;
    s.Grille_Opening = 100;
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    State() = ProjectState{};
  }

  // Pixels of `colour` in the picture, or in `area` of it.
  static int PixelsOf(const TForm8& form, QColor colour, QRect area = QRect()) {
    const QImage image = form.Image1->Snapshot();
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
    }
    return n;
  }
  static int BluePixels(const TForm8& form) { return PixelsOf(form, QColor(0, 0, 255)); }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices services;
};

TEST_F(GrilleResultsTest, OpensOnThePictureOfTheJetAndRecordsItsCase) {
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
  EXPECT_GT(BluePixels(*form), 100);
  EXPECT_EQ(form->JetResult().cases.Grille_JetCase2, 1);  // the jet grazes the ceiling
  EXPECT_TRUE(services->Messages().empty());
  EXPECT_EQ(form->Image1->toolTip().toStdString(), "Нажмите правую кнопку мыши !");
  EXPECT_TRUE(form->Button4->isEnabled());
  EXPECT_TRUE(form->Button5->isEnabled());
}

// On a 96-ppi screen the window is four fifths of its layout: the section and the plan are
// drawn at the size their boxes have there, the room's right wall and floor inside them.
TEST_F(GrilleResultsTest, SectionAndPlanShowWholeAt96Ppi) {
  services->SetPixelsPerInch(96);
  State().Room_Length = 10;
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  EXPECT_EQ(form->Image1->size(), QSize(712, 405));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*form->Image1, QColor(128, 0, 0)));
  auto plan = air_testing::OpenForm<TForm9>(nullptr);
  EXPECT_EQ(plan->Image1->size(), QSize(720, 434));
  EXPECT_TRUE(air_testing::ShowsWholePicture(*plan->Image1, QColor(128, 0, 0)));
}

// The separation message of a jet attached to the ceiling; after a picture of jets from
// opposite walls it stays silent, even where an earlier picture had left flag 6.
TEST_F(GrilleResultsTest, SeparationPointShowsTheDistanceOfAnAttachedJet) {
  State().Grille_JetAngle = 0;
  State().Grille_MountHeight = 2.85f;
  State().Supply_TemperatureK = 287;
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  ASSERT_EQ(form->JetResult().cases.Grille_JetCase6, 1);
  form->SeparationPointforCooling1->trigger();
  ASSERT_EQ(services->Messages().size(), 1u);
  EXPECT_EQ(services->Messages()[0].caption, "Информация ");
  EXPECT_EQ(services->Messages()[0].icon, platform::MsgIcon::Information);
  EXPECT_TRUE(services->Messages()[0].text.starts_with(
      "Расстояние отрыва струи от потолка по расчету составляет 3.5м !\n"));

  State().Grille_SupplyMode = 1;
  State().Grille_MountHeight = 2;
  auto opposite = air_testing::OpenForm<TForm8>(nullptr);
  EXPECT_EQ(opposite->JetResult().cases.Grille_JetCase6, 0);
  opposite->SeparationPointforCooling1->trigger();
  EXPECT_EQ(services->Messages().size(), 1u);
}

TEST_F(GrilleResultsTest, JetsRisingToTheCeilingFromOppositeWallsWarnAtEveryShow) {
  State().Room_Length = 10;
  State().Grille_SupplyMode = 1;
  State().Supply_TemperatureK = 293;
  State().Grille_FlowPerGrille = 200;
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  EXPECT_EQ(form->JetResult().cases.Grille_JetCase4, 1);
  EXPECT_EQ(BluePixels(*form), 0);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  // No velocity lines in the ceiling case, the line that says why instead.
  const std::string text = form->Label1->text().toStdString();
  EXPECT_EQ(text.find("vH1 ="), std::string::npos) << text;
  EXPECT_NE(text.find(grille::kCeilingJetsLine), std::string::npos) << text;
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  EXPECT_EQ(MessageTexts(*services),
            (Texts{"Не достигается настилание струй ( эффект Коанда ) на потолок !",
                   "Не достигается настилание струй ( эффект Коанда ) на потолок !"}));
  EXPECT_TRUE(air_testing::EveryMessageIs(*services, "Предупреждение", platform::MsgIcon::Warning));
}

// A warm jet from one wall: the picture records its case and draws its outline in red (in the
// room above the occupied zone, where the frame has no red), and the result text shows the
// velocities of the heating routine.
TEST_F(GrilleResultsTest, WarmJetFromOneWallRecordsItsCaseAndShowsItsVelocities) {
  State().Room_Length = 6;
  State().Room_Height = 3;
  State().Room_OccupiedZoneHeight = 1.8f;
  State().Room_Temperature = 22;
  State().Room_AllowedVelocity = 0.2f;
  State().Supply_TemperatureK = 300;
  State().Grille_JetAngle = -45;
  State().Grille_MountHeight = 2.5f;
  State().Grille_FlowPerGrille = 150;
  State().Grille_SupplyMode = 0;
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  EXPECT_EQ(form->JetResult().cases.Grille_JetCase9, 0);
  EXPECT_EQ(form->JetResult().cases.Grille_JetCase1, 1);
  EXPECT_GT(PixelsOf(*form, QColor(255, 0, 0), QRect(28, 37, 788, 150)), 100);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  float vH1 = 0, vH2 = 0;
  ASSERT_EQ(grille::Calculate_Heating_vel(State(), vH1, vH2), grille::kJetVelocitiesFound);
  const std::string text = form->Label1->text().toStdString();
  EXPECT_NE(text.find(platform::Format("vH1 = %1.2fм/с", static_cast<double>(vH1))),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("vH2 "), std::string::npos) << text;
}

// Warm jets from opposite walls that rise to the ceiling before the middle: the case is
// recorded, no message is shown, and the result text has no velocity lines but one line that
// says why the section shows no jet.
TEST_F(GrilleResultsTest, WarmJetsRisingToTheCeilingFromOppositeWallsShowNoVelocities) {
  State().Room_Length = 12;
  State().Room_Height = 3;
  State().Room_OccupiedZoneHeight = 1.8f;
  State().Room_Temperature = 22;
  State().Room_AllowedVelocity = 0.2f;
  State().Supply_TemperatureK = 300;
  State().Grille_JetAngle = 0;
  State().Grille_MountHeight = 2.5f;
  State().Grille_FlowPerGrille = 150;
  State().Grille_SupplyMode = 1;
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  EXPECT_EQ(form->JetResult().cases.Grille_JetCase4, 1);
  EXPECT_EQ(form->JetResult().cases.Grille_JetCase3, 0);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  const std::string text = form->Label1->text().toStdString();
  EXPECT_EQ(text.find("vH1 ="), std::string::npos) << text;
  EXPECT_NE(text.find(grille::kCeilingJetsLine), std::string::npos) << text;
  EXPECT_TRUE(services->Messages().empty());
}

TEST_F(GrilleResultsTest, ADesignWithoutFlowIsRefusedBeforeItIsTraced) {
  State().Grille_FlowPerGrille = 0;
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  EXPECT_EQ(MessageTexts(*services), Texts{"Определите расход воздуха через решетку !"});
  EXPECT_TRUE(
      air_testing::EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
  EXPECT_EQ(BluePixels(*form), 0);
}

TEST_F(GrilleResultsTest, ResultsPageShowsTheComputedText) {
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  const std::string text = form->Label1->text().toStdString();
  EXPECT_TRUE(text.starts_with(
      "Типоразмер приточной решетки : PN-1     Ширина : 0.500м     Высота : 0.200м\n"
      "Приток воздуха : Одна стена\n"))
      << text;
  EXPECT_NE(text.find("\nСкорость воздуха в живом сечении : veff = 2.00м/с\n"
                      "Скорость воздуха в струе на границе обслуживаемой зоны : vH1 = 0.40м/с\n"
                      "Скорость воздуха в струе на уровне пола : vH2 = 0.30м/с\n"
                      "Тип регулятора расхода : F\nПоложение регулятора расхода : reg = 100%\n"
                      "Потери давления : dpt = 12.0Пa\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nУровень звуковой мощности шума, излучаемого решеткой :\nLW63 = "),
            std::string::npos);
  EXPECT_NE(text.find("\nУровень звукового давления в помещении на расстоянии 1.8м :\nLp63 = "),
            std::string::npos);
  EXPECT_TRUE(services->Messages().empty());

  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
  const std::string legend = form->Label2->text().toStdString();
  EXPECT_TRUE(legend.starts_with("dtz   [ K ] :   Рабочая разность температур\n"));
  EXPECT_TRUE(legend.ends_with("\ndb   [ м ] :   Расстояние между решетками"));
}

TEST_F(GrilleResultsTest, LowOutletVelocityWarnsAfterTheText) {
  State().Grille_FlowPerGrille = 49.5f;  // 0.99 m/s
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  EXPECT_FALSE(form->Label1->text().isEmpty());
  EXPECT_EQ(MessageTexts(*services),
            Texts{"Скорость воздуха в живом сечении решетки ниже предельного значения 1.0м/с !"});
}

TEST_F(GrilleResultsTest, AMissingDatabaseIsReportedAndTheTextKept) {
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  const QString before = form->Label1->text();
  ASSERT_FALSE(before.isEmpty());
  std::filesystem::remove(m_dir.File("PNlw.sqlite"));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  ASSERT_EQ(services->ErrorBoxes().size(), 1u);
  EXPECT_NE(services->ErrorBoxes()[0].find("PNlw.sqlite"), std::string::npos)
      << services->ErrorBoxes()[0];
  EXPECT_NE(services->ErrorBoxes()[0].find("pn_100%_supply"), std::string::npos)
      << services->ErrorBoxes()[0];
  EXPECT_EQ(form->Label1->text(), before);
}

TEST_F(GrilleResultsTest, ThePictureMenuOpensThePlacementView) {
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  const QList<QAction*> items = form->PopupMenu1->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text().toStdString(), "Точка отрыва");
  EXPECT_EQ(items[1]->text().toStdString(), "Вид размещения");
  air_testing::ModalScript script;
  QWidget* owner = nullptr;
  script.Then([&](QWidget* w) {
    auto* view = qobject_cast<TForm9*>(w);
    ASSERT_NE(view, nullptr);
    owner = view->parentWidget();
    Click(view->Button1);
  });
  items[1]->trigger();
  QApplication::processEvents();
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().isEmpty());
  EXPECT_EQ(owner, form.get());
}

// Both "Напечатать" buttons print the same page, with the picture of the case the window's
// drawing recorded.
TEST_F(GrilleResultsTest, BothPrintButtonsPrintTheSamePage) {
  WriteReportLogo(m_dir);
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  platform::RecordingPrintJob& first = services->QueuePrintJob(4800, 6800);
  Click(form->Button4);
  ASSERT_TRUE(first.Ended());
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  platform::RecordingPrintJob& second = services->QueuePrintJob(4800, 6800);
  Click(form->Button5);
  ASSERT_TRUE(second.Ended());
  EXPECT_EQ(first.Page().Dump(), second.Page().Dump());
  EXPECT_NE(first.Page().FindText("Результаты расчета для охлаждения :"), nullptr);
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

TEST_F(GrilleResultsTest, CancelInThePrintDialogPrintsNothing) {
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  services->QueuePrintCancel();
  Click(form->Button4);
  EXPECT_EQ(services->PrintDialogs(), 1);
  EXPECT_TRUE(services->Messages().empty());
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

TEST_F(GrilleResultsTest, AMissingDatabaseWhilePrintingAbortsThePage) {
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  std::filesystem::remove(m_dir.File("PNlw.sqlite"));
  platform::RecordingPrintJob& job = services->QueuePrintJob(4800, 6800);
  Click(form->Button4);
  EXPECT_TRUE(job.Aborted());
  ASSERT_FALSE(services->ErrorBoxes().empty());
  EXPECT_NE(services->ErrorBoxes().back().find("PNlw.sqlite"), std::string::npos)
      << services->ErrorBoxes().back();
}

// The report printed into a PDF file, as "print to file" does: one page, the whole report on
// it. AIR_REPORT_PDF names the file to keep it for a look.
TEST_F(GrilleResultsTest, PrintsTheReportOnOnePdfPage) {
  WriteReportLogo(m_dir);
  const char* kept = std::getenv("AIR_REPORT_PDF");
  const std::string path = kept != nullptr ? kept : m_dir.File("grille_report.pdf");
  air_testing::PdfPrintServices pdf(path);
  platform::ScopedServices installed(pdf);
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  Click(form->Button4);
  EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
  EXPECT_EQ(air_testing::PdfPageCount(path), 1);
}

// Run by hand to look at a printed page as a picture: draws the report on an A4 image at
// 150 dpi and saves it as PNG at AIR_REPORT_PNG (default /tmp/grille_report.png).
TEST_F(GrilleResultsTest, DISABLED_DrawsTheReportIntoAPicture) {
  WriteReportLogo(m_dir);
  class ImageJob : public platform::PrintJob {
   public:
    ImageJob() : m_image(1240, 1754, QImage::Format_RGB32), m_canvas(m_painter, 1240, 1754, 150) {}
    platform::Result<void> Begin(const std::string&) override {
      m_image.fill(Qt::white);
      m_painter.begin(&m_image);
      m_canvas.Rebind(m_painter, m_image.width(), m_image.height(), 150);
      return {};
    }
    platform::Canvas& PageCanvas() override { return m_canvas; }
    int PageWidth() const override { return m_image.width(); }
    int PageHeight() const override { return m_image.height(); }
    platform::Result<void> End() override {
      m_painter.end();
      const char* path = std::getenv("AIR_REPORT_PNG");
      m_image.save(path != nullptr ? path : "/tmp/grille_report.png");
      return {};
    }
    void Abort() override { m_painter.end(); }

   private:
    QImage m_image;
    QPainter m_painter;
    platform::QtCanvas m_canvas;
  };
  class ImageServices : public platform::ScriptedServices {
   public:
    std::unique_ptr<platform::PrintJob> PrintDialog() override {
      return std::make_unique<ImageJob>();
    }
  } image;
  platform::ScopedServices installed(image);
  auto form = air_testing::OpenForm<TForm8>(nullptr);
  Click(form->Button4);
  EXPECT_TRUE(image.ErrorBoxes().empty());
}

TEST(GrilleResultsLayout, MatchesItsReference) {
  air_testing::ScopedScriptedServices services;
  TForm8 results(nullptr);
  EXPECT_TRUE(
      air_testing::MatchesReference(air_testing::DumpWidgetTree(&results),
                                    "design/forms/grille/testdata/grille_results_form.ref"));
}

}  // namespace
}  // namespace grille_results_form_test
}  // namespace mur5
