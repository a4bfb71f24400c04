/*
 * Each function builds its window on the stack and blocks in exec() until it closes.
 */
#include "design/forms/ceiling_results/ceiling_results_form.h"

namespace mur5 {

void OpenRa5Results(QWidget* owner) {
  TForm23 form(owner);
  form.exec();
}

void OpenRe1Results(QWidget* owner) {
  TForm24 form(owner);
  form.exec();
}

void OpenDa1Results(QWidget* owner) {
  TForm25 form(owner);
  form.exec();
}

}  // namespace mur5
