#pragma once
// TForm34 "Круглые щелевые диффузоры": the results window of the round slot diffusers on
// exposed ducts, opened by "Вычислить" on the round slot diffuser tab once the design passes
// its checks (which set the jet rotation DuctDiffuser_Angle to 0). It takes nothing but its
// owner and reads ProjectState. The section, the results and the legend are not built yet: the
// window shows its pages empty.

#include "design/forms/terminal_windows/results_pages_form.h"

namespace mur5 {

class TForm34 : public ResultsPagesForm {
  Q_OBJECT

 public:
  explicit TForm34(QWidget* owner)
      : ResultsPagesForm(owner, "TForm34", "Круглые щелевые диффузоры") {}
};

// A fresh window with `owner` as owner, shown modally and destroyed when it closes.
void OpenDuctResults(QWidget* owner);

}  // namespace mur5
