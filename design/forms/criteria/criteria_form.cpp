/*
 * Builds the criteria dialog with its five tab pages and runs the thermal comfort and draught
 * calculations of the first one. Data goes round in a loop: a page's show handler fills the edits
 * from the shared project state, a computation reads the edits back into that state, calls the
 * criteria functions, and stores and shows the result. Choosing a category stores its limit first
 * and then starts the same computation as the button. Pages and widgets have to be built before
 * the show handlers are bound, because these write straight into the widgets.
 */
#include "design/forms/criteria/criteria_form.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <string>

#include "design/criteria/draught_rating.h"
#include "design/criteria/thermal_comfort.h"
#include "design/forms/criteria/criteria_page_kit.h"
#include "design/forms/criteria/look_up_dialogs.h"
#include "design/forms/form_openers.h"
#include "design/project/project_state.h"
#include "design/report/criteria_report.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

// The start pages Criteria_StartPage names (5 is the acoustics page, at position 4).
constexpr int kStartComfort = 0;
// FormShow compares the stored start page with this value, which is not a tab position, so it must
// not be used as an index into PageControl1.
constexpr int kStartAcoustics = 5;

using criteria_page::CategoryRow;
using criteria_page::ClearGroup;
using criteria_page::MakeCategoryGroup;
using criteria_page::MakeHeading;
using criteria_page::MakeRow;
using criteria_page::ShowIfPositive;
using platform::MakeButton;
using platform::ReadRequired;
using platform::ShowInputMessage;
using platform::ShowNumber;

}  // namespace

// The order matters: pages first, since the Build methods place their panels on them, then the
// widgets, then the page handlers that fill those widgets.
TForm2::TForm2(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm2");
  platform::SetupFixedDialog(this, 902, 586, "Критерии для расчета");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  // Bound for every show, so the start page is looked up again each time the form appears.
  Hooks().BindShow(platform::ShowPolicy::EveryShow, [this] { FormShow(); });

  PageControl1 = platform::MakePageControl(this, "PageControl1", 0, 0, 902, 586);
  auto page = [this](const char* name, const char* caption) {
    return platform::AddPage(PageControl1, name, caption);
  };
  TabSheet2 = page("TabSheet2", "Условия  комфорта");
  TabSheet3 = page("TabSheet3", "Ощутимое качество воздуха");
  TabSheet4 = page("TabSheet4", "Качество воздуха / CO2");
  TabSheet5 = page("TabSheet5", "Воздухообмен по теплу");
  TabSheet6 = page("TabSheet6", "Акустические требования");
  // Makes the comfort page current before any page handler is bound, so this selection cannot
  // reach edits that do not exist yet.
  PageControl1->setCurrentWidget(TabSheet2);

  // The comfort panel has to precede the draught panel, whose tab order starts from Button7,
  // created here.
  BuildComfortPanel();
  BuildDraughtPanel();
  BuildAirQualityPage();
  BuildCO2Page();
  BuildHeatRemovalPage();
  BuildAcousticsPage();

  PageControl1->BindShow(TabSheet2, [this] { TabSheet2Show(); });
  PageControl1->BindShow(TabSheet3, [this] { TabSheet3Show(); });
  PageControl1->BindShow(TabSheet4, [this] { TabSheet4Show(); });
  PageControl1->BindShow(TabSheet5, [this] { TabSheet5Show(); });
  PageControl1->BindShow(TabSheet6, [this] { TabSheet6Show(); });
}

