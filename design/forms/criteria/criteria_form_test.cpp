#include "design/forms/criteria/criteria_form.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "design/forms/form_openers.h"
#include "design/forms/main_window/main_window.h"
#include "design/project/project_state.h"
#include "platform/core/program_folder.h"
#include "platform/qt/edit_exit.h"
#include "platform/qt/page_control.h"
#include "platform/qt/qt_print_jobs.h"
#include "platform/testing/form_driver.h"
#include "platform/testing/modal_script.h"
#include "platform/testing/reference_check.h"
#include "platform/testing/test_services.h"
#include "platform/testing/widget_tree.h"
#include "platform/testing/fixture_files.h"

namespace mur5 {
namespace criteria_form_test {
namespace {

using air_testing::Click;
using air_testing::ClickIndicator;
using air_testing::EveryMessageIs;
using air_testing::MessageTexts;
using air_testing::OpenForm;
using air_testing::Tab;
using Texts = std::vector<std::string>;

const char* const kClothing = "Определите тепловое сопротивление одежды !";
const char* const kMetabolism = "Определите количество метаболической теплоты !";
const char* const kWork = "Определите внешнюю работу !";
const char* const kVelocity = "Определите относительную подвижность воздуха !";
const char* const kHumidity = "Определите относительную влажность воздуха !";
const char* const kLocal = "Определите локальную температуру воздуха !";
const char* const kTurbulence = "Определите локальную интенсивность турбулентности !";
const char* const kNoTemperature = "Нет допустимой температуры помещения для выбранной категории !";
const char* const kNoVelocity = "Нет допустимой подвижности воздуха для выбранной категории !";

using air_testing::EditText;

// Every test starts from a project whose categories are B, so that opening the comfort page
// runs no computation unless the test asks for it. Every message of the form is an information
// box "Информация " with OK, and nothing the form does marks the project as modified.
class CriteriaFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    State() = ProjectState{};
    State().Criteria_ComfortCategory = 1;
    State().Criteria_DraughtCategory = 1;
  }
  void TearDown() override {
    EXPECT_TRUE(EveryMessageIs(*services, "Информация ", platform::MsgIcon::Information));
    EXPECT_TRUE(services->ErrorBoxes().empty());
    EXPECT_EQ(State().Project_Modified, 0);
  }

  // A new form shown (not modally) and active, as it opens: FormShow, then the start page.
  TForm2& Open(int startPage = 0) {
    State().Criteria_StartPage = startPage;
    form = OpenForm<TForm2>(nullptr);
    return *form;
  }
  void FillComfort(const char* clo, const char* met, const char* work, const char* vel,
                   const char* rh) {
    form->Edit9->setText(clo);
    form->Edit10->setText(met);
    form->Edit11->setText(work);
    form->Edit12->setText(vel);
    form->Edit13->setText(rh);
  }

