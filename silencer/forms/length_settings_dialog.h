#pragma once
// TForm8 "Length Settings": the shortest and longest length and the step that the minimal-length
// search tries.

#include "platform/qt/legacy_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rq {

class TForm8 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // FormShow runs on the first show; Escape closes the dialog, storing nothing.
  explicit TForm8(QWidget* owner);

  // The edits show LengthSearch_Min, _Max and _Step in their shortest form (500, 3000, 250).
  void FormShow();
  // "OK": reads the three edits as numbers (an empty edit or one without a number reads 0)
  // into the length search, without any check, and closes.
  void Button1Click();
  // "Cancel": closes and stores nothing.
  void Button2Click();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
};

}  // namespace rq
