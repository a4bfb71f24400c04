#include "design/forms/ceiling_plan/ceiling_plan_form.h"

#include "platform/qt/image_box.h"

namespace mur5 {

TForm28::TForm28(QWidget* owner) : PlacementViewForm(owner, "TForm28") {
  Image1->setToolTip("Размещение на потолке (вид сверху)");
}

void OpenCeilingPlanView(QWidget* owner) {
  TForm28 form(owner);
  form.exec();
}

}  // namespace mur5
