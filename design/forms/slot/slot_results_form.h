#pragma once
// TForm30 "Щелевые диффузоры": the results window of the linear slot diffusers, opened by
// "Вычислить" on the slot diffuser tab once the design passes its checks. It takes nothing but
// its owner and reads ProjectState (the room, the criteria, the air quantities and every field
// of SlotDiffuserDesign); it will write the wall-jet angle SlotDiffuser_JetAngle and the unsaved
// drawing sizes, which the tab does not read. The section, the results and the legend are not
// built yet: the window shows the pages of the results frame empty.

#include "design/forms/terminal_windows/results_pages_form.h"

namespace mur5 {

class TForm30 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm30(QWidget* owner) : ResultsPagesForm(owner, "TForm30", "Щелевые диффузоры") {}
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenSlotResults(QWidget* owner);

}  // namespace mur5