// Left half of the comfort page: five inputs in Edit9 to Edit13, and the results in Edit14 and
// Edit15.
void TForm2::BuildComfortPanel() {
  Panel1 = platform::MakePanel(TabSheet2, "Panel1", 8, 8, 436, 520);
  MakeHeading(Panel1, "Label12", "Температура помещения (ISO 7730)");
  Edit9 = MakeRow(Panel1, "Edit9", "Label13", "Одежда   [clo]", 48);
  Edit10 = MakeRow(Panel1, "Edit10", "Label14", "Метаболизм   [met]", 80);
  Edit11 = MakeRow(Panel1, "Edit11", "Label15", "Внешняя работа   [met]", 112);
  Edit12 = MakeRow(Panel1, "Edit12", "Label16", "Отн. подвижность воздуха   [м/с]", 144);
  Edit13 = MakeRow(Panel1, "Edit13", "Label17", "Относительная влажность   [%]", 176);
  Edit14 = MakeRow(Panel1, "Edit14", "Label18", "Оптимальная темп. помещения   [°C]", 208);
  Edit15 = MakeRow(Panel1, "Edit15", "Label19", "Допустимый диапазон   [°C]", 240);

  // The hint of "PD < 6%" spells "категории А" with a Cyrillic А, the others with Latin B, C.
  static const CategoryRow rows[3] = {
      {"RadioButton1", "Label30", "PD < 6%",
       "Вероятная доля лиц, неудовлетворенных тепловыми условиями для категории А"},
      {"RadioButton2", "Label31", "PD < 10%",
       "Вероятная доля лиц, неудовлетворенных тепловыми условиями для категории B"},
      {"RadioButton3", "Label32", "PD < 15%",
       "Вероятная доля лиц, неудовлетворенных тепловыми условиями для категории C"},
  };
  // MakeCategoryGroup returns the buttons in the order of rows, which is also the category index
  // passed by the click handlers: buttons[1] becomes RadioButton2, and its handler passes 1.
  QRadioButton* buttons[3];
  QLabel* labels[3];
  GroupBox1 = MakeCategoryGroup(Panel1, "GroupBox1", "Категория согласно CEN CR 1752", 282, 412,
                                rows, buttons, labels);
  RadioButton1 = buttons[0];
  RadioButton2 = buttons[1];
  RadioButton3 = buttons[2];
  Label30 = labels[0];
  Label31 = labels[1];
  Label32 = labels[2];

  Button5 = MakeButton(Panel1, "Button5", "Вычислить", 12, 448, 132);
  Button6 = MakeButton(Panel1, "Button6", "Метаболизм ", 152, 448, 132);
  Button7 = MakeButton(Panel1, "Button7", "Одежда ", 292, 448, 132);

  platform::SetTabOrder({Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, RadioButton1,
                         RadioButton2, RadioButton3, Button5, Button6, Button7});

  // Humidity is the last of the five inputs in tab order, so leaving it starts the computation
  // without a click on Button5.
  platform::BindExit(Edit13, [this] { Button5Click(); });
  platform::BindClick(Button5, [this] { Button5Click(); });
  platform::BindClick(Button6, [this] { Button6Click(); });
  platform::BindClick(Button7, [this] { Button7Click(); });
  platform::BindClick(RadioButton1, [this] { RadioButton1Click(); });
  platform::BindClick(RadioButton2, [this] { RadioButton2Click(); });
  platform::BindClick(RadioButton3, [this] { RadioButton3Click(); });
}

