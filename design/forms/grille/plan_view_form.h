#pragma once
// TForm9 "Разместить": the placement view of the grille row, the wall that carries the grilles
// seen from the middle of the room, with the placement values under it. It only reads the
// project, draws once per opening and changes nothing.

#include "platform/qt/legacy_form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class ImageBox;
}  // namespace platform

namespace mur5 {

class TForm9 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  explicit TForm9(QWidget* owner);

  // Draws the view and fills the labels from the project as it is now.
  void FormShow();
  // "Закрыть".
  void Button1Click();

  QFrame* Panel1 = nullptr;
  platform::ImageBox* Image1 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label1 = nullptr;  // X3
  QLabel* Label2 = nullptr;  // X4
  QLabel* Label3 = nullptr;  // nb
  QLabel* Label4 = nullptr;  // db
  QLabel* Label5 = nullptr;  // mounting height
  QPushButton* Button1 = nullptr;
};

// A fresh view with `owner` as owner, shown modally and destroyed when it closes.
void OpenGrillePlanView(QWidget* owner);

}  // namespace mur5
