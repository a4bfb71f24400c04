#pragma once
// TSplashForm: the borderless start-up picture, shown until more than five seconds after the
// main window was built.

#include <QPixmap>

#include "platform/qt/splash_window.h"

namespace mur5 {

// The splash picture, drawn by the program itself (690 × 444).
QPixmap SplashPicture();

class TSplashForm : public platform::SplashWindow {
 public:
  TSplashForm() : SplashWindow(SplashPicture()) {}
};

}  // namespace mur5
