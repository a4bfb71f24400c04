// TForm2, page "Качество воздуха / CO2" (TabSheet4): the outdoor air rate per floor area that
// keeps the CO2 of the room at the limit of a category.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "design/criteria/air_rates.h"
#include "design/forms/criteria/criteria_form.h"
#include "design/forms/criteria/criteria_page_kit.h"
#include "design/forms/criteria/look_up_dialogs.h"
#include "design/project/project_state.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

using criteria_page::Computed;
using criteria_page::MakeRow;
using criteria_page::ShowIfPositive;
using platform::ReadRequired;
using platform::ShowNumber;

constexpr int kEditX = 480;

// Shared by CO2CategoryClick and Button2Click, which need the same three inputs.
const char* const kNoOccupancy = "Определите заполняемость помещения людьми !";
const char* const kNoPerPerson = "Определите количество углекислого газа !";
const char* const kNoEffectiveness = "Определите эффективность вентиляции !";

}  // namespace

// Creates the page's widgets and keeps them in the form's members, which TabSheet4Show and the
// handlers use without testing, so it must run before them.
void TForm2::BuildCO2Page() {
  Panel5 = platform::MakePanel(TabSheet4, "Panel5", 8, 8, 600, 520);
  criteria_page::MakeHeading(Panel5, "Label25", "Норма воздухообмена (CEN CR 1752)");
  Edit31 = MakeRow(Panel5, "Edit31", "Label50", "Заполняемость   [чел/м2 пола]", 48, kEditX);
  Edit32 = MakeRow(Panel5, "Edit32", "Label51", "Количество CO2   [л/ч чел]", 80, kEditX);
  Edit33 = MakeRow(Panel5, "Edit33", "Label52", "Предельная концентрация CO2   [ppm]", 112, kEditX);
  Edit34 = MakeRow(Panel5, "Edit34", "Label53", "Концентрация CO2 в наружном воздухе   [ppm]", 144,
                   kEditX);
  Edit35 = MakeRow(Panel5, "Edit35", "Label54", "Эффективность вентиляции   [  ]", 176, kEditX);
  Edit36 = MakeRow(Panel5, "Edit36", "Label55", "Норма воздухообмена по CO2   [л/с м2 пола]", 208,
                   kEditX);
  Button12 = platform::MakeButton(Panel5, "Button12", "Заполняемость", 12, 256, 136);
  Button9 = platform::MakeButton(Panel5, "Button9", "Количество CO2", 156, 256, 136);
  Button2 = platform::MakeButton(Panel5, "Button2", "Вычислить", 300, 256, 136);

  Panel6 = platform::MakePanel(TabSheet4, "Panel6", 616, 8, 272, 520);
  // The hints of this group end in Cyrillic А, В and С, and spell "(СО2)" in Cyrillic.
  static const criteria_page::CategoryRow rows[3] = {
      {"RadioButton13", "Label56", "PD < 15%",
       "Вероятная доля лиц, неудовлетворенных качеством воздуха (СО2) для категории А"},
      {"RadioButton14", "Label57", "PD < 20%",
       "Вероятная доля лиц, неудовлетворенных качеством воздуха (СО2) для категории В"},
      {"RadioButton15", "Label58", "PD < 30%",
       "Вероятная доля лиц, неудовлетворенных качеством воздуха (СО2) для категории С"},
  };
  // Filled by MakeCategoryGroup in the order of rows. The position is the category index: button 2
  // becomes RadioButton15, whose handler passes 2.
  QRadioButton* buttons[3];
  QLabel* labels[3];
  GroupBox4 = criteria_page::MakeCategoryGroup(Panel6, "GroupBox4", "Категория CEN CR 1752", 12,
                                               248, rows, buttons, labels);
  RadioButton13 = buttons[0];
  RadioButton14 = buttons[1];
  RadioButton15 = buttons[2];
  Label56 = labels[0];
  Label57 = labels[1];
  Label58 = labels[2];

  platform::SetTabOrder({Edit31, Edit32, Edit33, Edit34, Edit35, Edit36, Button12, Button9, Button2,
                         RadioButton13, RadioButton14, RadioButton15});

  // Edit35 is the last input, so leaving it computes the rate. While TabSheet4Show runs, the flag
  // suppresses this; otherwise its closing focus change could start a computation.
  platform::BindExit(Edit35, [this] {
    if (!m_showingPage) Edit35Exit();
  });
  platform::BindClick(Button12, [this] { Button12Click(); });
  platform::BindClick(Button9, [this] { Button9Click(); });
  platform::BindClick(Button2, [this] { Button2Click(); });
  platform::BindClick(RadioButton13, [this] { RadioButton13Click(); });
  platform::BindClick(RadioButton14, [this] { RadioButton14Click(); });
  platform::BindClick(RadioButton15, [this] { RadioButton15Click(); });
}

