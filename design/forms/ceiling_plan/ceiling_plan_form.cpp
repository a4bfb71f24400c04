#include "design/forms/ceiling_plan/ceiling_plan_form.h"

namespace mur5 {

void OpenCeilingPlanView(QWidget* owner) {
  TForm28 form(owner);
  form.exec();
}

}  // namespace mur5
