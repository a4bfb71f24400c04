#pragma once
// The results windows of the variable diffusers: TForm26 "Переменные диффузоры DE-11" for DE-11
// and ZA-11VA (VarDiffuser_Type 0 and 1) and TForm29 "Переменные диффузоры VA-8" (2, in
// va8_results_form.h), opened by
// "Вычислить" on the variable diffuser tab once the design passes its checks. Both have the
// pages "Результаты" (results text, "Напечатать", "Закрыть") and "Спецификация" (legend,
// "Закрыть"). Each takes nothing but its owner and reads ProjectState; this base lays out the
// pages (terminal_windows/two_page_results_form.h), each window fills them and prints its own
// report.

#include "design/forms/terminal_windows/two_page_results_form.h"
#include "design/project/mur_file.h"
#include "design/project/project_state.h"

namespace mur5 {

class VariableResultsForm : public TwoPageResultsForm {
  Q_OBJECT

 public:
  platform::PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;    // "Результаты"
  QLabel* Label1 = nullptr;        // the results text
  QPushButton* Button1 = nullptr;  // "Напечатать"
  QPushButton* Button3 = nullptr;  // "Закрыть"
  QWidget* TabSheet2 = nullptr;    // "Спецификация"
  QLabel* Label2 = nullptr;        // the legend
  QPushButton* Button4 = nullptr;  // "Закрыть"

 protected:
  VariableResultsForm(QWidget* owner, const char* name, const char* caption);

 private:
  // What the window writes back (a searched angle, a washer count, a mounting height) is the
  // computation's: a project unchanged when the window opens is unchanged when it goes.
  const ResultWriteBacks m_writeBacks{State()};
};

// DE-11 and ZA-11VA (de11_results_form.cpp): the results page with its limit messages and
// write-backs, the legend and the printed report.
class TForm26 : public VariableResultsForm {
  Q_OBJECT

 public:
  explicit TForm26(QWidget* owner);

  // Builds the results text (design/variable/de11_result_text.h), shows its messages, then
  // puts the text into Label1; a searched solution is written back into ProjectState.
  void TabSheet1Show();
  void TabSheet2Show();  // the legend
  void Button1Click();   // "Напечатать"
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenDe11Results(QWidget* owner);  // TForm26

}  // namespace mur5
