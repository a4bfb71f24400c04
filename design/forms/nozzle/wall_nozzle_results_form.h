#pragma once
// TForm37 "Сопла": the results window of the nozzles in one wall (Nozzle_Mode 0) or in two
// opposite walls (1), opened by "Вычислить" on the nozzle tab once the design passes its
// checks, with the pages of the nozzle windows (nozzle_results_pages.h). It takes nothing but
// its owner and reads ProjectState (the nozzle's type, size, outlet, mode,
// jet angle, placement, mounting and flow, the room, criteria and supply); it writes only the
// wall jet-case flags, which its section sets. Each page is rebuilt when it is shown: the
// section first (the window opens on it), then the results text and the legend. "Вид
// размещения" in the picture's menu opens the placement view TForm38; the two "Напечатать"
// buttons print the one-page report (design/nozzle/wall/wall_nozzle_report.h).

#include "design/forms/nozzle/nozzle_results_pages.h"

namespace mur5 {

class TForm37 : public NozzleResultsForm {
  Q_OBJECT

 public:
  explicit TForm37(QWidget* owner);
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenWallNozzleResults(QWidget* owner);

}  // namespace mur5
