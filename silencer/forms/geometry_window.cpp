#include "silencer/forms/geometry_window.h"

#include "platform/qt/forms.h"

namespace rq {

TForm11::TForm11(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm11");
  setFont(platform::LegacyFont("MS Sans Serif", 14));
  platform::SetupFixedDialog(this, 771, 605, "Geometry");
}

}  // namespace rq
