#include "design/forms/auto_selection/auto_selection_form.h"

#include <QPushButton>

#include "platform/qt/forms.h"

namespace mur5 {

TForm13::TForm13(QWidget* owner) : platform::LegacyDialog(owner) {
  setObjectName("TForm13");
  platform::SetupFixedDialog(this, 902, 586, "Расчет диффузоров");
  setFont(platform::LegacyFont("MS Sans Serif", 13));
  Button1 = platform::MakeButton(this, "Button1", "Закрыть", 672, 526, 153, 24);
  platform::BindClick(Button1, [this] { Button1Click(); });
}

void TForm13::Button1Click() { close(); }

void OpenAutoSelection(QWidget* owner) {
  TForm13 form(owner);
  form.exec();
}

}  // namespace mur5
