#pragma once
// TForm34 "Круглые щелевые диффузоры": the results window of the round slot diffusers on
// exposed ducts, opened by "Вычислить" on the round slot diffuser tab once the design passes
// its checks (which set the jet rotation DuctDiffuser_Angle to 0). It takes nothing but its
// owner and reads ProjectState; of the project it writes only DuctDiffuser_Angle (from its
// track bar) and the unsaved slot geometry its pictures store. It is built on the results frame
// of the terminals (terminal_windows/results_pages_form.h): the room section of the mode with
// the picture's menu (the heating throw, the placement plan TForm35, the jet type TForm36), the
// results text and the legend, each rebuilt from ProjectState when its page is shown. Both
// "Напечатать" buttons print the one-page report (design/round_slot/round_slot_report.h).

#include "design/round_slot/round_slot_section_frame.h"
#include "design/forms/terminal_windows/results_pages_form.h"

class QAction;
class QLabel;
class QSlider;

namespace mur5 {

class TForm34 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm34(QWidget* owner);

  // Hides the rotation controls in the discharge modes 0 to 4.
  void FormShow();
  // The section of the mode when it fits the temperature case; modes 0 and 1 first set the
  // track bar and its readout to the rotation angle. Another case leaves the picture as it was.
  void TabSheet1Show();
  // Modes 0 and 1: the track bar's angle stored, shown and drawn; other modes nothing.
  void TrackBar5Change();
  // The results text, then the loudness warning when the room is too loud.
  void TabSheet2Show();
  // The legend.
  void TabSheet3Show();
  // "Расстояние проникания для отопления": the heating throw, in mode 4 only.
  void PenetrationDistance1Click();
  // "Размещение диффузоров": the plan TForm35.
  void Placement1Click();
  // "Тип струи": the jet-type picture TForm36.
  void TypeofAirDischarge1Click();
  // "Напечатать" on either page: the print dialog, then the report.
  void Button4Click();

  QLabel* Label3 = nullptr;       // "Угол поворота"
  QSlider* TrackBar5 = nullptr;   // 0 … 45°
  QLabel* StaticText1 = nullptr;  // the angle, "%1.0f °"
  QAction* PenetrationDistance1 = nullptr;
  QAction* Placement1 = nullptr;
  QAction* TypeofAirDischarge1 = nullptr;

 private:
  void ShowAngle();
  void DrawSection(round_slot::RoundSlotDrawing drawing);
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenDuctResults(QWidget* owner);

}  // namespace mur5
