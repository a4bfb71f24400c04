#pragma once
// TForm12 "Расчет диффузоров": the results window of the swirl diffusers RU-4, VA-7, ZA-8 and
// ZU-9 (Diffuser_Type 0, 2, 3, 4), opened by "Вычислить" on the ceiling diffuser tab once the
// design passes its checks. It takes nothing but its owner and reads ProjectState when a page
// is shown. It opens on "Результаты", whose text is computed afresh each time the page is shown;
// "Спецификация" holds the legend; "Напечатать" prints the one-page report. It writes nothing
// back.

#include "design/forms/terminal_windows/two_page_results_form.h"

namespace mur5 {

class TForm12 : public TwoPageResultsForm {
  Q_OBJECT

 public:
  explicit TForm12(QWidget* owner);

  // The results text of the project's diffuser. A diffuser outside the catalogue or a product
  // table that cannot be read is shown in the error box and leaves the text as it was.
  void TabSheet1Show();
  // The legend.
  void TabSheet3Show();
  // "Напечатать": the report (the print dialog first; cancel prints nothing).
  void Button2Click();

  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;    // "Результаты"
  QLabel* Label1 = nullptr;        // the results text
  QPushButton* Button2 = nullptr;  // "Напечатать"
  QPushButton* Button1 = nullptr;  // "Закрыть"
  QWidget* TabSheet3 = nullptr;    // "Спецификация"
  QLabel* Label2 = nullptr;        // the legend
  QPushButton* Button3 = nullptr;  // "Закрыть"
};

// A fresh results window with `owner` as owner, shown modally and destroyed when it closes.
void OpenSwirlResults(QWidget* owner);

}  // namespace mur5
