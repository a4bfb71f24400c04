#pragma once
// The grille tab "Решетки" (TabSheet2) of the design form TForm7. The left panel holds the
// comfort inputs, the three linked air quantities (rate, flow, air change), the allowed sound
// level with the acoustics and m³/h buttons, the grille type, size, supply mode and jet angle
// and the picture; the page control on the right holds the placement page and the regulation
// page. The tab restores its controls from ProjectState when it is shown and stores each input
// when the user leaves or changes it.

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
class QSlider;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

// Size of the picture box Image1 in pixels; the blade-angle chart covers it.
inline constexpr int kGrilleImageWidth = 262;
inline constexpr int kGrilleImageHeight = 214;

class GrilleTab : public QWidget {
 public:
  // Built as a child of its form, so that its labels are sized in the form's font; the page
  // control takes it over when it becomes a page.
  explicit GrilleTab(QWidget* form);

  void TabSheet2Show();

  // --- the upper inputs: the terminal tabs' shared block (terminal_air_block.h): Edit7 … Edit11,
  // Edit25, Edit91, Button24 and Button30 are named in the constructor's TerminalAirNames, and
  // the block binds their handlers. The rate shows two decimals, and the air change refreshes the
  // flow per grille like the other two quantities. ---

  // --- type, size, supply mode, jet angle ---
  void ComboBox1Change();
  void ComboBox12Change();
  void ComboBox16Change();
  void Edit98Enter();
  void Edit98Exit();
  // "Вычислить": the checks of a complete grille design, then the results window.
  void Button1Click();
  // "Закрыть": closes the design form.
  void Button2Click();

  // --- the placement page ---
  void Edit92Exit();  // X3
  void Edit93Exit();  // X4
  void Edit94Exit();  // the count: the spacing follows
  void Edit95Exit();  // the spacing: the count that comes closest, and its spacing
  void Edit96Exit();  // mounting height
  // "Разместить": the automatic placement.
  void Button26Click();
  // "Вид размещения": the placement view, once the row fits the wall.
  void Button20Click();
  // The placement sketch in Image1 while the focus is in the page control, the type's picture
  // again when it leaves.
  void PageControl2Enter();
  void PageControl2Exit();

  // --- the regulation page ---
  void RadioButton1Click();  // T
  void RadioButton2Click();  // F
  void RadioButton3Click();  // E
  void RadioButton4Click();  // duct velocity 4 m/s
  void RadioButton5Click();  // 6 m/s
  void RadioButton6Click();  // 8 m/s
  void TrackBar1Change();

  // Loads the picture of the current Grille_Type from the program folder into Image1, centred
  // in the box. A type outside the catalogue names no picture: Image1 is left as it is. A
  // missing or unreadable file is reported in the error box and Image1 is left as it is;
  // returns false then, true when the picture is shown or there is none to show.
  bool ShowGrilleTypePicture();

  QFrame* Panel1 = nullptr;
  QLineEdit* Edit7 = nullptr;       // optimal room temperature, °C
  QLineEdit* Edit91 = nullptr;      // supply air temperature, °C
  QLineEdit* Edit8 = nullptr;       // allowed air velocity, m/s
  QLineEdit* Edit9 = nullptr;       // air rate, l/s per m² of floor
  QLineEdit* Edit10 = nullptr;      // air flow, l/s
  QLineEdit* Edit11 = nullptr;      // air change rate, 1/h
  QLineEdit* Edit25 = nullptr;      // allowed sound level, dB(A)
  QPushButton* Button24 = nullptr;  // "Акустические требования"
  QPushButton* Button30 = nullptr;  // "Расход воздуха в м3/час"
  QComboBox* ComboBox1 = nullptr;   // grille type
  QComboBox* ComboBox12 = nullptr;  // grille size
  QComboBox* ComboBox16 = nullptr;  // supply mode
  QLineEdit* Edit98 = nullptr;      // jet angle, °
  platform::ImageBox* Image1 = nullptr;
  QPushButton* Button1 = nullptr;  // "Вычислить"
  QPushButton* Button2 = nullptr;  // "Закрыть"
  platform::PageControl* PageControl2 = nullptr;

  QWidget* TabSheet4 = nullptr;     // "Разместить"
  QLineEdit* Edit92 = nullptr;      // X3, m
  QLineEdit* Edit93 = nullptr;      // X4, m
  QLineEdit* Edit94 = nullptr;      // number of grilles
  QLineEdit* Edit95 = nullptr;      // clear distance between grilles, m
  QLineEdit* Edit96 = nullptr;      // mounting height, m
  QLineEdit* Edit97 = nullptr;      // flow per grille, l/s (shown only)
  QPushButton* Button26 = nullptr;  // "Разместить"
  QPushButton* Button20 = nullptr;  // "Вид размещения"

  QWidget* TabSheet5 = nullptr;    // "Регулирование"
  QGroupBox* GroupBox1 = nullptr;  // "Регуляторы"
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QGroupBox* GroupBox2 = nullptr;  // "Скорость в воздуховоде ( * )"
  QRadioButton* RadioButton4 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  QRadioButton* RadioButton6 = nullptr;
  QLabel* Label37 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* StaticText1 = nullptr;  // the opening
  QLabel* Label38 = nullptr;
  QLabel* StaticText2 = nullptr;

 private:
  void BuildGrilleChoice();
  void BuildPlacementPage();
  void BuildRegulationPage();
  void BindHandlers();

  // Steps of the tab's show.
  void ShowGrilleChoice();
  void ShowPlacement();
  void ShowRegulator();

  // After a new supply temperature: the blade angle of a thermostatic type, shown at once.
  void AfterSupplyTemperature();
  // The flow per grille after the room flow, the supply mode or the count changed, shown in
  // Edit97.
  void UpdateFlowPerGrille();
  // Shows a length of the placement ("%1.2f") and the count ("%d").
  static void ShowLength(QLineEdit* edit, float value);
  void ShowCount(int nb);
  // Applies regulator kind T, F or E: opening, track bar, enabled controls.
  void ApplyRegulator(int kind);

  std::unique_ptr<TerminalAirBlock> m_air;
};

}  // namespace mur5