  air_testing::ScopedScriptedServices services;
  std::unique_ptr<TForm2> form;
};

TEST_F(CriteriaFormTest, PagesControlsAndCaptions) {
  TForm2 f(nullptr);
  EXPECT_EQ(f.windowTitle().toStdString(), "Критерии для расчета");
  const Texts pages = {"Условия  комфорта", "Ощутимое качество воздуха", "Качество воздуха / CO2",
                       "Воздухообмен по теплу", "Акустические требования"};
  const Texts names = {"TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5", "TabSheet6"};
  ASSERT_EQ(f.PageControl1->count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f.PageControl1->tabText(i).toStdString(), pages[i]);
    EXPECT_EQ(f.PageControl1->widget(i)->objectName().toStdString(), names[i]);
  }
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);

  struct Button {
    QAbstractButton* button;
    const char* name;
    const char* caption;
    QWidget* page;
  } buttons[] = {
      {f.Button5, "Button5", "Вычислить", f.TabSheet2},
      {f.Button6, "Button6", "Метаболизм ", f.TabSheet2},
      {f.Button7, "Button7", "Одежда ", f.TabSheet2},
      {f.Button4, "Button4", "Вычислить", f.TabSheet2},
      {f.Button15, "Button15", "Закрыть", f.TabSheet2},
      {f.Button14, "Button14", "Закрыть", f.TabSheet6},
      {f.Button11, "Button11", "Расчет воздухораспределения", f.TabSheet6},
      {f.Button16, "Button16", "Напечатать", f.TabSheet6},
      {f.RadioButton1, "RadioButton1", "Категория A", f.GroupBox1},
      {f.RadioButton3, "RadioButton3", "Категория C", f.GroupBox1},
      {f.RadioButton5, "RadioButton5", "Категория B", f.GroupBox2},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.button->objectName().toStdString(), b.name);
    EXPECT_EQ(b.button->text().toStdString(), b.caption);
    EXPECT_TRUE(b.page->isAncestorOf(b.button));
  }
  // A new form has "Категория B" checked in both groups.
  EXPECT_TRUE(f.RadioButton2->isChecked());
  EXPECT_TRUE(f.RadioButton5->isChecked());

  // The hints of category A spell "категории А" with a Cyrillic letter.
  EXPECT_EQ(f.Label30->text().toStdString(), "PD < 6%");
  EXPECT_EQ(f.Label30->toolTip().toStdString(),
            "Вероятная доля лиц, неудовлетворенных тепловыми условиями для категории А");
  EXPECT_EQ(f.Label32->text().toStdString(), "PD < 15%");
  EXPECT_EQ(f.Label33->text().toStdString(), "PD < 15%");
  EXPECT_EQ(f.Label33->toolTip().toStdString(),
            "Вероятная доля лиц, испытывающих дискомфорт от сквозняка для категории А");
  EXPECT_EQ(f.Label35->toolTip().toStdString(),
            "Вероятная доля лиц, испытывающих дискомфорт от сквозняка для категории C");
  for (QLineEdit* e : {f.Edit9, f.Edit13, f.Edit15, f.Edit16, f.Edit18}) {
    EXPECT_EQ(e->maxLength(), 31);
  }
}

// The layout of all five pages: names, classes, legacy rectangles and texts.
TEST_F(CriteriaFormTest, LayoutMatchesItsReference) {
  Open();
  EXPECT_TRUE(air_testing::MatchesReference(air_testing::DumpWidgetTree(form.get()),
                                            "design/forms/criteria/testdata/criteria_form.ref"));
}

// The fixed texts of the comfort page: headings, row labels, group captions, footnotes.
TEST_F(CriteriaFormTest, ComfortPageLabels) {
  TForm2 f(nullptr);
  struct Text {
    QWidget* parent;
    const char* name;
    const char* text;
  } texts[] = {
      {f.Panel1, "Label12", "Температура помещения (ISO 7730)"},
      {f.Panel1, "Label13", "Одежда   [clo]"},
      {f.Panel1, "Label14", "Метаболизм   [met]"},
      {f.Panel1, "Label15", "Внешняя работа   [met]"},
      {f.Panel1, "Label16", "Отн. подвижность воздуха   [м/с]"},
      {f.Panel1, "Label17", "Относительная влажность   [%]"},
      {f.Panel1, "Label18", "Оптимальная темп. помещения   [°C]"},
      {f.Panel1, "Label19", "Допустимый диапазон   [°C]"},
      {f.GroupBox1, "GroupBox1Note", "PD = % НЕУДОВЛЕТВОРЕННЫХ"},
      {f.Panel2, "Label20", "Макс. подвижность воздуха (ISO 7730)"},
      {f.Panel2, "Label21", "Локальная температура воздуха   [°C]"},
      {f.Panel2, "Label22", "Интенсивность турбуленции   [%]"},
      {f.Panel2, "Label23", "Подвижность воздуха   [м/с]"},
      {f.GroupBox2, "GroupBox2Note", "PD = % НЕУДОВЛЕТВОРЕННЫХ"},
  };
  for (const Text& t : texts) {
    SCOPED_TRACE(t.name);
    auto* label = t.parent->findChild<QLabel*>(t.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), t.text);
  }
  for (QGroupBox* g : {f.GroupBox1, f.GroupBox2}) {
    EXPECT_EQ(g->title().toStdString(), "Категория согласно CEN CR 1752");
  }
  EXPECT_EQ(f.Label31->toolTip().toStdString(),
            "Вероятная доля лиц, неудовлетворенных тепловыми условиями для категории B");
  EXPECT_EQ(f.Label34->text().toStdString(), "PD < 20%");
}

