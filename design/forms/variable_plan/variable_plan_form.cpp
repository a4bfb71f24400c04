#include "design/forms/variable_plan/variable_plan_form.h"

#include "platform/qt/image_box.h"

namespace mur5 {

TForm27::TForm27(QWidget* owner) : PlacementViewForm(owner, "TForm27") {
  Image1->setToolTip("Размещение на потолке или выше (вид сверху)");
}

void OpenVariablePlanView(QWidget* owner) {
  TForm27 form(owner);
  form.exec();
}

}  // namespace mur5