// Right half of the comfort page: local temperature and turbulence in, the allowed air velocity
// out.
void TForm2::BuildDraughtPanel() {
  Panel2 = platform::MakePanel(TabSheet2, "Panel2", 452, 8, 436, 520);
  MakeHeading(Panel2, "Label20", "Макс. подвижность воздуха (ISO 7730)");
  Edit16 = MakeRow(Panel2, "Edit16", "Label21", "Локальная температура воздуха   [°C]", 48);
  Edit17 = MakeRow(Panel2, "Edit17", "Label22", "Интенсивность турбуленции   [%]", 80);
  Edit18 = MakeRow(Panel2, "Edit18", "Label23", "Подвижность воздуха   [м/с]", 112);

  // As on the left: a Cyrillic А in the first hint, Latin B and C in the others.
  static const CategoryRow rows[3] = {
      {"RadioButton4", "Label33", "PD < 15%",
       "Вероятная доля лиц, испытывающих дискомфорт от сквозняка для категории А"},
      {"RadioButton5", "Label34", "PD < 20%",
       "Вероятная доля лиц, испытывающих дискомфорт от сквозняка для категории B"},
      {"RadioButton6", "Label35", "PD < 25%",
       "Вероятная доля лиц, испытывающих дискомфорт от сквозняка для категории C"},
  };
  // Same convention as in the comfort panel: the position in rows is the draught category, from 0
  // for RadioButton4 to 2 for RadioButton6.
  QRadioButton* buttons[3];
  QLabel* labels[3];
  GroupBox2 = MakeCategoryGroup(Panel2, "GroupBox2", "Категория согласно CEN CR 1752", 154, 412,
                                rows, buttons, labels);
  RadioButton4 = buttons[0];
  RadioButton5 = buttons[1];
  RadioButton6 = buttons[2];
  Label33 = labels[0];
  Label34 = labels[1];
  Label35 = labels[2];

  Button4 = MakeButton(Panel2, "Button4", "Вычислить", 12, 320, 132);
  Button15 = MakeButton(Panel2, "Button15", "Закрыть", 292, 448, 132);

  // Starts with Button7, the last control of the left panel, to join the two panels into one tab
  // sequence.
  platform::SetTabOrder({Button7, Edit16, Edit17, Edit18, RadioButton4, RadioButton5, RadioButton6,
                         Button4, Button15});

  // Turbulence is the second and last input, so leaving it computes the velocity.
  platform::BindExit(Edit17, [this] { Button4Click(); });
  platform::BindClick(Button4, [this] { Button4Click(); });
  // Button15 closes the form through Button14Click, so both names lead to the same action.
  platform::BindClick(Button15, [this] { Button14Click(); });
  platform::BindClick(RadioButton4, [this] { RadioButton4Click(); });
  platform::BindClick(RadioButton5, [this] { RadioButton5Click(); });
  platform::BindClick(RadioButton6, [this] { RadioButton6Click(); });
}

// Chooses the page asked for by the project state. With 0 the comfort page opens and with 5 the
// acoustics page; another value leaves the current page, which for a new form is the comfort page
// set in the constructor.
void TForm2::FormShow() {
  const int start = State().Criteria_StartPage;
  if (start == kStartComfort) {
    PageControl1->SetActivePage(TabSheet2);
  } else if (start == kStartAcoustics) {
    PageControl1->SetActivePage(TabSheet6);
  }
}

// Fills both panels from the project state. Each panel's inputs are written before its radio
// button is checked, because the click handler goes on to Button5Click or Button4Click, and these
// read the edits.
void TForm2::TabSheet2Show() {
  ProjectState& s = State();
  ShowIfPositive(Edit9, s.Criteria_Clothing, "%1.2f");
  ShowIfPositive(Edit10, s.Criteria_Metabolism, "%1.1f");
  // The external work follows the clothing's condition: 0.0 shows once a clothing value exists.
  if (s.Criteria_Clothing > 0) ShowNumber(Edit11, "%1.1f", s.Criteria_ExternalWork);
  ShowIfPositive(Edit12, s.Criteria_RelativeVelocity, "%1.1f");
  ShowIfPositive(Edit13, s.Criteria_Humidity, "%1.0f");
  ShowIfPositive(Edit14, s.Room_Temperature, "%1.1f");
  ShowIfPositive(Edit15, s.Criteria_TemperatureBand, "%1.1f");

  // Checking a button that was not checked runs its handler, so a stored A or C computes here.
  // An index from a file that names no category checks no button and sets no limit.
  QRadioButton* const comfort[3] = {RadioButton1, RadioButton2, RadioButton3};
  // Passed as a copy, so the state receives a new limit only if the category is accepted.
  float pmvLimit = s.Criteria_PmvLimit;
  const int comfortCategory = s.Criteria_ComfortCategory;
  // The same test keeps the subscript of comfort[] in range, as the index is used only once the
  // category was found.
  if (criteria::ComfortCategoryLimit(comfortCategory, pmvLimit) == criteria::kComfortFound) {
    s.Criteria_PmvLimit = pmvLimit;
    comfort[comfortCategory]->setChecked(true);
  } else {
    ClearGroup({RadioButton1, RadioButton2, RadioButton3});
  }

  // Must follow the comfort block: Button5Click may have put its optimum into Edit16, and a stored
  // local temperature takes precedence over that proposal. Both draught inputs also have to be in
  // place before the draught button is checked.
  ShowIfPositive(Edit16, s.Criteria_LocalTemperature, "%1.1f");
  ShowIfPositive(Edit17, s.Criteria_Turbulence, "%1.0f");
  QRadioButton* const draught[3] = {RadioButton4, RadioButton5, RadioButton6};
  float draughtLimit = s.Criteria_DraughtLimit;
  const int draughtCategory = s.Criteria_DraughtCategory;
  // Works as for comfort: the found category sets the limit and selects the button, and the
  // subscript is used only after that test.
  if (criteria::DraughtCategoryLimit(draughtCategory, draughtLimit) == criteria::kDraughtFound) {
    s.Criteria_DraughtLimit = draughtLimit;
    draught[draughtCategory]->setChecked(true);
  } else {
    ClearGroup({RadioButton4, RadioButton5, RadioButton6});
  }
  // Left until after the draught block because Button4Click clears Edit18; a stored velocity is
  // shown again even if that computation stopped early.
  ShowIfPositive(Edit18, s.Room_AllowedVelocity, "%1.2f");

  platform::MoveFocus(Edit9);
}

