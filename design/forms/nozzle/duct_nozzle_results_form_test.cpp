// The duct nozzle window driven through its pages and menu, over the design of the window tests
// (duct_nozzle_test_designs.h) without duct noise, with product tables in a temporary program
// folder: every sound power cell 50 dB, the pressure drop 20 Pa + 10 Pa per duct velocity class.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "design/forms/nozzle/duct_nozzle_results_form.h"
#include "design/forms/nozzle/nozzle_plan_form.h"
#include "design/nozzle/duct/duct_nozzle_results_text.h"
#include "design/nozzle/duct/duct_nozzle_test_designs.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/image_box.h"
#include "platform/qt/page_control.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/picture_check.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"

namespace mur5 {
namespace duct_nozzle_results_form_test {
namespace {

using air_testing::Click;

class DuctNozzleWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = platform::ProgramFolder();
    platform::SetProgramFolder(m_dir.Path());
    testing::WriteNozzleTables(m_dir.Path(), 0);
    air_testing::WriteProductDatabase(m_dir.Path(), "GY4dpt",
                                      {air_testing::RampTable("GY4_dpt", 10, 6, 20, 0, 10)});
    State() = duct_nozzle::testing_designs::DuctWindowState();
    State().Criteria_SoundIncrease = 0;
    State().Nozzle_DuctVelocityClass = 0;  // as the flow gives
  }
  void TearDown() override {
    platform::SetProgramFolder(m_savedFolder);
    State() = ProjectState{};
  }

  static int Pixels(const TForm40& form, QColor color) {
    const QImage image = form.Image1->Snapshot();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == color;
    }
    return n;
  }

  static std::vector<std::string> Rows(const QLabel* label) {
    std::vector<std::string> rows;
    std::istringstream in(label->text().toStdString());
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    return rows;
  }

  static std::vector<std::string> ResultRows(TForm40& form) {
    EXPECT_TRUE(form.PageControl1->SetActivePage(form.TabSheet2));
    return Rows(form.Label1);
  }

  air_testing::TempFolder m_dir;
  std::string m_savedFolder;
  air_testing::ScopedScriptedServices services;
};

// The window opens on the cold section, its print buttons enabled; the results
// page reads back row by row, the legend has its 21 rows.
TEST_F(DuctNozzleWindowTest, OpensOnTheSectionAndShowsTextAndLegend) {
  auto form = air_testing::OpenForm<TForm40>(nullptr);
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
  EXPECT_GT(Pixels(*form, QColor(0, 0, 255)), 100);
  EXPECT_TRUE(form->Button4->isEnabled());
  EXPECT_TRUE(form->Button5->isEnabled());
  EXPECT_EQ(form->Image1->toolTip().toStdString(), "Нажмите правую кнопку мыши !");
  const std::vector<std::string> rows = ResultRows(*form);
  const std::vector<std::string> expected = {
      "Тип сопла : ZU-4   Размер : 100",
      "Приток воздуха : Один воздуховод",
      "Угол установки : -30°",
      "Угол раскрытия струи : 20°",
      "",
      "Допустимая подвижность воздуха в обслуживаемой зоне : 0.20м/с",
      "Оптимальная температура воздуха : 22.0°C",
      "Температура приточного воздуха : 16.0°C",
      "Рабочая разность температур : -6.0°C",
      "",
      "Расход воздуха через сопло : Vol = 100.0л/с",
      "Площадь живого сечения сопла : Aeff = 0.008м2",
      "Скорость воздуха в живом сечении сопла : veff = 13.26м/с",
      "Скорость воздуха в струе на границе обслуживаемой зоны : vH1 = 1.56м/с",
      "Скорость воздуха в струе на уровне пола : vH2 = 0.89м/с",
      "Потери давления ( перпендикулярнaя установка ) : dpt = 20.0Па",
      "",
      "Время отражения звука : rt = 1.0с",
      "",
      "Уровень звуковой мощности сопла ( перпендикулярнaя установка ) :",
      "LW63 = 50дБ   LW125 = 50дБ   LW250 = 50дБ   LW500 = 50дБ   LW1000 = 50дБ",
      "LW2000 = 50дБ   LW4000 = 50дБ   LW8000 = 50дБ   LWA = 57.0дБ(A)",
      "",
      "Уровень звукового давления в помещении на расстоянии 1.8м :",
  };
  ASSERT_GE(rows.size(), expected.size() + 2);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << i;
  EXPECT_TRUE(rows[expected.size()].starts_with("Lp63 = ")) << rows[expected.size()];
  EXPECT_NE(rows.back().find("NR = "), std::string::npos) << rows.back();
  EXPECT_EQ(form->Label1->text().toStdString(), *duct_nozzle::DuctNozzleResultText(State()));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
  const std::vector<std::string> legend = Rows(form->Label2);
  ASSERT_EQ(legend.size(), 21u);
  EXPECT_EQ(legend[2], "H   [ m ] :   Высота установки сопла / воздуховода");
  EXPECT_EQ(legend[3], "A   [ ° ] :   Угол установки сопла");
  EXPECT_EQ(legend[13], "");
  EXPECT_EQ(legend[15], "X1   [ м ] :   Расстояние от левой стены");
  EXPECT_EQ(legend[20], "db   [ м ] :   Расстояние между соплами");
  EXPECT_TRUE(services->Messages().empty());
  EXPECT_TRUE(services->ErrorBoxes().empty());
}