// The start page is chosen before any page shows: opened on the acoustics page, the comfort
// page's computations (category A stored, nothing entered) do not run.
TEST_F(CriteriaFormTest, OpensOnThePageTheStartPageNames) {
  struct Case {
    int line;
    int start;
    const char* page;
    Texts messages;
  } cases[] = {
      {__LINE__, 0, "TabSheet2", {kClothing, kLocal}},
      {__LINE__, 5, "TabSheet6", {}},
      {__LINE__, 4, "TabSheet2", {kClothing, kLocal}},
      {__LINE__, -1, "TabSheet2", {kClothing, kLocal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State() = ProjectState{};  // as at program start: every category 0 (A)
    const size_t before = services->Messages().size();
    Open(c.start);
    EXPECT_EQ(form->PageControl1->currentWidget()->objectName().toStdString(), c.page);
    const Texts all = MessageTexts(*services);
    EXPECT_EQ(Texts(all.begin() + static_cast<long>(before), all.end()), c.messages);
    if (c.start != 5) {
      EXPECT_EQ(QApplication::focusWidget(), form->Edit9);
      EXPECT_FLOAT_EQ(State().Criteria_PmvLimit, 0.2f);
      EXPECT_FLOAT_EQ(State().Criteria_DraughtLimit, 15.0f);
    }
    EXPECT_EQ(State().Criteria_StartPage, c.start);
  }
}

TEST_F(CriteriaFormTest, ShowFillsEditsOfPositiveValuesOnly) {
  ProjectState& s = State();
  s.Criteria_Clothing = 1.0f;
  s.Criteria_Metabolism = 1.2f;
  s.Criteria_ExternalWork = 0;  // shown, since a clothing value exists
  s.Criteria_RelativeVelocity = 0.1f;
  s.Criteria_Humidity = 50;
  s.Room_Temperature = 21.6f;
  s.Criteria_TemperatureBand = 0.85f;
  s.Criteria_LocalTemperature = 22;
  s.Criteria_Turbulence = 40;
  s.Room_AllowedVelocity = 0.18f;
  Open();
  EXPECT_EQ(EditText(form->Edit9), "1.00");
  EXPECT_EQ(EditText(form->Edit10), "1.2");
  EXPECT_EQ(EditText(form->Edit11), "0.0");
  EXPECT_EQ(EditText(form->Edit12), "0.1");
  EXPECT_EQ(EditText(form->Edit13), "50");
  EXPECT_EQ(EditText(form->Edit14), "21.6");
  EXPECT_EQ(EditText(form->Edit15), "0.9");
  EXPECT_EQ(EditText(form->Edit16), "22.0");
  EXPECT_EQ(EditText(form->Edit17), "40");
  EXPECT_EQ(EditText(form->Edit18), "0.18");
  EXPECT_TRUE(MessageTexts(*services).empty());
  EXPECT_FLOAT_EQ(s.Criteria_PmvLimit, 0.5f);
  EXPECT_FLOAT_EQ(s.Criteria_DraughtLimit, 20.0f);

  // Without a clothing value the external work is not shown; zero values keep the typed text.
  s.Criteria_Clothing = 0;
  s.Criteria_ExternalWork = 0.5f;
  s.Room_AllowedVelocity = 0;
  form->Edit9->setText("x");
  form->Edit11->clear();
  form->Edit18->setText("y");
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet3));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  EXPECT_EQ(EditText(form->Edit9), "x");
  EXPECT_EQ(EditText(form->Edit11), "");
  EXPECT_EQ(EditText(form->Edit18), "y");
}

// Optimal temperature and band: the worked examples of the comfort computation, each run by
// picking its category (B by "Вычислить"), then once more by "Вычислить".
TEST_F(CriteriaFormTest, ComfortComputationShowsTheWorkedExamples) {
  struct Case {
    int line;
    const char* clo;
    const char* met;
    int category;
    const char* optimum;
    const char* band;
    float limit;
  } cases[] = {
      {__LINE__, "1.0", "1.2", 0, "21.6", "0.8", 0.2f},  // run 20.7 ... 22.4
      {__LINE__, "1.0", "1.2", 2, "21.6", "3.2", 0.7f},  // run 18.4 ... 24.7 in floats
      {__LINE__, "0.3", "0.8", 1, "29.1", "0.9", 0.5f},  // run 28.3 ... still open at 30.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    State() = ProjectState{};
    State().Criteria_ComfortCategory = 1;
    State().Criteria_DraughtCategory = 1;
    Open();
    FillComfort(c.clo, c.met, "0", "0.1", "50");
    form->Edit16->setText("24");
    QRadioButton* radio[3] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
    if (c.category != 1) {
      ClickIndicator(radio[c.category]);
      EXPECT_EQ(EditText(form->Edit14), c.optimum);
      EXPECT_EQ(State().Criteria_ComfortCategory, c.category);
      form->Edit14->clear();
      form->Edit15->clear();
    }
    Click(form->Button5);
    EXPECT_EQ(EditText(form->Edit14), c.optimum);
    EXPECT_EQ(EditText(form->Edit15), c.band);
    EXPECT_EQ(EditText(form->Edit16), c.optimum);  // proposed as the local temperature
    EXPECT_FLOAT_EQ(State().Criteria_PmvLimit, c.limit);
    EXPECT_NEAR(State().Room_Temperature, std::stof(c.optimum), 1e-5);
    EXPECT_FLOAT_EQ(State().Criteria_Clothing, std::stof(c.clo));
    EXPECT_FLOAT_EQ(State().Criteria_Humidity, 50.0f);
    EXPECT_EQ(State().Criteria_LocalTemperature, 0);  // stored only by the draught computation
    EXPECT_TRUE(MessageTexts(*services).empty());
  }
}

