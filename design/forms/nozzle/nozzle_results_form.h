#pragma once
// The results windows of the nozzles, opened by "Вычислить" on the nozzle tab once the design
// passes its checks: TForm37 for the walls (Nozzle_Mode 0 and 1), TForm39 for the ceiling (2)
// and TForm40 for the ducts (3 and 4). The three are one design "Сопла" on the results frame
// of the terminals (terminal_windows/results_pages_form.h). Each takes nothing but its owner
// and reads ProjectState (the nozzle's type, size, outlet data, mode, jet angle, placement,
// mounting height and flow, the room, criteria and supply; the ceiling also X1 and X2, the
// ducts also the gap, the installation angle and the duct diameter).

#include "design/forms/terminal_windows/results_pages_form.h"

namespace mur5 {

class TForm37 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm37(QWidget* owner) : ResultsPagesForm(owner, "TForm37", "Сопла") {}
};

class TForm39 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm39(QWidget* owner) : ResultsPagesForm(owner, "TForm39", "Сопла") {}
};

// The ducts' window: it first brings the duct velocity class up to the design's flow, then
// shows the section of the jet case (cooling or heating, one duct or opposite ducts) with the
// picture's menu "Вид размещения", the results text and the legend, each rebuilt from
// ProjectState when its page is shown. The two "Напечатать" buttons wait for the printed
// report and stay disabled.
class TForm40 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm40(QWidget* owner);

  // The section and its case flags; the drawing's message, if any, each time.
  void TabSheet1Show();
  // The results text.
  void TabSheet2Show();
  // The legend.
  void TabSheet3Show();
  // "Вид размещения": the placement view TForm38.
  void ShowPlacement1Click();
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenWallNozzleResults(QWidget* owner);     // TForm37
void OpenCeilingNozzleResults(QWidget* owner);  // TForm39
void OpenDuctNozzleResults(QWidget* owner);     // TForm40

}  // namespace mur5
