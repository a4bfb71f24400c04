#include "design/forms/nozzle/nozzle_results_form.h"

namespace mur5 {

void OpenCeilingNozzleResults(QWidget* owner) {
  TForm39 form(owner);
  form.exec();
}

void OpenDuctNozzleResults(QWidget* owner) {
  TForm40 form(owner);
  form.exec();
}

}  // namespace mur5
