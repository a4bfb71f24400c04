#pragma once
// The results windows of the ceiling diffusers computed from curve fits: TForm23 for RA-5
// (Diffuser_Type 1), TForm24 for RE-1 (5) and TForm25 for DA-1 (6), opened by "Вычислить" on
// the ceiling diffuser tab once the design passes its checks. The three are one design
// "Диффузоры" with per-series settings, on the results frame of the terminals
// (terminal_windows/results_pages_form.h). Each takes nothing but its owner and reads
// ProjectState (RA-5 the connection box and the opening, RE-1 and DA-1 the register and the
// opening). The section, the results and the legend are not built yet: the windows show their
// pages empty.

#include "design/forms/terminal_windows/results_pages_form.h"

namespace mur5 {

class CeilingResultsForm : public ResultsPagesForm {
  Q_OBJECT

 protected:
  CeilingResultsForm(QWidget* owner, const char* name)
      : ResultsPagesForm(owner, name, "Диффузоры") {}
};

class TForm23 : public CeilingResultsForm {
  Q_OBJECT

 public:
  explicit TForm23(QWidget* owner) : CeilingResultsForm(owner, "TForm23") {}
};

class TForm24 : public CeilingResultsForm {
  Q_OBJECT

 public:
  explicit TForm24(QWidget* owner) : CeilingResultsForm(owner, "TForm24") {}
};

class TForm25 : public CeilingResultsForm {
  Q_OBJECT

 public:
  explicit TForm25(QWidget* owner) : CeilingResultsForm(owner, "TForm25") {}
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenRa5Results(QWidget* owner);  // TForm23
void OpenRe1Results(QWidget* owner);  // TForm24
void OpenDa1Results(QWidget* owner);  // TForm25

}  // namespace mur5
