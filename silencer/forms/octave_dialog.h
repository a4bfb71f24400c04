#pragma once
// The octave spectra of the silencer program, one value per band from 63 to 8000 Hz:
// TForm3 "De Data", the requested attenuation, and TForm4 "Fan", the fan's sound power. Both
// are the same window with their own labels and values.

#include <array>

#include "platform/qt/legacy_form.h"
#include "silencer/core/silencer_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rq {

class OctaveDialog : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // The edits show the non-zero values of the spectrum in "%1.2f"; the others stay empty.
  void FormShow();
  // "OK": stores each edit (empty = 0) into the spectrum, then closes.
  void Button1Click();
  // "Cancel": closes and stores nothing.
  void Button2Click();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QLineEdit* Edit7 = nullptr;
  QLineEdit* Edit8 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  // Edit1 (63 Hz) .. Edit8 (8000 Hz).
  std::array<QLineEdit*, kBandCount> Edits() const;

 protected:
  // `labelStem` "De" or "Lw" starts each label ("De 63Hz [dB]").
  OctaveDialog(QWidget* owner, const char* name, const char* caption, const char* labelStem);

 private:
  // The spectrum the dialog edits, in the state record.
  virtual Octaves& Values() = 0;
  // After OK has stored the values.
  virtual void Stored() {}
};

class TForm3 : public OctaveDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* owner);

 private:
  Octaves& Values() override;
  // The main window's De250 edit shows the new 250 Hz request (empty for 0).
  void Stored() override;
};

class TForm4 : public OctaveDialog {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* owner);

 private:
  Octaves& Values() override;
};

}  // namespace rq
