#pragma once
// TForm37 "Сопла": the results window of the nozzles in one wall (Nozzle_Mode 0) or in two
// opposite walls (1), opened by "Вычислить" on the nozzle tab once the design passes its
// checks, on the results frame of the terminals (terminal_windows/results_pages_form.h). It
// takes nothing but its owner and reads ProjectState (the nozzle's type, size, outlet, mode,
// jet angle, placement, mounting and flow, the room, criteria and supply); it writes only the
// wall jet-case flags, which its section sets. Each page is rebuilt when it is shown: the
// section first (the window opens on it), then the results text and the legend. "Вид
// размещения" in the picture's menu opens the placement view TForm38; the two "Напечатать"
// buttons print the report page (design/nozzle/nozzle_report.h).

#include "design/forms/terminal_windows/results_pages_form.h"

namespace mur5 {

class TForm37 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm37(QWidget* owner);

  // The section of the design's jet, with the drawing's message when it has one.
  void TabSheet1Show();
  // The results text; a product table that cannot be read is reported and the text stays.
  void TabSheet2Show();
  // The legend.
  void TabSheet3Show();
  // "Вид размещения": the placement view TForm38.
  void ShowPlacement1Click();
  // "Напечатать" (Button4 and Button5): the one-page report with the flags the section left.
  void Button4Click();
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenWallNozzleResults(QWidget* owner);

}  // namespace mur5
