#include "design/forms/slot_results/slot_views.h"

namespace mur5 {

void OpenSlotCeilingView(QWidget* owner) {
  TForm31 form(owner);
  form.exec();
}

void OpenSlotWallView(QWidget* owner) {
  TForm32 form(owner);
  form.exec();
}

}  // namespace mur5