TEST_F(CriteriaFormTest, BlankComfortInputStopsWithItsMessageAndFocus) {
  struct Case {
    int line;
    int blank;  // 0 Edit9 ... 4 Edit13
    const char* message;
  } cases[] = {
      {__LINE__, 0, kClothing}, {__LINE__, 1, kMetabolism}, {__LINE__, 2, kWork},
      {__LINE__, 3, kVelocity}, {__LINE__, 4, kHumidity},
  };
  Open();
  QLineEdit* edits[5] = {form->Edit9, form->Edit10, form->Edit11, form->Edit12, form->Edit13};
  float ProjectState::*fields[5] = {
      &ProjectState::Criteria_Clothing, &ProjectState::Criteria_Metabolism,
      &ProjectState::Criteria_ExternalWork, &ProjectState::Criteria_RelativeVelocity,
      &ProjectState::Criteria_Humidity};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    for (auto field : fields) State().*field = -1;
    State().Room_Temperature = 20;
    State().Criteria_TemperatureBand = 1.5f;
    FillComfort("1.0", "1.2", "0", "0.1", "50");
    edits[c.blank]->clear();
    form->Edit14->setText("20.0");
    form->Edit15->setText("1.5");
    const size_t before = services->Messages().size();
    Click(form->Button5);
    ASSERT_EQ(services->Messages().size(), before + 1);
    EXPECT_EQ(services->Messages().back().text, c.message);
    EXPECT_EQ(QApplication::focusWidget(), edits[c.blank]);
    EXPECT_EQ(EditText(form->Edit14), "");
    EXPECT_EQ(EditText(form->Edit15), "1.5");
    EXPECT_EQ(State().Room_Temperature, 20);
    EXPECT_FLOAT_EQ(State().Criteria_TemperatureBand, 1.5f);
    for (int i = 0; i < 5; ++i) {  // the inputs before the blank one are stored
      EXPECT_EQ(State().*fields[i] != -1, i < c.blank) << i;
    }
  }
}

TEST_F(CriteriaFormTest, LeavingTheHumidityEditComputes) {
  Open();
  FillComfort("1.0", "1.2", "0", "0.1", "50");
  ASSERT_TRUE(platform::MoveFocus(form->Edit13));
  Tab();
  EXPECT_EQ(EditText(form->Edit14), "21.6");
  EXPECT_EQ(QApplication::focusWidget(), form->Edit14);

  // With an earlier edit blank the focus goes there with its message.
  form->Edit10->clear();
  ASSERT_TRUE(platform::MoveFocus(form->Edit13));
  Tab();
  EXPECT_EQ(MessageTexts(*services), Texts{kMetabolism});
  EXPECT_EQ(QApplication::focusWidget(), form->Edit10);
  EXPECT_EQ(EditText(form->Edit14), "");
}

