// TForm2, page "Воздухообмен по теплу" (TabSheet5): the supply air rate per floor area that
// removes the room's heat gains.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "design/criteria/air_rates.h"
#include "design/forms/criteria/criteria_form.h"
#include "design/forms/criteria/criteria_page_kit.h"
#include "design/project/project_state.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

using criteria_page::MakeRow;
using criteria_page::ShowIfPositive;

// With the edit width of 104 set in MakeRow, the fields end at 584, inside the panel's width of
// 600.
constexpr int kEditX = 480;

}  // namespace

void TForm2::BuildHeatRemovalPage() {
  Panel7 = platform::MakePanel(TabSheet5, "Panel7", 8, 8, 600, 520);
  criteria_page::MakeHeading(Panel7, "Label26", "Воздухообмен по теплоизбыткам (CEN CR 1752)");
  Edit8 = MakeRow(Panel7, "Edit8", "Label60", "Теплоизбытки   [Вт/м2 пола]", 48, kEditX);
  Edit27 = MakeRow(Panel7, "Edit27", "Label61", "Температура притока   [°C]", 80, kEditX);
  Edit28 =
      MakeRow(Panel7, "Edit28", "Label62", "Оптимальная температура помещения   [°C]", 112, kEditX);
  Edit29 = MakeRow(Panel7, "Edit29", "Label63",
                   "Воздухообмен по избыточной теплоте   [л/c м2 пола]", 144, kEditX);
  Button1 = platform::MakeButton(Panel7, "Button1", "Вычислить", 12, 192, 136);
  Panel8 = platform::MakePanel(TabSheet5, "Panel8", 616, 8, 272, 520);

  platform::SetTabOrder({Edit8, Edit27, Edit28, Edit29, Button1});
  // Leaving the last input computes the rate without a press of the button.
  platform::BindExit(Edit28, [this] { Edit28Exit(); });
  platform::BindClick(Button1, [this] { Button1Click(); });
}

// Edit28 is filled from Room_Temperature, but Button1Click stores what it reads there in
// Criteria_HeatRoomTemperature. A temperature typed here is therefore not written back to
// Room_Temperature.
void TForm2::TabSheet5Show() {
  const ProjectState& s = State();
  ShowIfPositive(Edit8, s.Criteria_HeatGains, "%1.0f");
  ShowIfPositive(Edit27, s.Criteria_HeatSupplyTemperature, "%1.1f");
  // The optimal room temperature of the comfort page, not the one typed here last time.
  ShowIfPositive(Edit28, s.Room_Temperature, "%1.1f");
  ShowIfPositive(Edit29, s.Air_RateHeat, "%1.1f");
  platform::MoveFocus(Edit8);
}

void TForm2::Button1Click() {
  ProjectState& s = State();
  // Cleared first, so that a failed input or calculation leaves the result empty instead of
  // showing a rate that no longer fits the inputs.
  Edit29->clear();
  // The || chain stops at the first input that fails, so the user gets one message at a time and
  // the later inputs keep their former values in the state.
  if (!platform::ReadRequired(Edit8, s.Criteria_HeatGains,
                              "Определите теплоизбытки в помещении !") ||
      !platform::ReadRequired(
          Edit27, s.Criteria_HeatSupplyTemperature,
          "Определите температуру приточного воздуха для удаление теплоизбытков !") ||
      !platform::ReadRequired(Edit28, s.Criteria_HeatRoomTemperature,
                              "Определите оптимальную температуру помещения !")) {
    return;
  }
  // The rate is worked out in a local and stored only after Computed returns true, so a failure
  // leaves the last good Air_RateHeat in the state. Note the argument order: room temperature
  // before supply temperature, the reverse of the page.
  float rate = s.Air_RateHeat;
  if (!criteria_page::Computed(this, criteria::HeatRateFailure(criteria::Air_RateHeat(
                                         s.Criteria_HeatGains, s.Criteria_HeatRoomTemperature,
                                         s.Criteria_HeatSupplyTemperature, rate)))) {
    return;
  }
  s.Air_RateHeat = rate;
  platform::ShowNumber(Edit29, "%1.1f", s.Air_RateHeat);
}

// The full calculation runs, so leaving this edit can also bring up the message for Edit8 or
// Edit27.
void TForm2::Edit28Exit() { Button1Click(); }

}  // namespace mur5
