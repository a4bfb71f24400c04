#include "design/forms/main_window/main_window.h"

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include "design/forms/main_window/splash.h"
#include "design/forms/project_data/project_data_dialog.h"
#include "design/project/mur_file.h"
#include "design/project/project_state.h"
#include "design/project/wording.h"
#include "platform/core/program_folder.h"
#include "platform/testing/fixture_files.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"

namespace mur5 {
namespace main_window_test {
namespace {

using platform::MsgAnswer;

void SaveLogo(const std::string& path, int w, int h) {
  QImage logo(w, h, QImage::Format_RGB888);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(QString::fromStdString(path), "BMP"));
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = platform::ProgramFolder();
    platform::SetProgramFolder(m_data.Path());
    SaveLogo(m_data.File("sorvel 166x60.bmp"), 166, 60);
    SaveLogo(m_data.File("sorvel 135x49.bmp"), 135, 49);
    air_testing::WriteProductDatabase(m_data.Path(), "GY4dpt",
                                      {air_testing::ConstantTable("GY4_dpt", 10, 6, 1)});
    State() = ProjectState{};
    Program_TitleLine().clear();
  }
  void TearDown() override { platform::SetProgramFolder(m_folder); }

  air_testing::ScopedScriptedServices m_services;
  air_testing::TempFolder m_data;
  std::string m_folder;
};

TEST_F(MainWindowTest, MenuItemsAndCaption) {
  TForm1 form;
  EXPECT_EQ(form.windowTitle().toStdString(),
            "Tarvo MUR 5.4 - Программа для расчета воздухораспределения");
  struct Item {
    QAction* action;
    const char* name;
    const char* text;
  } items[] = {
      {form.NewProject1, "NewProject1", "Новый проект"},
      {form.Openproject1, "Openproject1", "Открыть"},
      {form.Saveproject1, "Saveproject1", "Сохранить"},
      {form.Exit1, "Exit1", "Выход"},
      {form.Project1, "Project1", "Данные о проекте"},
      {form.DesignCriteria1, "DesignCriteria1", "Критерии для расчета"},
      {form.Airdistributiondesign1, "Airdistributiondesign1", "Расчет воздухораспределения"},
      {form.AboutTarvoMUR1, "AboutTarvoMUR1", "О программе Tarvo MUR 5.4"},
  };
  for (const auto& item : items) {
    SCOPED_TRACE(item.name);
    ASSERT_NE(item.action, nullptr);
    EXPECT_EQ(item.action->objectName().toStdString(), item.name);
    EXPECT_EQ(item.action->text().toStdString(), item.text);
    EXPECT_TRUE(item.action->shortcut().isEmpty());
  }
  QStringList menus;
  for (QAction* a : form.menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"Файл", "Расчет", "Помощь"}));
  EXPECT_EQ(form.SpeedButton1->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(m_services->ErrorBoxes().empty());  // the product-data look found its table
}

TEST_F(MainWindowTest, FixedWindowCentredOnTheDesktop) {
  TForm1 form;
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.width(), 902);
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  const QRect area = form.screen()->availableGeometry();
  EXPECT_EQ(form.pos(), area.center() - QPoint(form.width() / 2, form.height() / 2));
  EXPECT_EQ(form.Image1->toolTip().toStdString(), "Сорвел");
  EXPECT_EQ(form.SpeedButton1->toolTip().toStdString(), "О программе Tarvo MUR 5.4");
}

TEST_F(MainWindowTest, LogoFollowsTheScreenResolutionAndTitleLineIsSet) {
  for (auto [ppi, width] : {std::pair{119, 135}, std::pair{120, 166}}) {
    SCOPED_TRACE(ppi);
    m_services->SetPixelsPerInch(ppi);
    TForm1 form;
    form.show();
    EXPECT_EQ(form.Image1->pixmap().width(), width);
    EXPECT_EQ(Program_TitleLine(), "Tarvo MUR 5.4 / N7719204466");
  }
}