TEST_F(CriteriaFormTest, CategoryButtonsRunOnlyWhenTheyBecomeChecked) {
  ProjectState& s = State();
  s.Criteria_Clothing = 1.0f;
  s.Criteria_Metabolism = 1.2f;
  s.Criteria_RelativeVelocity = 0.1f;
  s.Criteria_Humidity = 50;
  s.Criteria_ComfortCategory = 2;  // C: checking its button from the show handler computes
  Open();
  EXPECT_TRUE(form->RadioButton3->isChecked());
  EXPECT_EQ(EditText(form->Edit14), "21.6");
  EXPECT_EQ(EditText(form->Edit15), "3.2");
  EXPECT_EQ(EditText(form->Edit16), "21.6");
  EXPECT_FLOAT_EQ(s.Criteria_PmvLimit, 0.7f);

  // A click on the checked button runs nothing.
  form->Edit14->clear();
  form->Edit9->clear();
  ClickIndicator(form->RadioButton3);
  EXPECT_EQ(EditText(form->Edit14), "");
  EXPECT_TRUE(MessageTexts(*services).empty());

  // A new category is stored with its limit before the inputs are read.
  ClickIndicator(form->RadioButton1);
  EXPECT_EQ(MessageTexts(*services), Texts{kClothing});
  EXPECT_EQ(s.Criteria_ComfortCategory, 0);
  EXPECT_FLOAT_EQ(s.Criteria_PmvLimit, 0.2f);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit9);

  // Checked from code, as the show handler does it: A, then B again, each with its limit.
  form->Edit9->setText("1.0");
  form->RadioButton2->setChecked(true);
  EXPECT_EQ(EditText(form->Edit15), "2.2");
  EXPECT_FLOAT_EQ(s.Criteria_PmvLimit, 0.5f);
  form->RadioButton1->setChecked(true);
  EXPECT_EQ(EditText(form->Edit15), "0.8");
  form->RadioButton1->setChecked(true);  // already checked: nothing
  EXPECT_EQ(MessageTexts(*services).size(), 1u);

  // Showing the page again with the category checked runs nothing.
  form->Edit14->clear();
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet6));
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  EXPECT_EQ(EditText(form->Edit14), "21.6");  // refilled from the stored optimum, not recomputed
  EXPECT_EQ(MessageTexts(*services).size(), 1u);
}

TEST_F(CriteriaFormTest, NoAdmissibleTemperatureKeepsTheStoredResults) {
  State().Room_Temperature = 22;
  State().Criteria_TemperatureBand = 1.5f;
  State().Criteria_ComfortCategory = 2;
  State().Criteria_Clothing = 2.0f;  // 2.0 clo at 4.0 met: too warm at every temperature
  State().Criteria_Metabolism = 4.0f;
  State().Criteria_RelativeVelocity = 0.1f;
  State().Criteria_Humidity = 50;
  State().Criteria_LocalTemperature = 24;
  Open();
  EXPECT_EQ(MessageTexts(*services), Texts{kNoTemperature});
  EXPECT_EQ(EditText(form->Edit14), "");
  EXPECT_EQ(EditText(form->Edit15), "");
  EXPECT_EQ(EditText(form->Edit16), "24.0");
  EXPECT_EQ(State().Room_Temperature, 22);
  EXPECT_FLOAT_EQ(State().Criteria_TemperatureBand, 1.5f);

  Click(form->Button5);
  EXPECT_EQ(MessageTexts(*services), (Texts{kNoTemperature, kNoTemperature}));
  EXPECT_EQ(EditText(form->Edit14), "");
  EXPECT_EQ(State().Room_Temperature, 22);

  // A clothing beyond the float range is read as an infinity, which the model refuses.
  form->Edit9->setText("1e39");
  form->Edit10->setText("1.2");
  Click(form->Button5);
  EXPECT_EQ(MessageTexts(*services).back(), kNoTemperature);
  EXPECT_EQ(EditText(form->Edit14), "");
  EXPECT_EQ(State().Room_Temperature, 22);
}

// A category index that names no category (only a foreign project file holds one): no button
// is checked, no limit is set, nothing computes; a click on any category then works.
TEST_F(CriteriaFormTest, CategoryIndexOutsideTheGroupsIsRefused) {
  for (int bad : {3, -1, 1000000}) {
    SCOPED_TRACE(bad);
    State().Criteria_ComfortCategory = bad;
    State().Criteria_DraughtCategory = bad;
    State().Criteria_PmvLimit = 0.33f;
    State().Criteria_DraughtLimit = 17;
    const size_t before = services->Messages().size();
    Open();
    for (QRadioButton* b : {form->RadioButton1, form->RadioButton2, form->RadioButton3,
                            form->RadioButton4, form->RadioButton5, form->RadioButton6}) {
      EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }
    EXPECT_FLOAT_EQ(State().Criteria_PmvLimit, 0.33f);
    EXPECT_FLOAT_EQ(State().Criteria_DraughtLimit, 17.0f);
    EXPECT_EQ(State().Criteria_ComfortCategory, bad);
    EXPECT_EQ(services->Messages().size(), before);

    ClickIndicator(form->RadioButton5);
    EXPECT_EQ(State().Criteria_DraughtCategory, 1);
    EXPECT_FLOAT_EQ(State().Criteria_DraughtLimit, 20.0f);
    EXPECT_EQ(services->Messages().back().text, kLocal);
  }
}

