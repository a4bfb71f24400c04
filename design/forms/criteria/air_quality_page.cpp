// TForm2, page "Ощутимое качество воздуха" (TabSheet3): the outdoor air rate per floor area
// for the perceived air quality of a category.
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
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

using criteria_page::Computed;
using criteria_page::MakeRow;
using criteria_page::ShowIfPositive;
using platform::EditText;
using platform::IsBlank;
using platform::ReadRequired;
using platform::ShowNumber;

// The captions here carry long units, so the edits start at 480 inside the 600-wide Panel3, while
// the comfort page calls MakeRow without a position.
constexpr int kEditX = 480;

// These texts are shared by several handlers, so the same missing input is reported in the same
// words whether an exit, a look-up button or a computation finds it.
const char* const kNoOccupancy = "Определите заполняемость помещения людьми !";
const char* const kNoEffectiveness = "Определите эффективность вентиляции !";
const char* const kNoPeopleOlf = "Определите ощютимые вредности от людей !";
const char* const kNoBuildingOlf = "Определите ощютимые вредности в здании !";

}  // namespace

// Creates the widgets and keeps them in the form's members. It has to run before TabSheet3Show or
// any handler of the page, since those use the members without testing them.
void TForm2::BuildAirQualityPage() {
  Panel3 = platform::MakePanel(TabSheet3, "Panel3", 8, 8, 600, 520);
  criteria_page::MakeHeading(Panel3, "Label24",
                             "Воздухообмен из условия теплового комфорта (CEN CR 1752)");
  Edit19 = MakeRow(Panel3, "Edit19", "Label40", "Заполняемость   [чел/м2 пола]", 48, kEditX);
  Edit20 = MakeRow(Panel3, "Edit20", "Label41", "Биоэфлюэнты от людей   [olf/м2 пола]", 80, kEditX);
  Edit21 = MakeRow(Panel3, "Edit21", "Label42", "Ощутимые вредности от здания   [olf/м2 пола]", 112,
                   kEditX);
  Edit22 = MakeRow(Panel3, "Edit22", "Label43", "Ощутимые вредности   [olf/м2 пола]", 144, kEditX);
  Edit23 = MakeRow(Panel3, "Edit23", "Label44", "Удельный расход воздуха   [л/с olf]", 176, kEditX);
  Edit24 =
      MakeRow(Panel3, "Edit24", "Label45", "Желаемое качество воздуха   [decipol]", 208, kEditX);
  Edit25 =
      MakeRow(Panel3, "Edit25", "Label46", "Качество наружного воздуха   [decipol]", 240, kEditX);
  Edit26 = MakeRow(Panel3, "Edit26", "Label47", "Эффективность вентиляции   [  ]", 272, kEditX);
  Edit30 = MakeRow(Panel3, "Edit30", "Label48", "Норма воздухообмена для комфорта   [л/с м2 пола]",
                   304, kEditX);
  Button13 = platform::MakeButton(Panel3, "Button13", "Заполняемость", 12, 352, 136);
  Button8 = platform::MakeButton(Panel3, "Button8", "Люди", 156, 352, 136);
  Button10 = platform::MakeButton(Panel3, "Button10", "Здание", 300, 352, 136);
  Button3 = platform::MakeButton(Panel3, "Button3", "Вычислить", 444, 352, 136);

  Panel4 = platform::MakePanel(TabSheet3, "Panel4", 616, 8, 272, 520);
  // The first hint spells "категории А" with a Cyrillic А, the others with Latin B and C.
  static const criteria_page::CategoryRow rows[3] = {
      {"RadioButton7", "Label36", "PD < 15%",
       "Вероятная доля лиц, неудовлетворенных качеством воздуха для категории А"},
      {"RadioButton8", "Label37", "PD < 20%",
       "Вероятная доля лиц, неудовлетворенных качеством воздуха для категории B"},
      {"RadioButton9", "Label38", "PD < 30%",
       "Вероятная доля лиц, неудовлетворенных качеством воздуха для категории C"},
  };
  // MakeCategoryGroup fills both arrays in the order of rows, and that order is the category
  // index: row 0 becomes RadioButton7, whose handler passes 0. Reordering the rows would attach
  // the wrong presets to a caption.
  QRadioButton* buttons[3];
  QLabel* labels[3];
  GroupBox3 = criteria_page::MakeCategoryGroup(Panel4, "GroupBox3", "Категория CEN CR 1752", 12,
                                               248, rows, buttons, labels);
  RadioButton7 = buttons[0];
  RadioButton8 = buttons[1];
  RadioButton9 = buttons[2];
  Label36 = labels[0];
  Label37 = labels[1];
  Label38 = labels[2];

  platform::SetTabOrder({Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Edit30,
                         Button13, Button8, Button10, Button3, RadioButton7, RadioButton8,
                         RadioButton9});

  platform::BindExit(Edit19, [this] { Edit19Exit(); });
  platform::BindExit(Edit21, [this] { Edit21Exit(); });
  // Leaving the effectiveness, the last input, computes the whole page. The flag keeps this from
  // happening while TabSheet3Show is filling the edits or moving the focus away from Edit26.
  platform::BindExit(Edit26, [this] {
    if (!m_showingPage) Button3Click();
  });
  platform::BindClick(Button13, [this] { Button13Click(); });
  platform::BindClick(Button8, [this] { Button8Click(); });
  platform::BindClick(Button10, [this] { Button10Click(); });
  platform::BindClick(Button3, [this] { Button3Click(); });
  platform::BindClick(RadioButton7, [this] { RadioButton7Click(); });
  platform::BindClick(RadioButton8, [this] { RadioButton8Click(); });
  platform::BindClick(RadioButton9, [this] { RadioButton9Click(); });
}

