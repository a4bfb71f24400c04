#pragma once
// TForm11 "Geometry": the dimensioned drawing of the silencer of the main window's d, B, H, L, s
// and n, drawn into Image1 each time the window is shown.

#include "platform/qt/legacy_form.h"

class QFrame;
class QPushButton;

namespace platform {
class ImageBox;
}

namespace rq {

class TForm11 : public platform::LegacyDialog {
  Q_OBJECT

 public:
  // Owned by the main window, shown modally, destroyed by the caller when it closes.
  explicit TForm11(QWidget* owner);

  // Clears Image1 to white and draws the geometry at the picture's size.
  void FormPaint();
  void Button1Click();

  QFrame* Panel1 = nullptr;
  platform::ImageBox* Image1 = nullptr;  // 741 × 524
  QPushButton* Button1 = nullptr;        // "Close"
};

}  // namespace rq
