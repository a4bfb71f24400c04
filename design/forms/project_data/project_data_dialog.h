#pragma once
// TForm14 "Данные о проекте": the five project texts that every report prints in its head,
// with buttons on to the criteria form and the design form.

#include "platform/qt/legacy_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mur5 {

class TForm14 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // No button is the cancel button: Escape does not close the dialog.
  explicit TForm14(QWidget* owner);

  // Runs on every show: the edits show the five texts.
  void FormShow();
  void Edit1Exit();
  void Edit2Exit();
  void Edit3Exit();
  void Edit4Exit();
  void Edit5Exit();
  // Runs however the dialog closes: stores the five texts.
  void FormClose();
  void Button1Click();
  void Button2Click();
  void Button3Click();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
};

}  // namespace mur5
