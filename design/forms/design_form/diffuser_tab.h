#pragma once
// The ceiling diffuser tab "Диффузоры" (TabSheet3) of the design form TForm7. The left panel
// holds the terminal tabs' shared block (comfort inputs, linked air quantities, sound level),
// the diffuser type and size, the picture and the commands; the page control on the right
// holds the placement page (distances from the walls, counts and spacings along the room
// length and width, the flow per diffuser) and the regulation page (connection box, register,
// regulator). The tab restores its controls from ProjectState when it is shown and stores each
// input when the user leaves or changes it.

#include <QWidget>
#include <memory>

#include "design/forms/design_form/placement_axis_edits.h"
#include "design/forms/design_form/terminal_air_block.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5::terminal {
struct DiffuserPlacementEdits;
}  // namespace mur5::terminal

namespace mur5 {

// Size of the picture box Image2 in pixels; the placement legend covers it.
inline constexpr int kDiffuserImageWidth = 262;
inline constexpr int kDiffuserImageHeight = 214;

class DiffuserTab : public QWidget {
 public:
  explicit DiffuserTab(QWidget* form);

  void TabSheet3Show();

  // --- the shared block (terminal_air_block.h): Edit12 … Edit16, Edit26, Edit90, Button23 and
  // Button32 are named in the constructor's TerminalAirNames, and the block binds their handlers.
  // Here the air change does not refresh the flow per diffuser. ---

  // --- type and size ---
  void ComboBox3Change();
  void ComboBox4Change();
  // "Вычислить": the checks, then the results window of the type.
  void Button4Click();
  // "Авто": the checks of the automatic selection, then the selection.
  void Button3Click();
  // "Закрыть": closes the design form.
  void Button5Click();

  // --- the placement page ---
  void Edit17Exit();  // X1
  void Edit18Exit();  // X2
  void Edit19Exit();  // X3
  void Edit20Exit();  // X4
  void Edit21Exit();  // nl: the spacing dl follows
  void Edit22Exit();  // nb: the spacing db follows
  void Edit23Exit();  // dl: the count nl that comes closest, and its spacing
  void Edit24Exit();  // db: the count nb that comes closest, and its spacing
  // "Вид размещения": the placement plan, once the length axis adds up.
  void Button12Click();
  // The placement legend in Image2 while the focus is in the page control, the type's picture
  // again when it leaves.
  void PageControl6Enter();
  void PageControl6Exit();

  // --- the regulation page ---
  void RadioButton17Click();  // E1
  void RadioButton18Click();  // E2
  void RadioButton19Click();  // F1
  void RadioButton20Click();  // J1
  void RadioButton21Click();  // J2
  void RadioButton22Click();  // connection box V
  void RadioButton23Click();  // connection box S
  void TrackBar2Change();

  // Loads the picture of the current Diffuser_Type into Image2, centred. A type outside the
  // table names no picture: Image2 is left as it is. A missing or unreadable file is reported
  // in the error box.
  void ShowDiffuserTypePicture();

  QFrame* Panel3 = nullptr;
  QLineEdit* Edit12 = nullptr;      // optimal room temperature, °C
  QLineEdit* Edit90 = nullptr;      // supply air temperature, °C
  QLineEdit* Edit13 = nullptr;      // allowed air velocity, m/s
  QLineEdit* Edit14 = nullptr;      // air rate, l/s per m² of floor
  QLineEdit* Edit15 = nullptr;      // air flow, l/s
  QLineEdit* Edit16 = nullptr;      // air change rate, 1/h
  QLineEdit* Edit26 = nullptr;      // allowed sound level, dB(A)
  QPushButton* Button23 = nullptr;  // "Акустические требования"
  QPushButton* Button32 = nullptr;  // "Расход воздуха в м3/час"
  QComboBox* ComboBox3 = nullptr;   // diffuser type
  QComboBox* ComboBox4 = nullptr;   // diffuser size
  platform::ImageBox* Image2 = nullptr;
  QPushButton* Button4 = nullptr;  // "Вычислить"
  QPushButton* Button3 = nullptr;  // "Авто"
  QPushButton* Button5 = nullptr;  // "Закрыть"
  platform::PageControl* PageControl6 = nullptr;

  QWidget* TabSheet13 = nullptr;    // "Разместить"
  QLineEdit* Edit17 = nullptr;      // X1, m
  QLineEdit* Edit18 = nullptr;      // X2, m
  QLineEdit* Edit19 = nullptr;      // X3, m
  QLineEdit* Edit20 = nullptr;      // X4, m
  QLineEdit* Edit21 = nullptr;      // nl
  QLineEdit* Edit22 = nullptr;      // nb
  QLineEdit* Edit23 = nullptr;      // dl, m
  QLineEdit* Edit24 = nullptr;      // db, m
  QLineEdit* Edit29 = nullptr;      // flow per diffuser, l/s (shown only)
  QPushButton* Button12 = nullptr;  // "Вид размещения"

  QWidget* TabSheet17 = nullptr;   // "Регулирование"
  QGroupBox* GroupBox3 = nullptr;  // "Соединительная коробка"
  QRadioButton* RadioButton22 = nullptr;
  QRadioButton* RadioButton23 = nullptr;
  QGroupBox* GroupBox4 = nullptr;  // "Регистр"
  QRadioButton* RadioButton17 = nullptr;
  QRadioButton* RadioButton18 = nullptr;
  QRadioButton* RadioButton19 = nullptr;
  QRadioButton* RadioButton20 = nullptr;
  QRadioButton* RadioButton21 = nullptr;
  QSlider* TrackBar2 = nullptr;
  QLabel* StaticText3 = nullptr;  // the opening

 private:
  PlacementAxisEdits LengthEdits() const;
  PlacementAxisEdits WidthEdits() const;
  void CountExit(const PlacementAxisEdits& axis, const char* countName);
  void SpacingExit(const PlacementAxisEdits& axis, const char* spacingName);

  void BuildChoice();
  void BuildPlacementPage();
  void BuildRegulationPage();
  void BindHandlers();

  void ShowTypeControls(int type);
  void ShowRegulator();
  void ShowPlacement();
  void UpdateFlowPerDiffuser();
  terminal::DiffuserPlacementEdits PlacementEdits() const;
  QRadioButton* RegisterRadio(int reg) const;

  std::unique_ptr<TerminalAirBlock> m_air;
};

}  // namespace mur5
