#pragma once
// TForm11 "Расход воздуха в м3/час": the room's supply air flow given in m³/h instead of l/s.
// Every terminal page of the design form opens it from its button of that caption and then
// shows Air_Flow in its own flow edit.

#include "platform/qt/legacy_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mur5 {

class TForm11 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // An empty edit; the flow stored so far is not shown. Neither button is the default or the
  // cancel button: Enter and Escape press neither.
  explicit TForm11(QWidget* owner);

  // "OK": an empty edit is refused with a message (the dialog stays open); otherwise the
  // number is converted into Air_Flow and the dialog closes.
  void Button1Click();
  // "Cancel" (and the close box): closes, nothing stored.
  void Button2Click();

  QLabel* Label12 = nullptr;
  QLineEdit* Edit1 = nullptr;  // m³/h
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
};

}  // namespace mur5