// Fills the page from the project state each time the tab is shown. The loads come before the
// category because checking a radio button can run QualityCategoryClick, which reads the total
// back from Edit22.
void TForm2::TabSheet3Show() {
  ProjectState& s = State();
  // Lives until the function returns, so m_showingPage also covers the MoveFocus at the end.
  const criteria_page::FlagWhile showing(m_showingPage);
  ShowIfPositive(Edit19, s.Criteria_Occupancy, "%1.2f");
  ShowIfPositive(Edit20, s.Criteria_PeopleOlf, "%1.2f");
  ShowIfPositive(Edit21, s.Criteria_BuildingOlf, "%1.2f");
  ShowIfPositive(Edit22, s.Criteria_TotalOlf, "%1.2f");

  // Checking a button that was not checked runs its handler, so a stored A or C computes here.
  criteria::QualityPresets presets;
  const int category = s.Criteria_QualityCategory;
  // The preset look-up doubles as the range check for radio[] below: the stored index is used as a
  // subscript only after it was accepted as a category, and the array has just three entries.
  if (criteria::QualityCategoryPresets(category, presets) == criteria::kRateFound) {
    // With a valid category stored, its presets replace the three state values at each show,
    // including values typed by hand and stored by Button3Click.
    s.Criteria_RatePerOlf = presets.ratePerOlf;
    s.Criteria_DesiredQuality = presets.desiredQuality;
    s.Criteria_OutdoorQuality = presets.outdoorQuality;
    QRadioButton* const radio[3] = {RadioButton7, RadioButton8, RadioButton9};
    radio[category]->setChecked(true);
  } else {
    criteria_page::ClearGroup({RadioButton7, RadioButton8, RadioButton9});
  }

  // Shown without the positive test used for the loads, so a zero appears as 0.0.
  ShowNumber(Edit23, "%1.1f", s.Criteria_RatePerOlf);
  ShowNumber(Edit24, "%1.1f", s.Criteria_DesiredQuality);
  ShowNumber(Edit25, "%1.1f", s.Criteria_OutdoorQuality);
  ShowIfPositive(Edit26, s.Criteria_QualityEffectiveness, "%1.1f");
  // Comes after the category block because QualityCategoryClick clears Edit30. If that handler
  // stopped for a missing input, the stored rate is what fills the edit again.
  ShowIfPositive(Edit30, s.Air_RateQuality, "%1.1f");
  platform::MoveFocus(Edit19);
}

