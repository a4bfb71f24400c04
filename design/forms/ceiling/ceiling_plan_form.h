#pragma once
// TForm28 "Разместить": the ceiling diffuser placement plan seen from above, opened by
// "Вид размещения" on the ceiling diffuser tab once its placement check passes, and from the
// picture's menu of the ceiling diffuser result windows without the check; on the frame of the
// placement views (terminal_windows/placement_view_form.h). It takes nothing but its owner,
// reads ProjectState and writes nothing. Showing it draws the plan once and fills the eight
// labels of the placement values under it.

#include "design/forms/terminal_windows/placement_view_form.h"

namespace mur5 {

class TForm28 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm28(QWidget* owner);

  void FormShow();  // the plan and the labels
};

// A fresh plan with `owner` as owner, shown modally and destroyed when it closes.
void OpenCeilingPlanView(QWidget* owner);

}  // namespace mur5