// Finds the optimum room temperature and its permitted band for the chosen category. The limit is
// not on the page: it is taken from Criteria_PmvLimit, which ComfortCategoryClick or TabSheet2Show
// sets.
void TForm2::Button5Click() {
  ProjectState& s = State();
  // Emptied before the inputs are read, so a missing input does not leave an old optimum beside
  // changed data.
  Edit14->clear();
  // Evaluation ends at the first input that fails, giving a single message. The inputs read before
  // it are already stored.
  if (!ReadRequired(Edit9, s.Criteria_Clothing, "Определите тепловое сопротивление одежды !") ||
      !ReadRequired(Edit10, s.Criteria_Metabolism,
                    "Определите количество метаболической теплоты !") ||
      !ReadRequired(Edit11, s.Criteria_ExternalWork, "Определите внешнюю работу !") ||
      !ReadRequired(Edit12, s.Criteria_RelativeVelocity,
                    "Определите относительную подвижность воздуха !") ||
      !ReadRequired(Edit13, s.Criteria_Humidity, "Определите относительную влажность воздуха !")) {
    return;
  }
  // The values are matched to the fields by position, and swapped numbers would still compile, so
  // this order must follow the declaration of ComfortInputs.
  const criteria::ComfortInputs inputs{s.Criteria_Clothing, s.Criteria_Metabolism,
                                       s.Criteria_ExternalWork, s.Criteria_RelativeVelocity,
                                       s.Criteria_Humidity};
  criteria::ComfortResult result;
  if (criteria::ComputeComfort(inputs, s.Criteria_PmvLimit, result) != criteria::kComfortFound) {
    // No temperature of the scanned range is comfortable enough for the category: the stored
    // optimum and band stay, and no result is shown rather than a made-up one.
    Edit15->clear();
    ShowInputMessage("Нет допустимой температуры помещения для выбранной категории !");
    return;
  }
  // The state keeps the computed value and the edit a rounded one: an optimum of 22.04 is stored
  // as such and shown as 22.0.
  s.Room_Temperature = result.optimum;
  ShowNumber(Edit14, "%1.1f", s.Room_Temperature);
  s.Criteria_TemperatureBand = result.band;
  ShowNumber(Edit15, "%1.1f", s.Criteria_TemperatureBand);
  // The optimum is proposed as the draught rating's local temperature; it is stored only when
  // the draught computation reads Edit16.
  ShowNumber(Edit16, "%1.1f", result.optimum);
}