// Stores the occupancy and, once a load per person is known, carries it on to the people's load in
// Edit20. The total in Edit22 is not touched; it follows from Edit21Exit or Button3Click.
void TForm2::Edit19Exit() {
  ProjectState& s = State();
  // Empty is not given yet; a text without a number is refused with the edit's message.
  if (IsBlank(EditText(Edit19)) || platform::RefuseNotNumber(Edit19, kNoOccupancy)) return;
  s.Criteria_Occupancy = platform::ReadFloat(EditText(Edit19));
  // Zero means no load per person has been chosen yet. The occupancy is kept and Edit20 stays as
  // it is, so a people's load typed by hand survives.
  if (s.Criteria_OlfPerPerson > 0) {
    if (criteria::PeopleOlf(s.Criteria_Occupancy, s.Criteria_OlfPerPerson, s.Criteria_PeopleOlf) !=
        criteria::kRateFound) {
      // Called for its message; the result is not needed because the handler returns either way.
      // The occupancy stored above stays in the state.
      Computed(this, criteria::QualityRateFailure(criteria::kRateOutOfRange));
      return;
    }
    ShowNumber(Edit20, "%1.2f", s.Criteria_PeopleOlf);
  }
}

// Adds the two loads when the building's load is left. Edit20 is read here as well because it has
// no exit handler of its own, so a value typed there would otherwise not reach the state.
void TForm2::Edit21Exit() {
  ProjectState& s = State();
  // Cleared first so that each early return below leaves an empty total instead of one that
  // belongs to older loads.
  Edit22->clear();
  if (IsBlank(EditText(Edit20)) || platform::RefuseNotNumber(Edit20, kNoPeopleOlf)) return;
  s.Criteria_PeopleOlf = platform::ReadFloat(EditText(Edit20));
  if (IsBlank(EditText(Edit21)) || platform::RefuseNotNumber(Edit21, kNoBuildingOlf)) return;
  s.Criteria_BuildingOlf = platform::ReadFloat(EditText(Edit21));
  if (!Computed(this, criteria::QualityRateFailure(criteria::TotalOlf(
                          s.Criteria_PeopleOlf, s.Criteria_BuildingOlf, s.Criteria_TotalOlf)))) {
    return;
  }
  ShowNumber(Edit22, "%1.2f", s.Criteria_TotalOlf);
}

// Applies a category: stores and shows its presets, then computes the rate if the total and the
// effectiveness are there. If one is missing, the category and presets remain chosen, Edit30 is
// empty and the stored rate keeps its former value.
void TForm2::QualityCategoryClick(int category) {
  ProjectState& s = State();
  criteria::QualityPresets presets;
  // Leaves before anything is stored, so an index without presets changes neither the state nor
  // the edits.
  if (criteria::QualityCategoryPresets(category, presets) != criteria::kRateFound) return;
  s.Criteria_RatePerOlf = presets.ratePerOlf;
  s.Criteria_DesiredQuality = presets.desiredQuality;
  s.Criteria_OutdoorQuality = presets.outdoorQuality;
  ShowNumber(Edit23, "%1.1f", s.Criteria_RatePerOlf);
  ShowNumber(Edit24, "%1.1f", s.Criteria_DesiredQuality);
  ShowNumber(Edit25, "%1.1f", s.Criteria_OutdoorQuality);
  s.Criteria_QualityCategory = category;
  Edit30->clear();
  // The total is read as it stands, not summed again from the two loads.
  if (!ReadRequired(Edit22, s.Criteria_TotalOlf, "Определите общие ощютимые вредности !") ||
      !ReadRequired(Edit26, s.Criteria_QualityEffectiveness, kNoEffectiveness)) {
    return;
  }
  // The rate uses the category's presets, whatever the edits held before.
  ShowQualityRate(presets.desiredQuality, presets.outdoorQuality);
}

