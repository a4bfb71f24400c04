#pragma once
// TForm12 "Print Preview": the data sheet of the silencer the main window has just computed,
// previewed in Image1 and printed on one page, in the language and with the template chosen
// in the window. One routine, PrintToCanvas, draws the preview and the printed page.

#include <array>

#include "platform/core/canvas.h"
#include "platform/core/error.h"
#include "platform/qt/legacy_form.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace platform {
class ImageBox;
}

namespace rq {

class TForm12 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm12(QWidget* owner);

  // Each showing starts in English without geometry, then paints.
  void FormShow();
  // Draws the sheet into Image1. A logo that cannot be loaded is reported once per window; the
  // sheet is drawn without it.
  void FormPaint();
  // RadioButton1Click .. RadioButton7Click: language 0 .. 6, then paint.
  void LanguageClick(int language);
  // Geometry in place of the air-flow noise chart while checked, then paint.
  void CheckBox1Click();
  void Button1Click();
  // Print dialog; on OK one page with the sheet as the preview shows it. Cancel begins nothing;
  // a missing logo prints the page without it and says so; a job is always ended or aborted.
  void Button2Click();

  // The data sheet of the current state and print settings on `canvas`; the logo's error when
  // it cannot be loaded (everything else is drawn).
  platform::Result<void> PrintToCanvas(platform::Canvas& canvas);

  QFrame* Panel1 = nullptr;
  platform::ImageBox* Image1 = nullptr;         // 428 × 607
  QPushButton* Button1 = nullptr;               // "OK"
  QPushButton* Button2 = nullptr;               // "Print"
  QGroupBox* GroupBox2 = nullptr;               // "Template"
  QCheckBox* CheckBox1 = nullptr;               // "Geometry"
  QGroupBox* GroupBox1 = nullptr;               // "Language"
  std::array<QRadioButton*, 7> RadioButtons{};  // RadioButton1 .. RadioButton7

 private:
  bool m_logoReported = false;
};

}  // namespace rq
