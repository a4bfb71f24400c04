#pragma once
// The slot diffuser tab "Щелевые диффузоры" (TabSheet7) of the design form TForm7: linear slot
// diffusers RO-13, ZU-14 and VE-15. The left panel holds the terminal tabs' shared block, the
// series, the number of slots, the diffuser length, the discharge mode, the picture and the
// commands; the page control on the right holds the ceiling placement (both axes), the wall
// placement (the width axis, mounting height and wall side) and the regulator. The mode
// chooses the placement page. The tab restores its controls from ProjectState when it is shown
// and stores each input when the user leaves or changes it.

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

namespace mur5 {

class SlotTab : public QWidget {
 public:
  explicit SlotTab(QWidget* form);

  void TabSheet7Show();

  // --- the shared block (terminal_air_block.h): Edit47 … Edit52, Edit88, Button22 and Button34 are
  // named in the constructor's TerminalAirNames, and the block binds their handlers. The rate and
  // the flow refresh the flow per metre, the air change does not. ---

  // --- series, slots, length and mode ---
  void ComboBox6Change();  // series: its slot list from the first entry, and its picture
  void ComboBox7Change();  // number of slots, held to the even-slot rule
  void ComboBox8Change();  // discharge mode: its placement page and flow per metre
  void Edit68Exit();       // diffuser length, 0.5 m .. room width − 0.2 m
  void Button14Click();    // "Вычислить": the checks, then the results window
  void Button13Click();    // "Закрыть": closes the design form

  // --- the page "Потолок" ---
  void Edit53Exit();  // X1
  void Edit54Exit();  // X2
  void Edit55Exit();  // X3
  void Edit56Exit();  // X4
  void Edit57Exit();  // nl: the spacing dl follows
  void Edit58Exit();  // nb: the gap db follows
  void Edit59Exit();  // dl: the count nl that comes closest
  void Edit60Exit();  // db: the count nb that comes closest
  void Button16Click();  // "Вид размещения": the ceiling plan, once SlotPlanCheck passes it

  // --- the page "Стена" ---
  void Edit62Exit();          // X3
  void Edit63Exit();          // X4
  void Edit64Exit();          // nb
  void Edit65Exit();          // db
  void Edit66Exit();          // mounting height
  void RadioButton14Click();  // on the left wall
  void RadioButton15Click();  // on the right wall
  void Edit67Exit();          // flow per metre, typed
  void Button17Click();  // "Вид размещения": the wall view, once SlotPlanCheck passes

  // --- the page "Регулирование" ---
  void TrackBar3Change();

  // The legend while the focus is in the page control, the series' picture when it leaves.
  void PageControl3Enter();
  void PageControl3Exit();

  // Loads the picture of the current series into Image4, centred; a series outside the table
  // names none and Image4 is left as it is.
  void ShowSeriesPicture();

  QFrame* Panel8 = nullptr;
  QLineEdit* Edit47 = nullptr;      // optimal room temperature, °C
  QLineEdit* Edit88 = nullptr;      // supply air temperature, °C
  QLineEdit* Edit48 = nullptr;      // allowed air velocity, m/s
  QLineEdit* Edit49 = nullptr;      // air rate, l/s per m² of floor
  QLineEdit* Edit50 = nullptr;      // air flow, l/s
  QLineEdit* Edit51 = nullptr;      // air change rate, 1/h
  QLineEdit* Edit52 = nullptr;      // allowed sound level, dB(A)
  QPushButton* Button22 = nullptr;  // "Акустические требования"
  QPushButton* Button34 = nullptr;  // "Расход воздуха в м3/час"
  QComboBox* ComboBox6 = nullptr;   // series
  QComboBox* ComboBox7 = nullptr;   // number of slots
  QLineEdit* Edit68 = nullptr;      // diffuser length, m
  QComboBox* ComboBox8 = nullptr;   // discharge mode
  platform::ImageBox* Image4 = nullptr;
  QPushButton* Button14 = nullptr;  // "Вычислить"
  QPushButton* Button13 = nullptr;  // "Закрыть"
  platform::PageControl* PageControl3 = nullptr;

  QWidget* TabSheet8 = nullptr;  // "Потолок"
  QLineEdit* Edit53 = nullptr;   // X1, m
  QLineEdit* Edit54 = nullptr;   // X2, m
  QLineEdit* Edit55 = nullptr;   // X3, m
  QLineEdit* Edit56 = nullptr;   // X4, m
  QLineEdit* Edit57 = nullptr;   // nl
  QLineEdit* Edit58 = nullptr;   // nb
  QLineEdit* Edit59 = nullptr;   // dl, m
  QLineEdit* Edit60 = nullptr;   // db, m
  QLineEdit* Edit61 = nullptr;   // flow per metre, l/s m (shown only)
  QPushButton* Button16 = nullptr;

  QWidget* TabSheet9 = nullptr;           // "Стена"
  QLineEdit* Edit62 = nullptr;            // X3, m
  QLineEdit* Edit63 = nullptr;            // X4, m
  QLineEdit* Edit64 = nullptr;            // nb
  QLineEdit* Edit65 = nullptr;            // db, m
  QLineEdit* Edit66 = nullptr;            // mounting height, m
  QGroupBox* GroupBox7 = nullptr;         // "Разместить"
  QRadioButton* RadioButton14 = nullptr;  // "Слева"
  QRadioButton* RadioButton15 = nullptr;  // "Справа"
  QLineEdit* Edit67 = nullptr;            // flow per metre, l/s m
  QPushButton* Button17 = nullptr;

  QWidget* TabSheet19 = nullptr;  // "Регулирование"
  QSlider* TrackBar3 = nullptr;
  QLabel* StaticText4 = nullptr;  // the opening

 private:
  void BuildChoice();
  void BuildCeilingPage();
  void BuildWallPage();
  void BuildRegulationPage();
  void BindHandlers();

  // The three placement axes: the length and the width on the ceiling page, the width on the
  // wall page.
  PlacementAxisEdits LengthAxis() const;
  PlacementAxisEdits CeilingWidthAxis() const;
  PlacementAxisEdits WallWidthAxis() const;
  // The count and spacing edits of an axis with its least spacing; `wall` says the flow rule.
  void CountExit(const PlacementAxisEdits& edits, double least, const char* countName, bool wall);
  void SpacingExit(const PlacementAxisEdits& edits, double least, const char* spacingName,
                   bool wall);

  void FillSlotList();
  void ApplyEvenSlotRule();
  void ShowPlacementPage();
  void ShowCeilingPlacement();
  void ShowWallPlacement();
  void ShowOpening();
  // The flow per metre by the rule of the current mode, or of the page.
  void UpdateFlowPerMetre();
  void UpdateCeilingFlow();
  void UpdateWallFlow();
  void UpdateFlow(bool wall);

  std::unique_ptr<TerminalAirBlock> m_air;
};

}  // namespace mur5
