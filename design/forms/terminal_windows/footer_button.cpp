/*
 * Makes a button of the common footer size and font; binding its click is left to the caller.
 */
#include "design/forms/terminal_windows/footer_button.h"

#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

QPushButton* MakeFooterButton(QWidget* page, const char* name, const char* text, int x) {
  QPushButton* b = platform::MakeButton(page, name, text, x, 526, 153, 24);
  b->setFont(platform::LegacyFont("Arial", 18));
  return b;
}

}  // namespace mur5
