#pragma once
// TForm38 "Разместить": the nozzle placement view, opened by "Вид размещения" on the nozzle
// tab once its placement check passes, on the frame of the placement views
// (terminal_windows/placement_view_form.h). It takes nothing but its owner, reads ProjectState
// (the mode, the distances, the count and spacing, the mounting height, the outlet and duct
// diameters and the room) and writes nothing. The layout of the mode is not drawn yet: the
// window opens empty and its "Закрыть" button closes it.

#include "design/forms/terminal_windows/placement_view_form.h"

namespace mur5 {

class TForm38 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm38(QWidget* owner) : PlacementViewForm(owner, "TForm38") {}
};

// A fresh view with `owner` as owner, shown modally and destroyed when it closes.
void OpenNozzlePlanView(QWidget* owner);

}  // namespace mur5
