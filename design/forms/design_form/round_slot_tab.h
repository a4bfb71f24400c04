#pragma once
// The round slot diffuser tab "Круглые щелевые диффузоры" (TabSheet10) of the design form
// TForm7: round slot diffusers RTB-13 on exposed round ducts. The left panel holds the terminal
// tabs' shared block, the series, the size (number of slots), the duct diameter, the slotted
// length, the discharge mode, the picture and the commands; the page control on the right
// places the ducts along the room length and the diffusers along each duct, with the mounting
// height and the flow per metre. The tab restores its controls from ProjectState when it is
// shown and stores each input when the user leaves or changes it.

#include <QWidget>
#include <memory>

#include "design/forms/design_form/placement_axis_edits.h"
#include "design/forms/design_form/terminal_air_block.h"
#include "platform/core/failed_check.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace platform {
class ImageBox;
class PageControl;
}  // namespace platform

namespace mur5 {

class RoundSlotTab : public QWidget {
 public:
  explicit RoundSlotTab(QWidget* form);

  void TabSheet10Show();

  // --- the shared block (terminal_air_block.h): Edit69 … Edit74, Edit87, Button21 and Button35 are
  // named in the constructor's TerminalAirNames, and the block binds their handlers. All three air
  // quantities refresh the flow per metre here. ---

  // --- size, diameter and mode ---
  void ComboBox10Change();  // size, held to the even-slot rule; the diameter range
  void ComboBox11Change();  // discharge mode, and the even-slot rule on the size
  void Edit75Exit();        // duct diameter, tested against the size's range
  void Edit76Exit();        // slotted length
  void Button18Click();     // "Вычислить": the checks, then the results window
  void Button15Click();     // "Закрыть": closes the design form

  // --- the placement page ---
  void Edit77Exit();  // X1
  void Edit78Exit();  // X2
  void Edit79Exit();  // X3
  void Edit80Exit();  // X4
  void Edit81Exit();  // nl ducts: the spacing dl follows
  void Edit82Exit();  // nb diffusers on a duct: the spacing db follows
  void Edit83Exit();  // dl: the duct count that comes closest
  void Edit84Exit();  // db: the diffuser count that comes closest
  void Edit85Exit();  // mounting height, at least 2.0 m
  void Button19Click();  // "Вид размещения": the plan, once its placement passes RoundSlotPlanCheck
  // The legend while the focus is in the page control, the product picture when it leaves.
  void PageControl4Enter();
  void PageControl4Exit();

  // Loads "Graphic25.bmp" into Image5, centred.
  void ShowProductPicture();

  QFrame* Panel13 = nullptr;
  QLineEdit* Edit69 = nullptr;      // optimal room temperature, °C
  QLineEdit* Edit87 = nullptr;      // supply air temperature, °C
  QLineEdit* Edit70 = nullptr;      // allowed air velocity, m/s
  QLineEdit* Edit71 = nullptr;      // air rate, l/s per m² of floor
  QLineEdit* Edit72 = nullptr;      // air flow, l/s
  QLineEdit* Edit73 = nullptr;      // air change rate, 1/h
  QLineEdit* Edit74 = nullptr;      // allowed sound level, dB(A)
  QPushButton* Button21 = nullptr;  // "Акустические требования"
  QPushButton* Button35 = nullptr;  // "Расход воздуха в м3/час"
  QComboBox* ComboBox9 = nullptr;   // series
  QComboBox* ComboBox10 = nullptr;  // size
  QLineEdit* Edit75 = nullptr;      // duct diameter, m
  QLineEdit* Edit76 = nullptr;      // slotted length, m (shown only)
  QComboBox* ComboBox11 = nullptr;  // discharge mode
  platform::ImageBox* Image5 = nullptr;
  QPushButton* Button18 = nullptr;  // "Вычислить"
  QPushButton* Button15 = nullptr;  // "Закрыть"
  platform::PageControl* PageControl4 = nullptr;

  QWidget* TabSheet11 = nullptr;  // "Разместить"
  QLineEdit* Edit77 = nullptr;    // X1, m
  QLineEdit* Edit78 = nullptr;    // X2, m
  QLineEdit* Edit79 = nullptr;    // X3, m
  QLineEdit* Edit80 = nullptr;    // X4, m
  QLineEdit* Edit81 = nullptr;    // nl
  QLineEdit* Edit82 = nullptr;    // nb
  QLineEdit* Edit83 = nullptr;    // dl, m
  QLineEdit* Edit84 = nullptr;    // db, m
  QLineEdit* Edit85 = nullptr;    // mounting height H, m
  QLineEdit* Edit86 = nullptr;    // flow per metre, l/s m (shown only)
  QPushButton* Button19 = nullptr;

 private:
  void BuildChoice();
  void BuildPlacementPage();
  void BindHandlers();

  PlacementAxisEdits DuctAxis() const;      // the ducts along the room length
  PlacementAxisEdits DiffuserAxis() const;  // the diffusers along a duct
  // The count and spacing edits of an axis: its least spacing and its message for a spacing
  // below it (count) or for one that gives no count (spacing).
  void CountExit(const PlacementAxisEdits& edits, double least,
                 const platform::FailedCheck& tooClose);
  void SpacingExit(const PlacementAxisEdits& edits, const platform::FailedCheck& refused);
  void ApplyEvenSlotRule();
  void ShowPlacement();
  void UpdateFlowPerMetre();

  std::unique_ptr<TerminalAirBlock> m_air;
};

}  // namespace mur5
