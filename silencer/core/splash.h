#pragma once
// TSplashForm: the silencer program's borderless start-up picture, shown until more than five
// seconds after the main window was built.

#include <QWidget>

class QLabel;
class QPixmap;

namespace rq {

class TSplashForm : public QWidget {
  Q_OBJECT

 public:
  TSplashForm();

  // Shows the splash centred on the screen and paints it at once, before anything else runs;
  // the client area is 690 × 444 pixels whatever the screen's resolution.
  void FormShow();
  // The wait of the hide: returns when more than five seconds have passed since the call,
  // sleeping rather than spinning; the caller then closes the splash.
  void FormHide();

  QLabel* Image1 = nullptr;
};

// The splash picture, drawn by the program itself (690 × 444).
QPixmap SplashPicture();

}  // namespace rq