// Allowed velocity: the worked examples of the draught search.
TEST_F(CriteriaFormTest, DraughtComputationShowsTheWorkedExamples) {
  struct Case {
    int line;
    const char* ta;
    const char* tu;
    int category;
    const char* velocity;
  } cases[] = {
      {__LINE__, "22", "40", 0, "0.14"}, {__LINE__, "22", "40", 1, "0.18"},
      {__LINE__, "22", "40", 2, "0.21"}, {__LINE__, "22", "0", 0, "0.27"},
      {__LINE__, "34", "40", 1, "0.40"}, {__LINE__, "36", "40", 2, "0.40"},
  };  // each case changes the category, so that its click computes
  Open();
  QRadioButton* radio[3] = {form->RadioButton4, form->RadioButton5, form->RadioButton6};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    form->Edit16->setText(c.ta);
    form->Edit17->setText(c.tu);
    ClickIndicator(radio[c.category]);  // computes when the category changes
    EXPECT_EQ(EditText(form->Edit18), c.velocity);
    form->Edit18->clear();
    Click(form->Button4);
    EXPECT_EQ(EditText(form->Edit18), c.velocity);
    EXPECT_EQ(State().Criteria_DraughtCategory, c.category);
    EXPECT_NEAR(State().Room_AllowedVelocity, std::stof(c.velocity), 1e-6);
    EXPECT_FLOAT_EQ(State().Criteria_LocalTemperature, std::stof(c.ta));
    EXPECT_FLOAT_EQ(State().Criteria_Turbulence, std::stof(c.tu));
  }
  EXPECT_TRUE(MessageTexts(*services).empty());
}

TEST_F(CriteriaFormTest, DraughtBlankInputsTurbulenceExitAndNoAdmissibleVelocity) {
  State().Room_AllowedVelocity = 0.2f;
  Open();
  // Blank local temperature, then blank turbulence: each its message and focus.
  form->Edit18->setText("0.20");
  Click(form->Button4);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit16);
  form->Edit16->setText("22");
  Click(form->Button4);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit17);
  EXPECT_EQ(MessageTexts(*services), (Texts{kLocal, kTurbulence}));
  EXPECT_EQ(EditText(form->Edit18), "");
  EXPECT_FLOAT_EQ(State().Criteria_LocalTemperature, 22.0f);
  EXPECT_FLOAT_EQ(State().Room_AllowedVelocity, 0.2f);

  // Leaving the turbulence edit runs the search.
  form->Edit17->setText("40");
  Tab();
  EXPECT_EQ(EditText(form->Edit18), "0.18");
  EXPECT_EQ(QApplication::focusWidget(), form->Edit18);

  // A turbulence no velocity of the search rates below 15 % at: the velocity found before stays.
  form->Edit16->setText("20");
  form->Edit17->setText("1e8");
  ClickIndicator(form->RadioButton4);
  EXPECT_EQ(MessageTexts(*services).back(), kNoVelocity);
  EXPECT_EQ(EditText(form->Edit18), "");
  EXPECT_FLOAT_EQ(State().Room_AllowedVelocity, 0.18f);
  EXPECT_FLOAT_EQ(State().Criteria_DraughtLimit, 15.0f);
  EXPECT_EQ(State().Criteria_DraughtCategory, 0);
}

TEST_F(CriteriaFormTest, ComfortOptimumBecomesTheLocalTemperatureOfTheDraughtSearch) {
  Open();
  FillComfort("1.0", "1.2", "0", "0.1", "50");
  form->Edit16->setText("24");
  form->Edit17->setText("40");
  Click(form->Button5);
  EXPECT_EQ(EditText(form->Edit16), "21.6");
  Click(form->Button4);
  EXPECT_FLOAT_EQ(State().Criteria_LocalTemperature, 21.6f);
  // At 21.6 °C and 40 % the rating of 0.18 m/s is 20.3 %, of 0.17 m/s 18.8 % (limit B 20 %).
  EXPECT_EQ(EditText(form->Edit18), "0.17");
}

