#include "silencer/forms/nr_graph_window.h"

#include "platform/qt/forms.h"

namespace rq {

TForm10::TForm10(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm10");
  setFont(platform::LegacyFont("MS Sans Serif", 14));
  platform::SetupFixedDialog(this, 771, 605, "Nr Graph");
}

}  // namespace rq
