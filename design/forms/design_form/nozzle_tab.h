#pragma once
// The nozzle tab "Сопла" (TabSheet14) of the design form TForm7. The left panel holds the
// terminal tabs' shared block, the nozzle type, size and placement mode, the installation and
// jet angles, the picture and the commands; the page control on the right holds the placement
// page (distances, count and spacing across the room width, mounting height, flow per nozzle),
// the mounting page of the walls and the ceiling (axial or perpendicular, the duct velocity
// class) and the duct page of the duct modes (duct size and velocity). The mode decides which
// controls and pages are offered. The tab restores its controls from ProjectState when it is
// shown and stores each input when the user leaves or changes it.

#include <QWidget>
#include <memory>

#include "design/forms/design_form/terminal_air_block.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

// Size of the picture box Image6 in pixels; the sketches cover it.
inline constexpr int kNozzleImageWidth = 262;
inline constexpr int kNozzleImageHeight = 214;

class NozzleTab : public QWidget {
 public:
  explicit NozzleTab(QWidget* form);

  void TabSheet14Show();

  // --- the shared block (terminal_air_block.h): Edit99 … Edit105, Button29 and Button36 are named
  // in the constructor's TerminalAirNames, and the block binds their handlers. The air quantities
  // refresh the flow per nozzle. ---

  // --- type, size, mode and angles ---
  void ComboBox13Change();
  void ComboBox14Change();
  void ComboBox15Change();
  // The installation sketch while the angle on the duct is typed (the duct modes), the type's
  // picture again when the edit is left.
  void Edit28Enter();
  void Edit28Exit();
  void Edit106Exit();  // jet angle
  // "Вычислить": the checks, the notice of close parallel jets, then the results of the mode.
  void Button27Click();
  // "Закрыть": closes the design form.
  void Button28Click();

  // --- the placement page ---
  void Edit107Exit();  // X1
  void Edit108Exit();  // X2
  void Edit109Exit();  // X3
  void Edit110Exit();  // X4
  void Edit111Exit();  // nb: the spacing db follows
  void Edit112Exit();  // db: the count nb that comes closest, and its spacing
  void Edit113Exit();  // H
  // "Вид размещения": the placement view, once the placement adds up.
  void Button31Click();
  // The sketch of the mode in Image6 while the focus is in the page control, the type's
  // picture again when it leaves.
  void PageControl7Enter();
  void PageControl7Exit();

  // --- the mounting page ---
  void RadioButton7Click();  // axial
  void RadioButton8Click();  // perpendicular: the velocity classes, 5 m/s to start with
  void RadioButton9Click();  // vk = 1 m/s
  void RadioButton10Click();
  void RadioButton11Click();
  void RadioButton12Click();
  void RadioButton13Click();
  void RadioButton16Click();  // vk = 10 m/s

  // --- the duct page ---
  void ComboBox18Change();  // an item picked, or the typed diameter when the box is left
  void ComboBox18Exit();

  // Loads the picture of the current Nozzle_Type into Image6, centred. A type outside the
  // table names no picture: Image6 is left as it is. A missing or unreadable file is reported
  // in the error box.
  void ShowNozzleTypePicture();

  QFrame* Panel7 = nullptr;
  QLineEdit* Edit99 = nullptr;      // optimal room temperature, °C
  QLineEdit* Edit100 = nullptr;     // supply air temperature, °C
  QLineEdit* Edit101 = nullptr;     // allowed air velocity, m/s
  QLineEdit* Edit102 = nullptr;     // air rate, l/s per m² of floor
  QLineEdit* Edit103 = nullptr;     // air flow, l/s
  QLineEdit* Edit104 = nullptr;     // air change rate, 1/h
  QLineEdit* Edit105 = nullptr;     // allowed sound level, dB(A)
  QPushButton* Button29 = nullptr;  // "Акустические требования"
  QPushButton* Button36 = nullptr;  // "Расход воздуха в м3/час"
  QComboBox* ComboBox13 = nullptr;  // nozzle type
  QComboBox* ComboBox14 = nullptr;  // nozzle size
  QComboBox* ComboBox15 = nullptr;  // placement mode
  QLabel* Label76 = nullptr;
  QLineEdit* Edit28 = nullptr;   // installation angle on the duct, °
  QLineEdit* Edit106 = nullptr;  // jet angle, °
  platform::ImageBox* Image6 = nullptr;
  QPushButton* Button27 = nullptr;  // "Вычислить"
  QPushButton* Button28 = nullptr;  // "Закрыть"
  platform::PageControl* PageControl7 = nullptr;

  QWidget* TabSheet15 = nullptr;  // "Разместить"
  QLabel* Label170 = nullptr;
  QLineEdit* Edit107 = nullptr;  // X1, m
  QLabel* Label171 = nullptr;
  QLineEdit* Edit108 = nullptr;     // X2, m
  QLineEdit* Edit109 = nullptr;     // X3, m
  QLineEdit* Edit110 = nullptr;     // X4, m
  QLineEdit* Edit111 = nullptr;     // nb
  QLineEdit* Edit112 = nullptr;     // db, m
  QLineEdit* Edit113 = nullptr;     // H, m
  QLineEdit* Edit115 = nullptr;     // flow per nozzle, l/s (shown only)
  QPushButton* Button31 = nullptr;  // "Вид размещения"

  QWidget* TabSheet16 = nullptr;  // "Установка"
  QRadioButton* RadioButton7 = nullptr;
  QRadioButton* RadioButton8 = nullptr;
  QGroupBox* GroupBox4 = nullptr;  // "Скорость в воздуховоде"
  QRadioButton* RadioButton9 = nullptr;
  QRadioButton* RadioButton10 = nullptr;
  QRadioButton* RadioButton11 = nullptr;
  QRadioButton* RadioButton12 = nullptr;
  QRadioButton* RadioButton13 = nullptr;
  QRadioButton* RadioButton16 = nullptr;

  QWidget* TabSheet18 = nullptr;    // "Воздуховод"
  QComboBox* ComboBox18 = nullptr;  // duct size, mm
  QLineEdit* Edit116 = nullptr;     // duct velocity, m/s (shown only)

 private:
  void BuildChoice();
  void BuildPlacementPage();
  void BuildMountingPage();
  void BuildDuctPage();
  void BindHandlers();

  // The controls and pages the mode offers; `fromShow` is the tab's show, which keeps H and
  // the mounting as stored.
  void ShowModeControls(bool fromShow);
  void ShowPlacement();
  void ShowMounting();
  void ShowSizes(int type, int sizeIndex);
  void UpdateFlowPerNozzle();
  // The duct velocity of the duct modes, shown; the class follows when `withClass`.
  void UpdateDuctVelocity(bool withClass);
  void SideDistanceExit(bool left);
  void StoreClass(int velocityClass);
  QRadioButton* ClassRadio(int velocityClass) const;

  std::unique_ptr<TerminalAirBlock> m_air;
  // While the show checks the mounting and class buttons, their clicks store nothing.
  bool m_restoring = false;
  // The user has typed into the duct diameter box since it was last checked.
  bool m_ductTyped = false;
};

}  // namespace mur5
