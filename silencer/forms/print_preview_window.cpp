#include "silencer/forms/print_preview_window.h"

#include "platform/qt/forms.h"

namespace rq {

TForm12::TForm12(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm12");
  setFont(platform::LegacyFont("MS Sans Serif", 14));
  platform::SetupFixedDialog(this, 596, 639, "Print Preview");
}

}  // namespace rq
