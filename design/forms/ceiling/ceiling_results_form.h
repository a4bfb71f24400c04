#pragma once
// The results windows of the ceiling diffusers computed from curve fits: TForm23 for RA-5
// (Diffuser_Type 1), TForm24 for RE-1 (5) and TForm25 for DA-1 (6), opened by "Вычислить" on
// the ceiling diffuser tab once the design passes its checks. The three are one design
// "Диффузоры" with per-series settings, on the results frame of the terminals
// (terminal_windows/results_pages_form.h): the room section in cooling with the picture's menu
// for the separation point and the placement plan, the result text and the legend, each
// rebuilt from ProjectState when its page is shown, and the two "Напечатать" buttons of the
// one-page report. Nothing is written into the project.

#include "design/ceiling/ceiling_series.h"
#include "design/forms/terminal_windows/results_pages_form.h"

namespace mur5 {

class CeilingResultsForm : public ResultsPagesForm {
  Q_OBJECT

 public:
  // The room section, only when the supply air is not warmer than the room.
  void TabSheet1Show();
  // The result text.
  void TabSheet2Show();
  // The legend.
  void TabSheet3Show();
  // "Точка отрыва при охлаждении" (SeparationPointforCooling1, the DA-1's
  // PointofSeparationforCooling1): the separation distance of the cold jet, in cooling only.
  // Legacy names: `SeparationPointforCooling1Click`, `PointofSeparationforCooling1Click`.
  void SeparationClick();
  // "Вид размещения": the placement plan TForm28, without the placement check.
  void ShowPlacement1Click();
  // "Напечатать" (Button4 and Button5): the print dialog, then the report of the series on one
  // page, computed again from the project.
  void Button4Click();

 protected:
  struct Settings {
    const char* name;
    ceiling::CeilingSeries series;
    int windowFontHeight;
    int pageFontHeight;  // the page control and its labels
    const char* separationName;
  };
  CeilingResultsForm(QWidget* owner, const Settings& settings);

 private:
  ceiling::CeilingSeries m_series;
};

class TForm23 : public CeilingResultsForm {
  Q_OBJECT

 public:
  explicit TForm23(QWidget* owner);
};

class TForm24 : public CeilingResultsForm {
  Q_OBJECT

 public:
  explicit TForm24(QWidget* owner);
};

class TForm25 : public CeilingResultsForm {
  Q_OBJECT

 public:
  explicit TForm25(QWidget* owner);
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenRa5Results(QWidget* owner);  // TForm23
void OpenRe1Results(QWidget* owner);  // TForm24
void OpenDa1Results(QWidget* owner);  // TForm25

}  // namespace mur5
