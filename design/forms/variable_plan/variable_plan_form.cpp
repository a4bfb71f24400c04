#include "design/forms/variable_plan/variable_plan_form.h"

#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

TForm27::TForm27(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm27");
  platform::SetupFixedDialog(this, 902, 586, "Разместить");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Panel1 = platform::MakePanel(this, "Panel1", 0, 0, 902, 545);
  Image1 = platform::MakeImageBox(Panel1, "Image1", 1, 1, 900, 543);
  Image1->setToolTip("Размещение на потолке или выше (вид сверху)");
  Panel2 = platform::MakePanel(this, "Panel2", 0, 550, 902, 36);
  Button1 = platform::MakeButton(Panel2, "Button1", "Закрыть", 674, 5, 154, 25);
  Button1->setFont(platform::LegacyFont("Arial", 18));
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void TForm27::Button1Click() { close(); }

void OpenVariablePlanView(QWidget* owner) {
  TForm27 form(owner);
  form.exec();
}

}  // namespace mur5