// Refills the page from the project state. Occupancy and CO2 per person come first because
// checking a radio button can run CO2CategoryClick, which reads them from Edit31 and Edit32.
void TForm2::TabSheet4Show() {
  ProjectState& s = State();
  // Held to the end of the function, so the final MoveFocus is covered too.
  const criteria_page::FlagWhile showing(m_showingPage);
  ShowIfPositive(Edit31, s.Criteria_CO2Occupancy, "%1.2f");
  ShowIfPositive(Edit32, s.Criteria_CO2PerPerson, "%1.0f");

  // Checking a button that was not checked runs its handler, so a stored A or C computes here.
  criteria::CO2Presets presets;
  const int category = s.Criteria_CO2Category;
  // A successful look-up also clears the stored index for use as a subscript of the three-entry
  // radio[]; an index that is refused checks no button.
  if (criteria::CO2CategoryPresets(category, presets) == criteria::kRateFound) {
    // Limits typed by hand and stored by Button2Click give way here to the presets of the stored
    // category.
    s.Criteria_CO2Limit = presets.limit;
    s.Criteria_CO2Outdoor = presets.outdoor;
    QRadioButton* const radio[3] = {RadioButton13, RadioButton14, RadioButton15};
    radio[category]->setChecked(true);
  } else {
    criteria_page::ClearGroup({RadioButton13, RadioButton14, RadioButton15});
  }

  ShowNumber(Edit33, "%1.0f", s.Criteria_CO2Limit);
  ShowNumber(Edit34, "%1.0f", s.Criteria_CO2Outdoor);
  ShowIfPositive(Edit35, s.Criteria_CO2Effectiveness, "%1.1f");
  // Placed after the category block, whose handler clears Edit36. The edit then shows the stored
  // rate, either the one just computed or the former one.
  ShowIfPositive(Edit36, s.Air_RateCO2, "%1.1f");
  platform::MoveFocus(Edit31);
}

// Stores the category with its two concentrations before it asks for the other inputs, so the
// choice holds even if one of them is missing. In that case Edit36 stays empty and the stored rate
// is unchanged.
void TForm2::CO2CategoryClick(int category) {
  ProjectState& s = State();
  criteria::CO2Presets presets;
  if (criteria::CO2CategoryPresets(category, presets) != criteria::kRateFound) return;
  s.Criteria_CO2Category = category;
  s.Criteria_CO2Limit = presets.limit;
  s.Criteria_CO2Outdoor = presets.outdoor;
  ShowNumber(Edit33, "%1.0f", s.Criteria_CO2Limit);
  ShowNumber(Edit34, "%1.0f", s.Criteria_CO2Outdoor);
  Edit36->clear();
  if (!ReadRequired(Edit31, s.Criteria_CO2Occupancy, kNoOccupancy) ||
      !ReadRequired(Edit32, s.Criteria_CO2PerPerson, kNoPerPerson) ||
      !ReadRequired(Edit35, s.Criteria_CO2Effectiveness, kNoEffectiveness)) {
    return;
  }
  // The rate uses the category's presets, not what Edit33 and Edit34 held.
  ShowCO2Rate(presets.limit, presets.outdoor);
}

// Common end of CO2CategoryClick and Button2Click. The concentrations are passed in; occupancy,
// CO2 per person and effectiveness come from the state and must have been read from the edits
// before the call.
void TForm2::ShowCO2Rate(float limit, float outdoor) {
  ProjectState& s = State();
  // The state is written only after success, so a refused computation does not disturb the last
  // valid rate.
  float rate = s.Air_RateCO2;
  if (!Computed(this, criteria::CO2RateFailure(criteria::Air_RateCO2(
                          s.Criteria_CO2PerPerson, s.Criteria_CO2Occupancy, limit, outdoor,
                          s.Criteria_CO2Effectiveness, rate)))) {
    return;
  }
  s.Air_RateCO2 = rate;
  ShowNumber(Edit36, "%1.1f", s.Air_RateCO2);
}

// Indexes 0 to 2 follow the rows of BuildCO2Page and radio[] in TabSheet4Show.
void TForm2::RadioButton13Click() { CO2CategoryClick(0); }
void TForm2::RadioButton14Click() { CO2CategoryClick(1); }
void TForm2::RadioButton15Click() { CO2CategoryClick(2); }

// Opens the same dialog as Button13Click on the air quality page, but takes Criteria_CO2Occupancy.
// The two pages keep separate occupancies, so a number typed on one does not change the other.
void TForm2::Button12Click() {
  OpenLookUp<TForm10>(this);
  ShowNumber(Edit31, "%1.2f", State().Criteria_CO2Occupancy);
  platform::MoveFocus(Edit31);
}

// Shares TForm5 with Button8Click of the air quality page and picks up the CO2 amount from the
// state. No rate is computed here; the user does that with the button, a category or by leaving
// Edit35.
void TForm2::Button9Click() {
  OpenLookUp<TForm5>(this);
  ShowNumber(Edit32, "%1.0f", State().Criteria_CO2PerPerson);
  platform::MoveFocus(Edit32);
}

// Computes from what the edits show, including concentrations typed over the presets. Display
// rounding therefore enters the result: an amount of 19.6 is shown as 20 and read back as 20.
void TForm2::Button2Click() {
  ProjectState& s = State();
  Edit36->clear();
  // Reading stops at the first edit that fails. Inputs before it are already in the state, while
  // Edit36, cleared above, stays empty.
  if (!ReadRequired(Edit31, s.Criteria_CO2Occupancy, kNoOccupancy) ||
      !ReadRequired(Edit32, s.Criteria_CO2PerPerson, kNoPerPerson) ||
      !ReadRequired(Edit33, s.Criteria_CO2Limit,
                    "Определите предельное значение концентрации углекислого газа !") ||
      !ReadRequired(Edit34, s.Criteria_CO2Outdoor,
                    "Определите концентрацию углекислого газа в наружном воздухе !") ||
      !ReadRequired(Edit35, s.Criteria_CO2Effectiveness, kNoEffectiveness)) {
    return;
  }
  ShowCO2Rate(s.Criteria_CO2Limit, s.Criteria_CO2Outdoor);
}

void TForm2::Edit35Exit() { Button2Click(); }

}  // namespace mur5
