#pragma once
// The variable diffuser tab "Переменные диффузоры" (TabSheet6) of the design form TForm7, for
// the DE-11, ZA-11VA and VA-8. The left panel holds the terminal tabs' shared block, the kind
// and size, the picture, the mounting height and the blade-angle options of the kind (initial
// angle and washers of the ZA-11VA thermostat, the DE-11's fixed angle, the attached jet, the
// angle as a function of the temperature difference) and the commands; the page control on the
// right holds the placement page with its automatic placement. The tab restores its controls
// from ProjectState when it is shown and stores each input when the user leaves or changes it.
// The picture box shows the kind's picture, the thermostat curves while the focus is on the
// ZA-11VA options, and the placement legend while it is in the placement page.

#include <QWidget>
#include <memory>

#include "design/forms/design_form/placement_axis_edits.h"
#include "design/forms/design_form/terminal_air_block.h"
#include "design/project/var_diffuser_tab_state.h"
#include "design/variable/za11va_options.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QSlider;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

// Size of the picture box Image3 in pixels.
inline constexpr int kVarDiffuserImageWidth = 262;
inline constexpr int kVarDiffuserImageHeight = 214;

class VarDiffuserTab : public QWidget {
 public:
  explicit VarDiffuserTab(QWidget* form);

  void TabSheet6Show();

  // --- the shared block (terminal_air_block.h): Edit30 … Edit35, Edit89, Button25 and Button33 are
  // named in the constructor's TerminalAirNames, and the block binds their handlers. A new supply
  // temperature shows the ZA-11VA and VA-8 options again; the air change does not refresh the flow
  // per diffuser. ---

  // --- kind, size, height and the blade-angle options ---
  void ComboBox2Change();
  void ComboBox5Change();
  void Edit46Exit();        // mounting height, m: at most the room height
  void CheckBox1Click();    // ZA-11VA: initial angle fixed
  void Edit27Exit();        // ZA-11VA: initial angle, 30 … 50°
  void CheckBox2Click();    // ZA-11VA: washer count fixed
  void ComboBox17Change();  // ZA-11VA: washer count
  void CheckBox3Click();    // DE-11: blade angle fixed
  void TrackBar7Change();   // blade angle, unless the jet is attached or the angle locked
  void CheckBox4Click();    // "Эффект настилания"
  void CheckBox5Click();    // "A=f(dtz)": the allowed velocity becomes 0.2 m/s
  // The thermostat curves while the focus is on the ZA-11VA options, the kind's picture again
  // once it leaves them: the legacy `CheckBox1Enter`, `Edit27Enter`, `CheckBox2Enter` and
  // `ComboBox17Enter`.
  void DrawThermostatCurves();
  void CheckBox1Exit();
  void CheckBox2Exit();
  void ComboBox17Exit();

  // "Вычислить": the checks, then the results window of the kind.
  void Button8Click();
  // "Закрыть": closes the design form.
  void Button10Click();

  // --- the placement page ---
  void Edit36Exit();  // X1
  void Edit37Exit();  // X2
  void Edit38Exit();  // X3
  void Edit39Exit();  // X4
  void Edit40Exit();  // nl: the spacing dl follows
  void Edit41Exit();  // nb: the spacing db follows
  void Edit42Exit();  // dl: the count nl that comes closest, and its spacing
  void Edit43Exit();  // db: the count nb that comes closest, and its spacing
  // "Вид размещения": the placement plan, once the length axis adds up.
  void Button9Click();
  // "Разместить": the automatic placement, then the placement plan.
  void Button11Click();
  void PageControl5Enter();
  void PageControl5Exit();

  // Loads the picture of the current VarDiffuser_Type into Image3, centred; a kind outside the
  // table leaves Image3 as it is.
  void ShowKindPicture();

