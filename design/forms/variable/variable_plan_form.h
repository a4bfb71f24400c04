#pragma once
// TForm27 "Разместить": the placement plan of the variable diffusers seen from above, on the
// frame of the placement views (terminal_windows/placement_view_form.h), opened by "Вид
// размещения" on the variable diffuser tab once its placement check passes, and after a
// successful automatic placement. It takes nothing but its owner, reads ProjectState and
// writes nothing. Showing it draws the plan once (design/variable/variable_plan.h) and fills
// the eight labels of the placement values under it.

#include "design/forms/terminal_windows/placement_view_form.h"

namespace mur5 {

class TForm27 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm27(QWidget* owner);

  void FormShow();  // the plan and the labels
};

// A fresh plan with `owner` as owner, shown modally and destroyed when it closes.
void OpenVariablePlanView(QWidget* owner);

}  // namespace mur5
