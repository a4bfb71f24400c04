#pragma once
// TForm28 "Разместить": the ceiling diffuser placement plan seen from above, opened by
// "Вид размещения" on the ceiling diffuser tab once its placement check passes. It takes
// nothing but its owner, reads ProjectState and writes nothing. Showing it draws the ceiling
// seen from above with the diffusers at their places once, and fills the eight labels of the
// placement values under it; "Закрыть" closes it. The result windows open it from their
// picture's menu without the check.

#include "platform/qt/legacy_form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class ImageBox;
}  // namespace platform

namespace mur5 {

class TForm28 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  explicit TForm28(QWidget* owner);

  void FormShow();      // the plan and the labels
  void Button1Click();  // "Закрыть"

  QFrame* Panel2 = nullptr;
  platform::ImageBox* Image1 = nullptr;  // the plan
  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;  // X1
  QLabel* Label2 = nullptr;  // X2
  QLabel* Label3 = nullptr;  // X3
  QLabel* Label4 = nullptr;  // X4
  QLabel* Label5 = nullptr;  // nl
  QLabel* Label6 = nullptr;  // nb
  QLabel* Label7 = nullptr;  // dl
  QLabel* Label8 = nullptr;  // db
  QPushButton* Button1 = nullptr;
};

// A fresh plan with `owner` as owner, shown modally and destroyed when it closes.
void OpenCeilingPlanView(QWidget* owner);

}  // namespace mur5
