#pragma once
// TForm2 "Project Data": the five project texts that the data sheet and the list export show.

#include "platform/qt/legacy_form.h"
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rq {

class TForm2 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // FormShow runs on the first show; Escape closes the dialog, storing nothing.
  explicit TForm2(QWidget* owner);

  // The edits show the five texts of the project.
  void FormShow();
  // "Close": stores the five texts as typed (a line break becomes a blank, a text is cut to
  // 255 bytes), then closes. The close box and Alt+F4 store them as "Close" does.
  void Button1Click();
  bool FormCloseQuery();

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

 private:
  std::array<QLineEdit*, 5> Edits() const { return {Edit1, Edit2, Edit3, Edit4, Edit5}; }
  void StoreTexts();
};

}  // namespace rq