// The duct velocity class follows the flow when the window opens: a class left from an earlier
// flow would give the pressure drop of another duct velocity.
TEST_F(DuctNozzleWindowTest, OpeningBringsTheDuctVelocityClassUpToTheFlow) {
  State().Air_Flow = 1000;  // 5.09 m/s: class 3
  State().Nozzle_DuctVelocityClass = 0;
  auto form = air_testing::OpenForm<TForm40>(nullptr);
  EXPECT_EQ(State().Nozzle_DuctVelocityClass, 3);
  const std::vector<std::string> rows = ResultRows(*form);
  EXPECT_EQ(rows[15], "Потери давления ( перпендикулярнaя установка ) : dpt = 50Па");
}

// Each line whose routine gives a status other than 0 is left out, and the rest stays: the
// velocities of a warm jet blown onto the floor (its message shown on the section, again on
// each return to it), the pressure drop below 7 m/s, the sound blocks above the sound grid.
TEST_F(DuctNozzleWindowTest, LinesOfAFailedStatusAreLeftOut) {
  struct Case {
    int line;
    float supplyK, mount, install, jet, flow;
    std::vector<std::string> absent;
    std::vector<std::string> present;
    int messages;  // on the section, shown twice
  } cases[] = {
      {__LINE__, 297, 1, 0, -30, 60, {"Скорость воздуха в струе"}, {"dpt = 20.0Па", "LWA ="}, 2},
      {__LINE__, 289, 3, -30, 20, 49.03f, {"dpt ="}, {"vH1 ", "LWA =", "LpA ="}, 0},
      {__LINE__,
       289,
       3,
       -30,
       20,
       188.6f,
       {"LWA =", "LpA =", "NR ="},
       {"vH1 ", "dpt = 20.0Па", "rt = 1.0с"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const size_t before = services->Messages().size();
    State().Supply_TemperatureK = c.supplyK;
    State().Nozzle_MountHeight = c.mount;
    State().Nozzle_InstallAngle = c.install;
    State().Nozzle_JetAngle = c.jet;
    State().Nozzle_FlowPerNozzle = c.flow;
    auto form = air_testing::OpenForm<TForm40>(nullptr);
    const std::vector<std::string> rows = ResultRows(*form);
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    for (const std::string& a : c.absent) EXPECT_EQ(text.find(a), std::string::npos) << a;
    for (const std::string& p : c.present) EXPECT_NE(text.find(p), std::string::npos) << p;
    ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet1));
    const std::vector<platform::MessageRequest> shown(services->Messages().begin() + before,
                                                      services->Messages().end());
    ASSERT_EQ(static_cast<int>(shown.size()), c.messages);
    for (const auto& m : shown) {
      EXPECT_EQ(m.text, "Не достигается настилание струй ( эффект Коанда ) на пол !");
      EXPECT_EQ(m.caption, "Информация ");
      EXPECT_EQ(m.icon, platform::MsgIcon::Information);
    }
  }
}

// Warm supply: the section of the warm jet in red, for one duct and for opposite ducts; on a
// 96-ppi screen the whole section shows.
TEST_F(DuctNozzleWindowTest, WarmSupplyDrawsTheWarmJet) {
  services->SetPixelsPerInch(96);
  State().Supply_TemperatureK = 300;
  for (int mode : {3, 4}) {
    SCOPED_TRACE(mode);
    State().Nozzle_Mode = mode;
    auto form = air_testing::OpenForm<TForm40>(nullptr);
    EXPECT_GT(Pixels(*form, QColor(255, 0, 0)), 400);
    EXPECT_EQ(Pixels(*form, QColor(0, 0, 255)), 0);
    EXPECT_TRUE(air_testing::ShowsWholePicture(*form->Image1, QColor(128, 0, 0)));
  }
}

TEST_F(DuctNozzleWindowTest, ThePictureMenuOpensThePlacementView) {
  auto form = air_testing::OpenForm<TForm40>(nullptr);
  const QList<QAction*> items = form->PopupMenu1->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0]->text().toStdString(), "Вид размещения");
  EXPECT_EQ(items[0]->objectName(), "ShowPlacement1");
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
  EXPECT_TRUE(form->isVisible());
}

TEST(DuctNozzleWindowLayout, MatchesItsReference) {
  air_testing::ScopedScriptedServices services;
  TForm40 ducts(nullptr);
  EXPECT_TRUE(
      air_testing::MatchesReference(air_testing::DumpWidgetTree(&ducts),
                                    "design/forms/nozzle/testdata/duct_nozzle_results_form.ref"));
}

}  // namespace
}  // namespace duct_nozzle_results_form_test
}  // namespace mur5
