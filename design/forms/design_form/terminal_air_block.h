#pragma once
// The block at the top of every terminal tab of the design form: the room's comfort criteria,
// its three linked air quantities (rate per floor area, flow, air change) and the allowed
// sound level, with the acoustics button and the m³/h button. Each tab makes one with its own
// control names and binds it; the values live in ProjectState, so every tab shows the same.
//
// Every tab shows the block the same way and its handlers behave the same, but for what the
// tab says in TerminalAirRules: the rate's format when shown, whether leaving the air-change
// edit refreshes the flow per terminal, whether showing the tab starts a new derivation, and
// what follows a new supply temperature.

#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace mur5::room {
struct LinkedAir;
}  // namespace mur5::room

namespace mur5 {

// The object names of the block's controls on one tab, in the tab order.
struct TerminalAirNames {
  const char* roomTemperature;    // °C
  const char* supplyTemperature;  // °C (stored in K)
  const char* velocity;           // m/s
  const char* rate;               // l/s per m² of floor
  const char* flow;               // l/s
  const char* changeRate;         // 1/h
  const char* soundLevel;         // dB(A)
  const char* acoustics;          // "Акустические требования"
  const char* flowButton;         // "Расход воздуха в м3/час"
};

struct TerminalAirRules {
  const char* rateShownFormat = "%1.1f";     // the rate as showing the tab fills it
  bool changeRateRefreshesTerminal = false;  // the air-change edit refreshes the flow per terminal
  bool showStartsDerivation = true;          // showing the tab sets Air_FlowDerived to 0
  std::function<void()> refreshTerminal;     // the tab's flow per terminal
  std::function<void()> afterSupply;         // after a supply temperature was stored
};

class TerminalAirBlock {
 public:
  // Makes the seven rows (labels and edits, 28 pixels apart from y = 8) and the two buttons
  // below them on `panel`, and binds their handlers.
  TerminalAirBlock(QWidget* panel, const TerminalAirNames& names, TerminalAirRules rules);

  // The criteria fill of the tab's show: the stored comfort inputs and sound level (each when
  // above 0), and the air quantities, derived again from the criteria rates whenever the
  // criteria give one (the largest), else the stored ones above 0. An edit whose value is not
  // shown keeps its text.
  void Show();

  // --- the handlers; each is the legacy handler of its control and event on every tab: on the
  // grille tab `Edit7Exit`, `Edit91Exit`, `Edit8Exit` … `Edit11Exit`, `Edit25Exit`,
  // `Button24Click`, `Button24Exit` and `Button30Click`; on the diffuser tab `Edit12Exit` …
  // `Edit26Exit`, `Button23Click`, `Button23Exit` and `Button32Click`; on the variable diffuser
  // tab `Edit89Exit`, `Button25Exit`, `Button33Click`, and so on by the names of TerminalAirNames.
  // The room temperature: `Edit7Exit` (grille), `Edit12Exit` (diffuser), `Edit30Exit`
  // (variable diffuser), `Edit47Exit` (slot), `Edit69Exit` (round slot), `Edit99Exit` (nozzle).
  void RoomTemperatureExit();  // marks the project modified
  void SupplyTemperatureExit();
  void VelocityExit();
  void RateExit();  // always derives the flow and the air change
  // Derive the rate and the air change (the flow and the rate) unless already derived; once
  // the rate has derived them, a changed value is refused while the rate edit holds a rate
  // (KeepDerived). The flow (air change) that derived the rest derives again when changed.
  void FlowExit();
  void ChangeRateExit();
  void SoundLevelExit();  // an empty edit is reported by AcousticsExit
  void AcousticsClick();  // the criteria form on its acoustics page
  void AcousticsExit();
  void FlowButtonClick();  // the air-flow dialog, only while the rate edit is empty

  QLineEdit* roomTemperature = nullptr;
  QLineEdit* supplyTemperature = nullptr;
  QLineEdit* velocity = nullptr;
  QLineEdit* rate = nullptr;
  QLineEdit* flow = nullptr;
  QLineEdit* changeRate = nullptr;
  QLineEdit* soundLevel = nullptr;
  QPushButton* acoustics = nullptr;
  QPushButton* flowButton = nullptr;

 private:
  void BindHandlers();
  // Stores a derivation (status of design/room/air_quantities.h), shows the two quantities
  // other than the `given` edit (emptied when the room is not given), refreshes the flow per
  // terminal when `refresh` says so and marks the quantities derived.
  // Refuses a value typed into `edit` (the flow or the air change) while the rate edit holds
  // a rate: `message`, the `derived` value shown again, the focus kept.
  void KeepDerived(QLineEdit* edit, float derived, const char* message);
  void StoreDerivation(const room::LinkedAir& air, int status, const QLineEdit* given,
                       bool refresh);

  TerminalAirRules m_rules;
};

}  // namespace mur5
