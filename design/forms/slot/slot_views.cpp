#include "design/forms/slot/slot_views.h"

#include "platform/qt/image_box.h"

namespace mur5 {

TForm31::TForm31(QWidget* owner) : PlacementViewForm(owner, "TForm31") {
  Image1->setToolTip("Размещение на потолке (вид сверху)");
}

void OpenSlotCeilingView(QWidget* owner) {
  TForm31 form(owner);
  form.exec();
}

void OpenSlotWallView(QWidget* owner) {
  TForm32 form(owner);
  form.exec();
}

}  // namespace mur5