  QFrame* Panel3 = nullptr;
  QLineEdit* Edit30 = nullptr;      // optimal room temperature, °C
  QLineEdit* Edit89 = nullptr;      // supply air temperature, °C
  QLineEdit* Edit31 = nullptr;      // allowed air velocity, m/s
  QLineEdit* Edit32 = nullptr;      // air rate, l/s per m² of floor
  QLineEdit* Edit33 = nullptr;      // air flow, l/s
  QLineEdit* Edit34 = nullptr;      // air change rate, 1/h
  QLineEdit* Edit35 = nullptr;      // allowed sound level, dB(A)
  QPushButton* Button25 = nullptr;  // "Акустические требования"
  QPushButton* Button33 = nullptr;  // "Расход воздуха в м3/час"
  QComboBox* ComboBox2 = nullptr;   // kind
  QComboBox* ComboBox5 = nullptr;   // size
  platform::ImageBox* Image3 = nullptr;
  QLineEdit* Edit46 = nullptr;      // mounting height, m
  QCheckBox* CheckBox1 = nullptr;   // "Начальный угол   [°]"
  QLineEdit* Edit27 = nullptr;      // initial angle, °
  QCheckBox* CheckBox2 = nullptr;   // "Кол. металлических шайб"
  QComboBox* ComboBox17 = nullptr;  // washer count "0" … "4"
  QCheckBox* CheckBox3 = nullptr;   // "Угол   [°]"
  QSlider* TrackBar7 = nullptr;     // blade angle 30 … 90°
  QLineEdit* Edit45 = nullptr;      // blade angle, ° (shown only)
  QCheckBox* CheckBox4 = nullptr;   // "Эффект настилания"
  QCheckBox* CheckBox5 = nullptr;   // "A=f(dtz)"
  QPushButton* Button8 = nullptr;   // "Вычислить"
  QPushButton* Button10 = nullptr;  // "Закрыть"
  platform::PageControl* PageControl5 = nullptr;

  QWidget* TabSheet12 = nullptr;    // "Разместить"
  QLineEdit* Edit36 = nullptr;      // X1, m
  QLineEdit* Edit37 = nullptr;      // X2, m
  QLineEdit* Edit38 = nullptr;      // X3, m
  QLineEdit* Edit39 = nullptr;      // X4, m
  QLineEdit* Edit40 = nullptr;      // nl
  QLineEdit* Edit41 = nullptr;      // nb
  QLineEdit* Edit42 = nullptr;      // dl, m
  QLineEdit* Edit43 = nullptr;      // db, m
  QLineEdit* Edit44 = nullptr;      // flow per diffuser, l/s (shown only)
  QPushButton* Button11 = nullptr;  // "Разместить"
  QPushButton* Button9 = nullptr;   // "Вид размещения"

 private:
  PlacementAxisEdits LengthEdits() const;
  PlacementAxisEdits WidthEdits() const;
  void CountExit(const PlacementAxisEdits& axis);
  void SpacingExit(const PlacementAxisEdits& axis);

  void BuildChoice();
  void BuildOptions();
  void BuildPlacementPage();
  void BindHandlers();

  // The size list of the kind (its first size shown).
  void FillSizes(int type);
  // The option controls of the kind in the current mode; `change` for the kind change, which
  // also positions the track bar and fills the edits that the show leaves.
  void ShowKindOptions(bool change);
  // The ZA-11VA's option controls and angles, as the tab sets them on `occasion`.
  void ShowZa11vaOptions(variable::Za11vaOccasion occasion);
  // The supply temperature's steps of the ZA-11VA and VA-8 options.
  void AfterSupplyTemperature();
  // The VA-8's blade angle locked at 30° in cooling, free in heating (its edit empty).
  void HoldVa8BladeAngle(bool heating);
  void ShowPlacement();
  void UpdateFlowPerDiffuser();
  // The track bar at the blade angle truncated to a whole degree; its change runs.
  void PositionTrackBar(float angle);
  void ShowBladeAngle();
  // VarDiffuser_BladeAngle from the thermostat; a missing table is reported in the error box.
  // False then.
  bool ThermostatAngle();
  // CheckBox4 enabled when the tab is in cooling and the diffuser sits at the ceiling.
  bool AttachedJetPossible() const;

  std::unique_ptr<TerminalAirBlock> m_air;
};

}  // namespace mur5
