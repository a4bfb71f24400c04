#pragma once
// TForm35 "Разместить": the ducts and their round slot diffusers seen from above, opened by
// "Вид размещения" on the round slot diffuser tab once the ducts fill the room length. It takes
// nothing but its owner, reads ProjectState and writes nothing. The plan is not drawn yet: the
// window opens empty and its "Закрыть" button closes it.

#include "design/forms/terminal_windows/placement_view_form.h"

namespace mur5 {

class TForm35 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm35(QWidget* owner) : PlacementViewForm(owner, "TForm35") {}
};

// A fresh plan with `owner` as owner, shown modally and destroyed when it closes.
void OpenDuctPlanView(QWidget* owner);

}  // namespace mur5
