#include "design/forms/terminal_windows/placement_view_form.h"

#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

PlacementViewForm::PlacementViewForm(QWidget* owner, const char* name)
    : platform::LegacyDialog(owner) {
  setObjectName(name);
  platform::SetupFixedDialog(this, 902, 586, "Разместить");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Panel2 = platform::MakePanel(this, "Panel2", 0, 0, 902, 545);
  Image1 = platform::MakeImageBox(Panel2, "Image1", 1, 1, 900, 543);
  Panel1 = platform::MakePanel(this, "Panel1", 0, 550, 902, 36);
  Button1 = platform::MakeButton(Panel1, "Button1", "Закрыть", 674, 5, 154, 25);
  Button1->setFont(platform::LegacyFont("Arial", 18));
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void PlacementViewForm::Button1Click() { close(); }

}  // namespace mur5
