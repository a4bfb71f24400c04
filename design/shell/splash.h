#pragma once
// TSplashForm: the borderless start-up picture, shown until more than five seconds after the
// main window was built.

#include <QWidget>

class QLabel;

namespace mur5 {

class TSplashForm : public QWidget {
  Q_OBJECT

 public:
  TSplashForm();

  // Shows the splash and paints it at once, before anything else runs; the client area is
  // 690 × 444 pixels whatever the screen's resolution.
  void FormShow();
  // The wait of the hide: returns when more than five seconds have passed since the call
  // (without spinning the processor); the caller then hides and closes the splash.
  void FormHide();

  QLabel* Image1 = nullptr;
};

// The splash picture, drawn by the program itself (690 × 444).
QPixmap SplashPicture();

}  // namespace mur5