// Last step of both the category click and Button3Click. The total and the effectiveness are taken
// from the state, so a caller must have read them from the edits first; the two qualities are
// parameters because the callers take them from different places.
void TForm2::ShowQualityRate(float desiredQuality, float outdoorQuality) {
  ProjectState& s = State();
  // Worked on as a local copy, so a failed computation leaves the stored rate unchanged.
  float rate = s.Air_RateQuality;
  if (!Computed(this, criteria::QualityRateFailure(criteria::Air_RateQuality(
                          s.Criteria_TotalOlf, desiredQuality, outdoorQuality,
                          s.Criteria_QualityEffectiveness, rate)))) {
    return;
  }
  s.Air_RateQuality = rate;
  ShowNumber(Edit30, "%1.1f", s.Air_RateQuality);
}

// The numbers are the category indexes, in the same order as rows in BuildAirQualityPage and
// radio[] in TabSheet3Show; the three places must change together.
void TForm2::RadioButton7Click() { QualityCategoryClick(0); }
void TForm2::RadioButton8Click() { QualityCategoryClick(1); }
void TForm2::RadioButton9Click() { QualityCategoryClick(2); }

// The dialog hands its result over through the project state, so the edit is refreshed from there
// after OpenLookUp returns. Edit20 is not updated yet: the focus goes to Edit19, and leaving it
// runs Edit19Exit.
void TForm2::Button13Click() {
  OpenLookUp<TForm10>(this);
  ShowNumber(Edit19, "%1.2f", State().Criteria_Occupancy);
  platform::MoveFocus(Edit19);
}

void TForm2::Button8Click() {
  OpenLookUp<TForm5>(this);
  ProjectState& s = State();
  // The occupancy is taken from the edit, so a number typed there counts. Without one the handler
  // stops here and Edit20 keeps its text.
  if (!ReadRequired(Edit19, s.Criteria_Occupancy, kNoOccupancy)) return;
  // Computed also while the load per person is still 0: "Люди" asks for it.
  if (!Computed(this, criteria::QualityRateFailure(criteria::PeopleOlf(
                          s.Criteria_Occupancy, s.Criteria_OlfPerPerson, s.Criteria_PeopleOlf)))) {
    return;
  }
  ShowNumber(Edit20, "%1.2f", s.Criteria_PeopleOlf);
  platform::MoveFocus(Edit20);
}

// Ends with the focus in Edit21 so that leaving it runs Edit21Exit and forms the new total.
void TForm2::Button10Click() {
  OpenLookUp<TForm6>(this);
  ShowNumber(Edit21, "%1.2f", State().Criteria_BuildingOlf);
  platform::MoveFocus(Edit21);
}

// Computes in two stages, first the total load, then the rate. A failure in the second stage still
// leaves the new total stored and shown.
void TForm2::Button3Click() {
  ProjectState& s = State();
  Edit22->clear();
  // The people's load is read from its edit; the occupancy is not read here.
  if (!ReadRequired(Edit20, s.Criteria_PeopleOlf, kNoPeopleOlf) ||
      !ReadRequired(Edit21, s.Criteria_BuildingOlf, kNoBuildingOlf)) {
    return;
  }
  if (!Computed(this, criteria::QualityRateFailure(criteria::TotalOlf(
                          s.Criteria_PeopleOlf, s.Criteria_BuildingOlf, s.Criteria_TotalOlf)))) {
    return;
  }
  ShowNumber(Edit22, "%1.2f", s.Criteria_TotalOlf);
  Edit30->clear();
  // The chain stops at the first edit that fails, so one message appears at a time, in the order
  // of the rows; inputs before it are already stored.
  if (!ReadRequired(Edit23, s.Criteria_RatePerOlf, "Определите норму воздухообмена !") ||
      !ReadRequired(Edit24, s.Criteria_DesiredQuality,
                    "Определите требуемое качество внутреннего воздуха !") ||
      !ReadRequired(Edit25, s.Criteria_OutdoorQuality,
                    "Определить  качество приточного  воздуха !") ||
      !ReadRequired(Edit26, s.Criteria_QualityEffectiveness, kNoEffectiveness)) {
    return;
  }
  // Uses the qualities just read, so values typed over the presets count here, unlike in
  // QualityCategoryClick.
  ShowQualityRate(s.Criteria_DesiredQuality, s.Criteria_OutdoorQuality);
}

}  // namespace mur5
