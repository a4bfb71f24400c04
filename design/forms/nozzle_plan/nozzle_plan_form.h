#pragma once
// TForm38 "Разместить": the nozzle placement view, opened by "Вид размещения" on the nozzle
// tab once its placement check passes. It takes nothing but its owner, reads ProjectState (the
// mode, the distances, the count and spacing, the mounting height, the outlet and duct
// diameters and the room) and writes nothing. The layout of the mode is not drawn yet: the
// window opens empty and its "Закрыть" button closes it.

#include "platform/qt/legacy_form.h"

class QFrame;
class QPushButton;

namespace platform {
class ImageBox;
}  // namespace platform

namespace mur5 {

class TForm38 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  explicit TForm38(QWidget* owner);

  void Button1Click();  // "Закрыть"

  QFrame* Panel2 = nullptr;
  platform::ImageBox* Image1 = nullptr;  // the layout
  QFrame* Panel1 = nullptr;
  QPushButton* Button1 = nullptr;
};

// A fresh view with `owner` as owner, shown modally and destroyed when it closes.
void OpenNozzlePlanView(QWidget* owner);

}  // namespace mur5
