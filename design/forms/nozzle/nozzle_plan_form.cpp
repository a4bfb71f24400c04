#include "design/forms/nozzle/nozzle_plan_form.h"

namespace mur5 {

void OpenNozzlePlanView(QWidget* owner) {
  TForm38 form(owner);
  form.exec();
}

}  // namespace mur5
