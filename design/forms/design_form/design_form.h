#pragma once
// TForm7 "Расчет воздухораспределения": the design form. One page control with seven pages,
// the room and one page per kind of air terminal; every page restores its controls from
// ProjectState when it is shown and writes each input back when the user leaves it. The form
// keeps nothing itself: a new instance is made for every opening and destroyed when it closes.
//
// The form is the frame: each tab page is a class of its own that holds its controls and handlers
// by their legacy names (TabSheet1 the RoomTab of room_tab.h, TabSheet2 the GrilleTab of
// grille_tab.h: TabSheet2->ComboBox1, GrilleTab::ComboBox1Change; TabSheet3 the DiffuserTab of
// diffuser_tab.h; TabSheet6 the VarDiffuserTab of var_diffuser_tab.h; TabSheet7 the SlotTab of
// slot_tab.h; TabSheet10 the RoundSlotTab of round_slot_tab.h; TabSheet14 the NozzleTab of
// nozzle_tab.h).

#include "design/forms/design_form/diffuser_tab.h"
#include "design/forms/design_form/grille_tab.h"
#include "design/forms/design_form/nozzle_tab.h"
#include "design/forms/design_form/room_tab.h"
#include "design/forms/design_form/round_slot_tab.h"
#include "design/forms/design_form/slot_tab.h"
#include "design/forms/design_form/var_diffuser_tab.h"
#include "platform/qt/legacy_form.h"

class QWidget;

namespace platform {
class PageControl;
}  // namespace platform

namespace mur5 {

class TForm7 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Builds the form with every page; the room tab is the active page. Nothing is read from
  // ProjectState until a page is shown. The legacy form has no cancel button: Escape does not
  // close it.
  explicit TForm7(QWidget* owner);

  platform::PageControl* PageControl1 = nullptr;
  RoomTab* TabSheet1 = nullptr;         // "Помещение"
  GrilleTab* TabSheet2 = nullptr;       // "Решетки"
  DiffuserTab* TabSheet3 = nullptr;     // "Диффузоры"
  VarDiffuserTab* TabSheet6 = nullptr;  // "Переменные диффузоры"
  SlotTab* TabSheet7 = nullptr;         // "Щелевые диффузоры"
  RoundSlotTab* TabSheet10 = nullptr;   // "Круглые щелевые диффузоры"
  NozzleTab* TabSheet14 = nullptr;      // "Сопла"
};

}  // namespace mur5
