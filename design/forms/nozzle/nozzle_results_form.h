#pragma once
// The results window of the ceiling nozzles, opened by "Вычислить" on the nozzle tab once the
// design passes its checks: TForm39 for the ceiling (Nozzle_Mode 2); the walls' TForm37 is
// wall_nozzle_results_form.h, the ducts' TForm40 duct_nozzle_results_form.h. It is the design
// "Сопла" on the results frame of the terminals (terminal_windows/results_pages_form.h), takes
// nothing but its owner and reads ProjectState (the nozzle's type, size, outlet data, mode,
// jet angle, placement, mounting height and flow, the room, criteria and supply, X1 and X2).
// The section, the results and the legend are not built yet: the window shows its pages
// empty.

#include "design/forms/terminal_windows/results_pages_form.h"

namespace mur5 {

class TForm39 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm39(QWidget* owner);

  // The section with the cold or warm jet (the nozzles in the ceiling only), deciding the jet
  // case; its message, if any, after the picture.
  void TabSheet1Show();
  // "Напечатать" of both pages: the one-page report of the design, drawing the case that the
  // section left.
  void Button4Click();
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenCeilingNozzleResults(QWidget* owner);  // TForm39

}  // namespace mur5
