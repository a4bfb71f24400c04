#include "design/forms/duct/duct_results_form.h"

namespace mur5 {

void OpenDuctResults(QWidget* owner) {
  TForm34 form(owner);
  form.exec();
}

}  // namespace mur5
