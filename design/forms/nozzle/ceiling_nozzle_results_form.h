#pragma once
// The results window of the ceiling nozzles, opened by "Вычислить" on the nozzle tab once the
// design passes its checks: TForm39 for the ceiling (Nozzle_Mode 2); the walls' TForm37 is
// wall_nozzle_results_form.h, the ducts' TForm40 duct_nozzle_results_form.h. It takes nothing
// but its owner and reads ProjectState (the nozzle's type, size, outlet data, mode, jet angle,
// placement, mounting height and flow, the room, criteria and supply, X1). It is TForm37 with
// the pages of the nozzle windows (nozzle_results_pages.h) and the ceiling's own section (the
// cold jet landing, or the warm jet landing or turning back, deciding the ceiling flags), its
// text (a cold jet's velocities only where it landed, the warm jet's throw, the room sound
// under the nozzle row), the walls' legend and its one-page report
// (design/nozzle/ceiling/ceiling_nozzle_report.h) from both "Напечатать" buttons.

#include "design/forms/nozzle/nozzle_results_pages.h"

namespace mur5 {

class TForm39 : public NozzleResultsForm {
  Q_OBJECT

 public:
  explicit TForm39(QWidget* owner);
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenCeilingNozzleResults(QWidget* owner);  // TForm39

}  // namespace mur5
