#pragma once
// TForm27 "Разместить": the placement plan of the variable diffusers seen from above, opened by
// "Вид размещения" on the variable diffuser tab once its placement check passes, and after a
// successful automatic placement. It takes nothing but its owner, reads ProjectState and
// writes nothing. The plan and its labels are not drawn yet: the window opens empty and its
// "Закрыть" button closes it.

#include "platform/qt/legacy_form.h"

class QFrame;
class QPushButton;

namespace platform {
class ImageBox;
}  // namespace platform

namespace mur5 {

class TForm27 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  explicit TForm27(QWidget* owner);

  void Button1Click();  // "Закрыть"

  QFrame* Panel1 = nullptr;
  platform::ImageBox* Image1 = nullptr;  // the plan
  QFrame* Panel2 = nullptr;
  QPushButton* Button1 = nullptr;
};

// A fresh plan with `owner` as owner, shown modally and destroyed when it closes.
void OpenVariablePlanView(QWidget* owner);

}  // namespace mur5
