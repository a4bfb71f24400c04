#include "design/forms/ceiling_plan/ceiling_plan_form.h"

#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

TForm28::TForm28(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm28");
  platform::SetupFixedDialog(this, 902, 586, "Разместить");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Panel2 = platform::MakePanel(this, "Panel2", 0, 0, 902, 545);
  Image1 = platform::MakeImageBox(Panel2, "Image1", 1, 1, 900, 543);
  Image1->setToolTip("Размещение на потолке (вид сверху)");
  Panel1 = platform::MakePanel(this, "Panel1", 0, 550, 902, 36);
  Button1 = platform::MakeButton(Panel1, "Button1", "Закрыть", 674, 5, 154, 25);
  Button1->setFont(platform::LegacyFont("Arial", 18));
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void TForm28::Button1Click() { close(); }

void OpenCeilingPlanView(QWidget* owner) {
  TForm28 form(owner);
  form.exec();
}

}  // namespace mur5