TEST_F(MainWindowTest, MissingLogoIsReportedButTheTitleLineIsWritten) {
  std::filesystem::remove(m_data.File("sorvel 166x60.bmp"));
  TForm1 form;
  form.show();
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_EQ(m_services->ErrorBoxes()[0],
            "Не удается открыть файл рисунка \"" + m_data.File("sorvel 166x60.bmp") + "\"");
  EXPECT_EQ(Program_TitleLine(), "Tarvo MUR 5.4 / N7719204466");
}

TEST_F(MainWindowTest, MissingProductDatabaseIsReportedAndTheWindowIsBuilt) {
  std::filesystem::remove(m_data.File("GY4dpt.sqlite"));
  TForm1 form;
  ASSERT_EQ(m_services->ErrorBoxes().size(), 1u);
  EXPECT_EQ(m_services->ErrorBoxes()[0],
            "Файл данных \"" + m_data.File("GY4dpt.sqlite") + "\" не найден (таблица \"GY4_dpt\")");
}

TEST_F(MainWindowTest, NewShowsTheProjectDataDialogWhichKeepsTypedTexts) {
  State().Project_Name = "old";
  State().Room_Length = 5;
  MarkProjectSaved(State());
  TForm1 form;
  form.show();
  std::string shownName = "unset";
  air_testing::ModalScript script;
  script.Then([&](QWidget* w) {
    auto* dialog = qobject_cast<TForm14*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Данные о проекте");
    shownName = dialog->Edit1->text().toStdString();
    dialog->Edit1->setText("Новый");
    dialog->Edit5->setText("инфо");
    dialog->close();  // the close box keeps the texts as "Закрыть" does
  });
  form.NewProject1->trigger();
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(shownName, "");
  EXPECT_EQ(State().Project_Name, "Новый");
  EXPECT_EQ(State().Project_Info, "инфо");
  EXPECT_EQ(State().Room_Length, 0);
  EXPECT_FLOAT_EQ(State().Room_Temperature, 22);
}

TEST_F(MainWindowTest, OpenShowsTheFileTextsAndSaveWritesThem) {
  ProjectState saved;
  ResetToNew(saved);
  saved.Project_Object = "Склад";
  ASSERT_TRUE(SaveProject(saved, m_data.File("a.mur")));

  TForm1 form;
  form.show();
  std::string shownObject;
  air_testing::ModalScript script;
  script.Then([&](QWidget* w) {
    auto* dialog = qobject_cast<TForm14*>(w);
    ASSERT_NE(dialog, nullptr);
    shownObject = dialog->Edit3->text().toStdString();
    dialog->Button2->click();
  });
  m_services->QueueOpenFile(m_data.File("a.mur"));
  form.Openproject1->trigger();
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(shownObject, "Склад");

  m_services->QueueSaveFile(m_data.File("b"));
  form.Saveproject1->trigger();
  EXPECT_TRUE(std::filesystem::exists(m_data.File("b.MUR")));
}

// A project whose choices no list holds says so once as it opens, naming each page's first
// such choice; a sound one opens without a word. Either way the project is opened.
TEST_F(MainWindowTest, OpenNamesTheChoicesNoListHolds) {
  ProjectState sound;
  ResetToNew(sound);
  ASSERT_TRUE(SaveProject(sound, m_data.File("sound.mur")));
  ProjectState damaged = sound;
  damaged.Grille_SizeIndex = 99;
  damaged.SlotDiffuser_Mode = 9;
  damaged.Nozzle_Type = -1;
  damaged.Nozzle_SizeIndex = 40;
  ASSERT_TRUE(SaveProject(damaged, m_data.File("damaged.mur")));

  TForm1 form;
  form.show();
  air_testing::ModalScript script;
  for (int i = 0; i < 2; ++i) script.Then([](QWidget* w) { w->close(); });
  m_services->QueueOpenFile(m_data.File("sound.mur"));
  form.Openproject1->trigger();
  EXPECT_TRUE(m_services->Messages().empty());
  m_services->QueueOpenFile(m_data.File("damaged.mur"));
  form.Openproject1->trigger();
  EXPECT_EQ(script.Pending(), 0);
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].text,
            "Решетки: Выберите размер решетки !\n"
            "Щелевые диффузоры: Выберите способ раздачи воздуха !\n"
            "Сопла: Выберите тип сопла !");
  EXPECT_EQ(m_services->Messages()[0].caption, "Информация ");
  EXPECT_EQ(State().Grille_SizeIndex, 99);
}

