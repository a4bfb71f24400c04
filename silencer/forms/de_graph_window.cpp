#include "silencer/forms/de_graph_window.h"

#include "platform/qt/forms.h"

namespace rq {

TForm9::TForm9(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm9");
  setFont(platform::LegacyFont("MS Sans Serif", 14));
  platform::SetupFixedDialog(this, 771, 605, "De Graph");
}

}  // namespace rq