// The look-up buttons open their dialog; closed without a row, the stored value is shown.
TEST_F(CriteriaFormTest, LookUpButtonsShowTheStoredValueAndFocusItsEdit) {
  air_testing::TempFolder data;
  air_testing::FixtureTable met{"met", 2, {{58, 1.0}}, 1, {{"a"}}};
  air_testing::FixtureTable clothing{"clothing", 1, {{1.0}}, 1, {{"b"}}};
  air_testing::WriteProductDatabase(data.Path(), "dc", {met, clothing});
  const std::string folder = platform::ProgramFolder();
  platform::SetProgramFolder(data.Path());
  State().Criteria_Clothing = 0.5f;
  Open();
  air_testing::ModalScript script;
  std::vector<std::string> dialogs;
  for (int i = 0; i < 2; ++i) {
    script.Then([&](QWidget* w) {
      dialogs.push_back(w->objectName().toStdString());
      w->close();
    });
  }
  form->Edit14->setText("21.6");
  Click(form->Button6);
  QApplication::processEvents();
  EXPECT_EQ(EditText(form->Edit10), "0.0");
  EXPECT_EQ(form->focusWidget(), form->Edit10);
  form->Edit9->setText("1.0");
  Click(form->Button7);
  QApplication::processEvents();
  platform::SetProgramFolder(folder);
  EXPECT_EQ(EditText(form->Edit9), "0.50");
  EXPECT_EQ(form->focusWidget(), form->Edit9);
  EXPECT_EQ(EditText(form->Edit14), "21.6");  // nothing recomputed
  EXPECT_EQ(dialogs, (Texts{"TForm3", "TForm4"}));
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(MessageTexts(*services).empty());
}

TEST_F(CriteriaFormTest, CloseButtonsEndTheModalFormAndKeepTheComputedValues) {
  for (int start : {0, 5}) {
    SCOPED_TRACE(start);
    State().Room_Temperature = 0;
    State().Criteria_StartPage = start;
    air_testing::ModalScript script;
    std::string page;
    script.Then([&](QWidget* w) {
      auto* f = qobject_cast<TForm2*>(w);
      ASSERT_NE(f, nullptr);
      page = f->PageControl1->currentWidget()->objectName().toStdString();
      f->Edit9->setText("1.0");
      f->Edit10->setText("1.2");
      f->Edit11->setText("0");
      f->Edit12->setText("0.1");
      f->Edit13->setText("50");
      f->Button5->click();
      (start == 0 ? f->Button15 : f->Button14)->click();
    });
    OpenCriteriaForm(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(page, start == 0 ? "TabSheet2" : "TabSheet6");
    EXPECT_NEAR(State().Room_Temperature, 21.6f, 1e-5);
    EXPECT_TRUE(script.Unexpected().empty()) << script.Unexpected().join("; ").toStdString();
    EXPECT_EQ(script.Pending(), 0);
  }
}

TEST_F(CriteriaFormTest, MainMenuCommandAlwaysOpensTheComfortPage) {
  // The main window looks at one product table when it is built.
  air_testing::TempFolder data;
  air_testing::WriteProductDatabase(data.Path(), "GY4dpt",
                                    {air_testing::ConstantTable("GY4_dpt", 10, 6, 1)});
  const std::string folder = platform::ProgramFolder();
  platform::SetProgramFolder(data.Path());
  TForm1 main;
  platform::SetProgramFolder(folder);
  State().Criteria_StartPage = 5;
  air_testing::ModalScript script;
  std::string page;
  script.Then([&](QWidget* w) {
    auto* f = qobject_cast<TForm2*>(w);
    ASSERT_NE(f, nullptr);
    page = f->PageControl1->currentWidget()->objectName().toStdString();
    f->close();
  });
  main.DesignCriteria1->trigger();
  QApplication::processEvents();
  EXPECT_EQ(page, "TabSheet2");
  EXPECT_EQ(script.Pending(), 0);
}

// Criteria form -> design form -> criteria form: the inner form's results are in the project
// when it closes; the outer one still shows its own texts.
TEST_F(CriteriaFormTest, DesignFormOpensOverTheFormAndNestsAnotherCriteriaForm) {
  Open(5);
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet2));
  form->Edit14->setText("20.0");
  ASSERT_TRUE(form->PageControl1->SetActivePage(form->TabSheet6));
  air_testing::ModalScript script;
  QWidget* designOwner = nullptr;
  int startPageInside = -1;
  script.Then([&](QWidget* design) {
    EXPECT_STREQ(design->metaObject()->className(), "mur5::TForm7");
    designOwner = design->parentWidget();
    startPageInside = State().Criteria_StartPage;
    State().Criteria_StartPage = 0;
    OpenCriteriaForm(design);
    design->close();
  });
  script.Then([&](QWidget* inner) {
    auto* f = qobject_cast<TForm2*>(inner);
    ASSERT_NE(f, nullptr);
    f->Edit9->setText("1.0");
    f->Edit10->setText("1.2");
    f->Edit11->setText("0");
    f->Edit12->setText("0.1");
    f->Edit13->setText("50");
    f->RadioButton3->click();
    f->Button15->click();
  });
  Click(form->Button11);
  QApplication::processEvents();
  EXPECT_EQ(designOwner, form.get());
  EXPECT_EQ(startPageInside, 5);  // opening the design form leaves the start page alone
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_TRUE(script.Unexpected().empty()) << script.Unexpected().join("; ").toStdString();
  EXPECT_NEAR(State().Room_Temperature, 21.6f, 1e-5);
  EXPECT_FLOAT_EQ(State().Criteria_TemperatureBand, 3.15f);
  EXPECT_EQ(State().Criteria_ComfortCategory, 2);
  EXPECT_EQ(EditText(form->Edit14), "20.0");
}