// Values no terminal can have (a hand-edited file) are named as the project opens, each with
// its page's first range message; the values stay stored, as the tabs keep a refused value,
// and "Вычислить" refuses them the same way.
TEST_F(MainWindowTest, OpenNamesTheValuesNoRangeTakes) {
  ProjectState damaged;
  ResetToNew(damaged);
  damaged.Room_Length = 30;
  damaged.Diffuser_nl = 65536;
  damaged.VarDiffuser_FlowPerDiffuser = 1e6f;
  ASSERT_TRUE(SaveProject(damaged, m_data.File("ranges.mur")));

  TForm1 form;
  form.show();
  air_testing::ModalScript script;
  script.Then([](QWidget* w) { w->close(); });
  m_services->QueueOpenFile(m_data.File("ranges.mur"));
  form.Openproject1->trigger();
  EXPECT_EQ(script.Pending(), 0);
  ASSERT_EQ(m_services->Messages().size(), 1u);
  EXPECT_EQ(m_services->Messages()[0].text,
            "Диффузоры: Столько воздухораспределителей в помещении не поместится !\n"
            "Переменные диффузоры: Расход воздуха через диффузор выходит за пределы ( 0 ... "
            "10000л/с ) !");
  EXPECT_EQ(State().Diffuser_nl, 65536);
  EXPECT_EQ(State().VarDiffuser_FlowPerDiffuser, 1e6f);
}

TEST_F(MainWindowTest, ExitAsksWhenModifiedAndClosesOnNo) {
  TForm1 form;
  form.show();
  State().Project_Modified = 1;
  m_services->QueueAnswer(MsgAnswer::Cancel);
  form.Exit1->trigger();
  EXPECT_TRUE(form.isVisible());
  m_services->QueueAnswer(MsgAnswer::No);
  form.Exit1->trigger();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(m_services->Messages().size(), 2u);
}

// The close box (a close request through the window) asks as "Выход" does: Cancel keeps the
// program, No ends it; an unchanged project ends without the question.
TEST_F(MainWindowTest, TheCloseBoxAsksAsExitDoes) {
  TForm1 form;
  ASSERT_TRUE(air_testing::ShowActive(&form));
  State().Room_Width = State().Room_Width + 1;
  m_services->QueueAnswer(MsgAnswer::Cancel);
  air_testing::CloseBox(&form);
  EXPECT_TRUE(form.isVisible());
  m_services->QueueAnswer(MsgAnswer::No);
  air_testing::CloseBox(&form);
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(m_services->Messages().size(), 2u);
  EXPECT_EQ(m_services->Messages()[1].text, "Сохранить изменения в расчете ?");

  MarkProjectSaved(State());
  ASSERT_TRUE(air_testing::ShowActive(&form));
  air_testing::CloseBox(&form);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(m_services->Messages().size(), 2u);
}

TEST_F(MainWindowTest, CriteriaFromTheMenuAlwaysStartsOnTheComfortPage) {
  TForm1 form;
  State().Criteria_StartPage = 5;
  air_testing::ModalScript script;
  script.Then([](QWidget* w) { w->close(); });
  form.DesignCriteria1->trigger();
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(State().Criteria_StartPage, 0);
}

// The layouts: names, classes, legacy rectangles and texts of every control, one reviewed file
// per window.
TEST_F(MainWindowTest, MainWindowLayoutMatchesItsReference) {
  TForm1 form;
  ASSERT_TRUE(air_testing::ShowActive(&form));
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&form),
                                            "design/forms/main_window/testdata/main_window.ref"));
}

TEST_F(MainWindowTest, SplashLayoutMatchesItsReference) {
  TSplashForm splash;
  splash.FormShow();
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(&splash),
                                            "design/forms/main_window/testdata/splash.ref"));
  splash.close();
}

}  // namespace
}  // namespace main_window_test
}  // namespace mur5
