#pragma once
// TForm29 "Переменные диффузоры VA-8", the results window of the VA-8 (VarDiffuser_Type 2) on
// the frame of the variable diffusers' results windows (variable_results_form.h).

#include "design/forms/variable_results/variable_results_form.h"

namespace mur5 {

class TForm29 : public VariableResultsForm {
  Q_OBJECT

 public:
  explicit TForm29(QWidget* owner)
      : VariableResultsForm(owner, "TForm29", "Переменные диффузоры VA-8") {}
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenVa8Results(QWidget* owner);

}  // namespace mur5
