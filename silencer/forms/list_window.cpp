#include "silencer/forms/list_window.h"

#include "platform/qt/forms.h"

namespace rq {

TForm13::TForm13(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm13");
  setFont(platform::LegacyFont("MS Sans Serif", 14));
  platform::SetupFixedDialog(this, 771, 605, "List");
}

}  // namespace rq
