#pragma once
// The results windows of the ceiling and duct nozzles, opened by "Вычислить" on the nozzle tab
// once the design passes its checks: TForm39 for the ceiling (Nozzle_Mode 2) and TForm40 for
// the ducts (3 and 4); the walls' TForm37 is wall_nozzle_results_form.h. Each takes nothing but
// its owner and reads ProjectState (the nozzle's type, size, outlet data, mode, jet angle,
// placement, mounting height and flow, the room, criteria and supply; the ceiling also X1, the
// ducts also the gap, the installation angle and the duct diameter).
//
// TForm39 is TForm37 on the frame of the nozzle windows (nozzle_results_window.h) with the
// ceiling's section (the cold jet landing or the warm jet landing or turning back, which sets
// the ceiling flags), its text (the velocities of a cold jet only where it landed, the warm
// jet's throw, the room sound under the nozzle row), the same legend and its one-page report
// (design/nozzle/ceiling_nozzle_report.h) from both "Напечатать" buttons. TForm40 shows its
// pages empty; its section, results and legend are not built yet.

#include "design/forms/nozzle/nozzle_results_window.h"
#include "design/forms/terminal_windows/results_pages_form.h"

namespace mur5 {

class TForm39 : public NozzleResultsForm {
  Q_OBJECT

 public:
  explicit TForm39(QWidget* owner);
};

class TForm40 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm40(QWidget* owner) : ResultsPagesForm(owner, "TForm40", "Сопла") {}
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenCeilingNozzleResults(QWidget* owner);  // TForm39
void OpenDuctNozzleResults(QWidget* owner);     // TForm40

}  // namespace mur5
