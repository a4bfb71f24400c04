#include "design/forms/variable_results/va8_results_form.h"

namespace mur5 {

void OpenVa8Results(QWidget* owner) {
  TForm29 form(owner);
  form.exec();
}

}  // namespace mur5
