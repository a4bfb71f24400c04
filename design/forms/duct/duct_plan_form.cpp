#include "design/forms/duct/duct_plan_form.h"

namespace mur5 {

void OpenDuctPlanView(QWidget* owner) {
  TForm35 form(owner);
  form.exec();
}

}  // namespace mur5
