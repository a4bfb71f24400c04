#pragma once
// TForm29 "Переменные диффузоры VA-8", the results window of the VA-8 (VarDiffuser_Type 2) on
// the frame of the variable diffusers' results windows (variable_results_form.h). Showing
// "Результаты" rebuilds the results text (design/variable/va8_result_text.h), showing its
// messages and writing its values back into the project; "Спецификация" shows the legend;
// "Напечатать" prints the report.

#include "design/forms/variable/variable_results_form.h"

namespace mur5 {

class TForm29 : public VariableResultsForm {
  Q_OBJECT

 public:
  explicit TForm29(QWidget* owner);

  void TabSheet1Show();
  void TabSheet2Show();
  // "Напечатать": the one-page report.
  void Button1Click();
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenVa8Results(QWidget* owner);

}  // namespace mur5
