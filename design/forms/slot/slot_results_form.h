#pragma once
// TForm30 "Щелевые диффузоры": the results window of the linear slot diffusers, opened by
// "Вычислить" on the slot diffuser tab once the design passes its checks (which set the wall
// jet's angle SlotDiffuser_JetAngle to 0). It takes nothing but its owner and reads
// ProjectState; every page is rebuilt from it when shown. It opens on "Воздухораспределение",
// the room section of the discharge mode, whose menu explains the separation point and the
// penetration distance and opens the placement view (TForm31 or TForm32) and the jet-type
// picture (TForm33); in the wall modes the track bar under it sets the jet's angle, the only
// saved value the window writes (besides the unsaved slot width and drawing sizes). Then
// "Результаты" (the results text, with the sound table's message) and "Спецификация" (the
// legend). Both "Напечатать" buttons print the one-page report (design/slot/slot_report.h).
// It is built on the results frame of the terminals (terminal_windows/results_pages_form.h).

#include "design/forms/terminal_windows/results_pages_form.h"

class QLabel;
class QSlider;

namespace mur5 {

class TForm30 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm30(QWidget* owner);

  // Shows the angle controls only where the mode has a jet angle.
  void FormShow();
  // The section of the mode, and the track bar set to the stored angle.
  void TabSheet1Show();
  // Stores the track bar's angle and draws the section again where the mode needs it.
  void TrackBar5Change();
  // The results text; the sound table's limit in a message box.
  void TabSheet2Show();
  // The legend.
  void TabSheet3Show();
  void SeparationPoint1Click();  // "Точка отрыва при охлаждении"
  void PenetrationDistance1Click();  // "Расстояние проникания для отопления"
  void Placement1Click();  // "Размещение диффузоров": TForm32 in the wall modes
  void TypeAirDischarge1Click();  // "Тип струи": TForm33
  // "Напечатать" of both pages: the print dialog, then the report of the design.
  void Button4Click();

  QLabel* Label3 = nullptr;       // "Угол"
  QSlider* TrackBar5 = nullptr;   // 0 … 60°
  QLabel* StaticText1 = nullptr;  // the angle, "%1.0f °"
  QAction* SeparationPoint1 = nullptr;
  QAction* PenetrationDistance1 = nullptr;
  QAction* Placement1 = nullptr;
  QAction* Typeofairdischarge1 = nullptr;

 private:
  void DrawSection();
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenSlotResults(QWidget* owner);

}  // namespace mur5
