#pragma once
// TForm38 "Разместить": the nozzle placement view, on the frame of the placement views
// (terminal_windows/placement_view_form.h). It is opened by "Вид размещения" on the nozzle tab
// once its placement check passes, and by the picture's menu of the nozzle results windows.
// It takes nothing but its owner, draws once when shown from ProjectState (the wall view of
// modes 0 and 1, the ceiling, one-duct and two-duct plans of modes 2 to 4) and fills the five
// labels of the placement values; it writes nothing. Its picture's panel is Panel1, its bar
// Panel2.

#include "design/forms/terminal_windows/placement_view_form.h"

namespace mur5 {

class TForm38 : public PlacementViewForm {
  Q_OBJECT

 public:
  explicit TForm38(QWidget* owner);

  // The layout, the picture's hint, the labels and Label5's hint, by Nozzle_Mode; another mode
  // leaves the picture white and the labels empty.
  void FormShow();
};

// A fresh view with `owner` as owner, shown modally and destroyed when it closes.
void OpenNozzlePlanView(QWidget* owner);

}  // namespace mur5
