#include "design/forms/slot/slot_results_form.h"

namespace mur5 {

void OpenSlotResults(QWidget* owner) {
  TForm30 form(owner);
  form.exec();
}

}  // namespace mur5
