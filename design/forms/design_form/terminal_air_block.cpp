#include "design/forms/design_form/terminal_air_block.h"

#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <optional>
#include <utility>

#include "design/forms/design_form/room_temperature_edit.h"
#include "design/forms/design_form/tab_edits.h"
#include "design/forms/form_openers.h"
#include "design/project/plausible_ranges.h"
#include "design/project/project_state.h"
#include "design/room/air_quantities.h"
#include "design/room/room_quantities.h"
#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/qt/forms.h"

namespace mur5 {
namespace {

// A derived air quantity: shown when the room allowed deriving it, else the edit is emptied
// (the quantity is stored as 0, not given).
void ShowDerived(QLineEdit* edit, const char* format, float value, int status) {
  if (status == room::kAirDerived) {
    platform::ShowNumber(edit, format, value);
  } else {
    edit->clear();
  }
}

// The messages of the edits that may be left empty, for a text that holds no number (the sound
// level's also for an empty edit, when the acoustics button is left).
constexpr const char* kRateMessage = "Определите норму воздухообмена !";
constexpr const char* kFlowMessage = "Определите воздухообмен !";
constexpr const char* kSoundLevelMessage =
    "Определите допустимый уровень звукового давления в обслуживаемой зоне !";

// The messages of a flow or an air change typed while the rate edit holds a rate.
constexpr const char* kFlowWhileDerived =
    "Очистите ячейку 'Норма воздухообмена' и задайте воздухообмен заново.";
constexpr const char* kChangeRateWhileDerived =
    "Очистите ячейку 'Норма воздухообмена' и задайте кратность воздухообмена заново.";

// Air_DerivedFrom: the edit whose value the other two quantities follow.
constexpr int kDerivedFromRate = 0;
constexpr int kDerivedFromFlow = 1;
constexpr int kDerivedFromChangeRate = 2;

void StoreLinkedAir(ProjectState& s, const room::LinkedAir& air) {
  s.Air_RatePerArea = air.ratePerArea;
  s.Air_Flow = air.flow;
  s.Air_ChangeRate = air.changeRate;
}

}  // namespace

TerminalAirBlock::TerminalAirBlock(QWidget* panel, const TerminalAirNames& names,
                                   TerminalAirRules rules)
    : m_rules(std::move(rules)) {
  struct Row {
    QLineEdit** edit;
    const char* name;
    const char* label;
  };
  const Row rows[] = {
      {&roomTemperature, names.roomTemperature, "Оптимальная температура помещения   [°C]"},
      {&supplyTemperature, names.supplyTemperature, "Температура притока   [°C]"},
      {&velocity, names.velocity, "Допустимая подвижность воздуха   [м/с]"},
      {&rate, names.rate, "Норма воздухообмена   [л/с м2 пола]"},
      {&flow, names.flow, "Воздухообмен   [л/с]"},
      {&changeRate, names.changeRate, "Кратность воздухообмена   [1/час]"},
      {&soundLevel, names.soundLevel, "Допустимый уровень звука   [дБ(A)]"},
  };
  const platform::RowLayout layout{.labelX = 8, .editX = 360, .editWidth = 90};
  int y = 8;
  for (const Row& row : rows) {
    *row.edit = platform::MakeEditRow(panel, layout, "", row.label, row.name, y).edit;
    y += 28;
  }
  acoustics = platform::MakeButton(panel, names.acoustics, "Акустические требования", 8, 208, 216);
  flowButton =
      platform::MakeButton(panel, names.flowButton, "Расход воздуха в м3/час", 236, 208, 216);
  BindHandlers();
}

void TerminalAirBlock::BindHandlers() {
  platform::BindExit(roomTemperature, [this] { RoomTemperatureExit(); });
  platform::BindExit(supplyTemperature, [this] { SupplyTemperatureExit(); });
  platform::BindExit(velocity, [this] { VelocityExit(); });
  platform::BindExit(rate, [this] { RateExit(); });
  platform::BindExit(flow, [this] { FlowExit(); });
  platform::BindExit(changeRate, [this] { ChangeRateExit(); });
  platform::BindExit(soundLevel, [this] { SoundLevelExit(); });
  platform::BindClick(acoustics, [this] { AcousticsClick(); });
  platform::BindExit(acoustics, [this] { AcousticsExit(); });
  platform::BindClick(flowButton, [this] { FlowButtonClick(); });
}

void TerminalAirBlock::Show() {
  ProjectState& s = State();
  m_derivedText.clear();
  m_flowFromDialog = false;
  ShowPositive(roomTemperature, "%1.1f", s.Room_Temperature);
  if (s.Supply_TemperatureK > 0) {
    platform::ShowNumber(supplyTemperature, "%1.1f",
                         room::SupplyTemperatureCelsius(s.Supply_TemperatureK));
  }
  ShowPositive(velocity, "%1.2f", s.Room_AllowedVelocity);

  if (const std::optional<float> criteriaRate =
          room::CriteriaAirRate(s.Air_RateQuality, s.Air_RateCO2, s.Air_RateHeat)) {
    room::LinkedAir air;
    const int status =
        room::AirFromRate(*criteriaRate, s.Room_Length, s.Room_Width, s.Room_Height, air);
    StoreLinkedAir(s, air);
    platform::ShowNumber(rate, m_rules.rateShownFormat, s.Air_RatePerArea);
    ShowDerived(flow, "%1.1f", s.Air_Flow, status);
    ShowDerived(changeRate, "%1.1f", s.Air_ChangeRate, status);
  } else {
    ShowPositive(rate, m_rules.rateShownFormat, s.Air_RatePerArea);
    ShowPositive(flow, "%1.1f", s.Air_Flow);
    ShowPositive(changeRate, "%1.1f", s.Air_ChangeRate);
  }
  ShowPositive(soundLevel, "%1.0f", s.Room_AllowedSoundLevel);
  if (m_rules.showStartsDerivation) s.Air_FlowDerived = 0;
}

void TerminalAirBlock::RoomTemperatureExit() { mur5::RoomTemperatureExit(roomTemperature); }

// The supply temperature is entered in °C and stored in K (°C + 273).
void TerminalAirBlock::SupplyTemperatureExit() {
  const std::optional<double> celsius =
      platform::ReadRequired(supplyTemperature, "Определите температуру приточного воздуха !");
  if (!celsius) return;
  State().Supply_TemperatureK = room::SupplyTemperatureKelvin(*celsius);
  if (m_rules.afterSupply) m_rules.afterSupply();
}

void TerminalAirBlock::VelocityExit() {
  platform::ReadRequired(velocity, State().Room_AllowedVelocity,
                         "Определите допустимую скорость воздуха в обслуживаемой зоне !",
                         AllowedVelocityRangeMessage, platform::RefusedValue::Stored);
}

// The three linked air quantities. The rate edit always derives the other two; the flow and
// the air-change edits derive while nothing has been derived since the tab was shown or the
// rate edit was left empty (Air_FlowDerived 0), so that tabbing on from a derivation does not
// derive again, and again when the user changes the flow or air change that derived the rest.
// An edit left untouched is not the user's: the flow or air-change edit that still shows what
// the program put there (a derived or a stored value), and the rate edit that shows a rate
// derived from the other two, derive from their exact value (for the flow per terminal) but
// leave Air_FlowDerived and the source as they were, and the flow or air change derives nothing
// at all while a derivation stands. So the edit the user gave stays the source whatever edits
// the focus passes through. The flow of the m³/h dialog counts as typed.
void TerminalAirBlock::RateExit() {
  ProjectState& s = State();
  if (platform::RefuseNotNumber(rate, kRateMessage)) return;
  const std::optional<float> given = ReadGivenFloat(rate);
  if (!given) {
    s.Air_FlowDerived = 0;
    return;
  }
  room::LinkedAir air;
  const int status = room::AirFromRate(*given, s.Room_Length, s.Room_Width, s.Room_Height, air);
  // A rate derived from the user's flow or air change derives again from its exact value, and
  // the user's edit stays the source.
  StoreDerivation(air, status, rate, true, !StillDerived(rate));
}

void TerminalAirBlock::FlowExit() {
  ProjectState& s = State();
  if (platform::RefuseNotNumber(flow, kFlowMessage)) return;
  // The dialog's flow is the user's, though the program shows it.
  const bool fromDialog = std::exchange(m_flowFromDialog, false);
  const bool untouched = !fromDialog && platform::ShowsProgramNumber(flow);
  if (untouched && s.Air_FlowDerived == 1) return;
  const std::optional<float> given = ReadGivenFloat(flow);
  if (s.Air_FlowDerived == 1) {
    if (s.Air_DerivedFrom != kDerivedFromFlow) {
      KeepDerived(flow, s.Air_Flow, kFlowWhileDerived);
      return;
    }
    // The user's own flow: tabbing on through it derives nothing again, a new one does.
    if (given && *given == s.Air_Flow) return;
  }
  if (!given) {
    s.Air_FlowDerived = 0;
    return;
  }
  room::LinkedAir air;
  const int status = room::AirFromFlow(*given, s.Room_Length, s.Room_Width, s.Room_Height, air);
  StoreDerivation(air, status, flow, true, !untouched);
}

void TerminalAirBlock::ChangeRateExit() {
  ProjectState& s = State();
  const bool untouched = platform::ShowsProgramNumber(changeRate);
  if (untouched && s.Air_FlowDerived == 1) return;
  if (s.Air_FlowDerived == 1) {
    if (s.Air_DerivedFrom != kDerivedFromChangeRate) {
      KeepDerived(changeRate, s.Air_ChangeRate, kChangeRateWhileDerived);
      return;
    }
    const std::optional<float> typed = ReadGivenFloat(changeRate);
    if (typed && *typed == s.Air_ChangeRate) return;
  }
  const std::optional<double> change =
      platform::ReadRequired(changeRate, "Определите кратность воздухообмена !");
  if (!change) return;
  room::LinkedAir air;
  const int status = room::AirFromChangeRate(platform::ToStoredFloat(*change), s.Room_Length,
                                             s.Room_Width, s.Room_Height, air);
  StoreDerivation(air, status, changeRate, m_rules.changeRateRefreshesTerminal, !untouched);
}

// An edit that shows what a derivation from another edit put there, untouched by the user: the
// user's own value is the one it was derived from, and leaving the rate edit claims nothing.
void TerminalAirBlock::MarkDerived(const QLineEdit* edit) {
  if (edit->text().isEmpty()) {
    m_derivedText.erase(edit);
  } else {
    m_derivedText[edit] = edit->text();
  }
}

bool TerminalAirBlock::StillDerived(const QLineEdit* edit) const {
  const auto it = m_derivedText.find(edit);
  return it != m_derivedText.end() && !edit->isModified() && edit->text() == it->second;
}

// While the rate edit holds a rate, the flow and the air change follow from it and are not
// read: a value typed into either would stay on screen unused. It is refused, with the derived
// value shown again, and the focus stays, so that no command runs on what the user typed.
void TerminalAirBlock::KeepDerived(QLineEdit* edit, float derived, const char* message) {
  if (platform::IsBlank(platform::EditText(rate))) return;
  const ProjectState& s = State();
  // Without a room nothing was derived, and the edit shows nothing.
  const int status = room::RoomGiven(s.Room_Length, s.Room_Width, s.Room_Height)
                         ? room::kAirDerived
                         : room::kRoomNotGiven;
  const std::optional<float> typed = ReadGivenFloat(edit);
  if (typed ? status == room::kAirDerived && *typed == derived : status != room::kAirDerived)
    return;
  platform::ShowInputMessage(message);
  ShowDerived(edit, "%1.1f", derived, status);
  MarkDerived(edit);
  platform::MoveFocus(edit);
}

void TerminalAirBlock::StoreDerivation(const room::LinkedAir& air, int status,
                                       const QLineEdit* given, bool refresh, bool claim) {
  ProjectState& s = State();
  StoreLinkedAir(s, air);
  for (QLineEdit* edit : {rate, flow, changeRate}) {
    if (edit == given) {
      if (claim) m_derivedText.erase(edit);
      continue;
    }
    ShowDerived(edit, "%1.1f",
                edit == rate   ? s.Air_RatePerArea
                : edit == flow ? s.Air_Flow
                               : s.Air_ChangeRate,
                status);
    MarkDerived(edit);
  }
  if (refresh && m_rules.refreshTerminal) m_rules.refreshTerminal();
  if (!claim) return;
  s.Air_FlowDerived = 1;
  s.Air_DerivedFrom = given == flow         ? kDerivedFromFlow
                      : given == changeRate ? kDerivedFromChangeRate
                                            : kDerivedFromRate;
}

// An empty sound level is not refused here but when the focus leaves the acoustics button,
// which follows in the tab order (AcousticsExit).
void TerminalAirBlock::SoundLevelExit() {
  if (platform::RefuseNotNumber(soundLevel, kSoundLevelMessage)) return;
  if (const std::optional<float> level = ReadGivenFloat(soundLevel)) {
    State().Room_AllowedSoundLevel = *level;
  }
}

// The criteria form opens on "Акустические требования"; afterwards only the sound level it
// may have set is shown again.
void TerminalAirBlock::AcousticsClick() {
  State().Criteria_StartPage = 5;
  OpenCriteriaForm(acoustics->window());
  ShowPositive(soundLevel, "%1.0f", State().Room_AllowedSoundLevel);
}

void TerminalAirBlock::AcousticsExit() {
  if (!platform::IsBlank(platform::EditText(soundLevel))) return;
  platform::ShowInputMessage(kSoundLevelMessage);
  platform::MoveFocus(soundLevel);
}

// The air-flow dialog gives the flow in m³/h; it opens only while the rate edit is empty, and
// leaving the flow edit afterwards derives the rate and the air change from the flow shown. The
// derivation starts afresh here: a rate edit emptied without being left has not done so.
void TerminalAirBlock::FlowButtonClick() {
  if (!platform::IsBlank(platform::EditText(rate))) {
    platform::ShowMessage(
        "Очистите ячейку 'Требуемый воздухообмен' и нажмите 'Расход воздуха в м3/час'.",
        "Расход воздуха в м3/час", platform::MsgIcon::Information);
    return;
  }
  OpenAirFlowDialog(flowButton->window());
  State().Air_FlowDerived = 0;
  m_flowFromDialog = true;
  ShowPositive(flow, "%1.1f", State().Air_Flow);
  platform::MoveFocus(flow);
}

}  // namespace mur5