// Finds the air velocity allowed by the draught category for the temperature and turbulence in the
// edits. The limit comes from Criteria_DraughtLimit, so a category click must store it before
// calling this.
void TForm2::Button4Click() {
  ProjectState& s = State();
  Edit18->clear();
  // What Edit16 displays is what counts. An optimum of 22.04 proposed by Button5Click stands there
  // as 22.0, and 22.0 is stored and used unless the user types another temperature.
  if (!ReadRequired(Edit16, s.Criteria_LocalTemperature,
                    "Определите локальную температуру воздуха !") ||
      !ReadRequired(Edit17, s.Criteria_Turbulence,
                    "Определите локальную интенсивность турбулентности !")) {
    return;
  }
  // Filled by position, temperature before turbulence; exchanging them would compile and give a
  // wrong velocity.
  const criteria::DraughtInputs inputs{s.Criteria_LocalTemperature, s.Criteria_Turbulence};
  criteria::DraughtResult result;
  if (criteria::FindDraughtVelocity(inputs, s.Criteria_DraughtLimit, result) !=
      criteria::kDraughtFound) {
    // No velocity of the search rates below the category's limit: the stored velocity stays.
    ShowInputMessage("Нет допустимой подвижности воздуха для выбранной категории !");
    return;
  }
  // Reached only with a velocity found, so Room_AllowedVelocity holds the last successful result
  // while Edit18 may be empty.
  s.Room_AllowedVelocity = result.velocity;
  ShowNumber(Edit18, "%1.2f", s.Room_AllowedVelocity);
}

// Stores the limit and the category, then recomputes. Button5Click takes the limit from the state,
// so the call must come last. The choice is kept even if the computation stops for a missing
// input.
void TForm2::ComfortCategoryClick(int category) {
  float limit = State().Criteria_PmvLimit;
  // The limit is still a local copy here, so a refused index leaves the state as it was.
  if (criteria::ComfortCategoryLimit(category, limit) != criteria::kComfortFound) return;
  State().Criteria_PmvLimit = limit;
  State().Criteria_ComfortCategory = category;
  Button5Click();
}

// Draught counterpart of ComfortCategoryClick: the limit has to be in the state before
// Button4Click uses it, and an index that is refused changes nothing.
void TForm2::DraughtCategoryClick(int category) {
  float limit = State().Criteria_DraughtLimit;
  if (criteria::DraughtCategoryLimit(category, limit) != criteria::kDraughtFound) return;
  State().Criteria_DraughtLimit = limit;
  State().Criteria_DraughtCategory = category;
  Button4Click();
}

// Both groups count their categories from 0, so RadioButton4 passes 0 again. The numbers must
// match rows in the Build methods and the button arrays in TabSheet2Show.
void TForm2::RadioButton1Click() { ComfortCategoryClick(0); }
void TForm2::RadioButton2Click() { ComfortCategoryClick(1); }
void TForm2::RadioButton3Click() { ComfortCategoryClick(2); }
void TForm2::RadioButton4Click() { DraughtCategoryClick(0); }
void TForm2::RadioButton5Click() { DraughtCategoryClick(1); }
void TForm2::RadioButton6Click() { DraughtCategoryClick(2); }

// The look-up result arrives through the project state and is copied into the edit once the dialog
// has returned. This is needed because Button5Click reads Edit10 and would overwrite the state
// with the old text.
void TForm2::Button6Click() {
  OpenLookUp<TForm3>(this);
  ShowNumber(Edit10, "%1.1f", State().Criteria_Metabolism);
  platform::MoveFocus(Edit10);
}

// Works like Button6Click, for the clothing; two decimals are shown, the same format as in
// TabSheet2Show.
void TForm2::Button7Click() {
  OpenLookUp<TForm4>(this);
  ShowNumber(Edit9, "%1.2f", State().Criteria_Clothing);
  platform::MoveFocus(Edit9);
}

// Ends the exec() in OpenCriteriaForm. Nothing is saved here: values reach the state when a
// handler reads them, so a number typed but not yet read is dropped.
void TForm2::Button14Click() { close(); }

void TForm2::Button11Click() { OpenDesignForm(this); }

// The report is made from the project state, not from the edits, so it contains a typed value only
// after a handler has stored it.
void TForm2::Button16Click() { report::PrintCriteriaReport(State()); }

// Runs the form modally and returns when it is closed. The form lives on the stack and is
// destroyed on return, while the criteria remain in the project state, so the caller needs no
// result from exec().
void OpenCriteriaForm(QWidget* owner) {
  TForm2 form(owner);
  form.exec();
}

}  // namespace mur5