// "Напечатать" prints the report of the stored criteria on the printer the dialog gives;
// a cancelled dialog prints nothing.
TEST_F(CriteriaFormTest, PrintButtonPrintsTheCriteriaReport) {
  air_testing::TempFolder data;
  data.WriteFile("sorvel 166x60.bmp", air_testing::BmpHeader(166, 60));
  const std::string folder = platform::ProgramFolder();
  platform::SetProgramFolder(data.Path());
  State().Room_AllowedSoundLevel = 35;
  Open(5);

  services->QueuePrintCancel();
  Click(form->Button16);
  EXPECT_EQ(services->PrintDialogs(), 1);

  platform::RecordingPrintJob& job = services->QueuePrintJob(4800, 6800);
  Click(form->Button16);
  platform::SetProgramFolder(folder);
  EXPECT_TRUE(job.Ended());
  EXPECT_EQ(job.Title(), "Критерии для расчета");
  const platform::RecordedCall* heading =
      job.Page().FindText("Акустические требования ( CEN CR 1752 - 11. ноябрь 1998 ) :");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->points[0].y, 1462);
  EXPECT_EQ(job.Page().CallsOf(platform::CallKind::StretchDraw).size(), 1u);
}

// Run by hand to look at a printed page: prints the report of a filled-in project through
// "Напечатать" into the PDF file named by AIR_REPORT_PDF (default /tmp/criteria_report.pdf),
// with the sample logo of the build's program folder (build/bin):
//   build/tests/mur5_forms_test --gtest_also_run_disabled_tests
//     --gtest_filter='*DISABLED_PrintsTheReportIntoAPdfFile'
// then render it, e.g. pdftoppm -png -r 60 /tmp/criteria_report.pdf /tmp/criteria_report.
TEST_F(CriteriaFormTest, DISABLED_PrintsTheReportIntoAPdfFile) {
  class PdfServices : public platform::ScriptedServices {
   public:
    std::unique_ptr<platform::PrintJob> PrintDialog() override {
      const char* path = std::getenv("AIR_REPORT_PDF");
      return std::make_unique<platform::PdfFileJob>(path != nullptr ? path
                                                                    : "/tmp/criteria_report.pdf");
    }
  } pdf;
  platform::ScopedServices installed(pdf);
  ResetToNew(State());
  State().Project_Name = "Офис на Садовой, 3 этаж";
  State().Project_Designer = "Иванов И. И.";
  State().Criteria_Humidity = 50;
  State().Air_RateQuality = 1.7f;
  State().Air_RateCO2 = 0.8f;
  State().Air_RateHeat = 5.5f;
  Program_TitleLine() = kProgramTitle;
  const std::string folder = platform::ProgramFolder();
  platform::SetProgramFolder(folder + "../bin/");
  Open(5);
  Click(form->Button16);
  platform::SetProgramFolder(folder);
  EXPECT_TRUE(pdf.ErrorBoxes().empty()) << pdf.ErrorBoxes().front();
}

}  // namespace
}  // namespace criteria_form_test
}  // namespace mur5
