#pragma once
// TSplashForm: the silencer program's borderless start-up picture, shown until more than five
// seconds after the main window was built.

#include <QPixmap>

#include "platform/qt/splash_window.h"
class QPixmap;

namespace rq {

// Names the application "Tarvo RQ", the caption of the framework's own error box. Only the
// application name is set: a display name would be appended by the window system to every
// title ("Tarvo RQ - project.pro — Tarvo RQ", "Calculation — Tarvo RQ").
void NameApplication();

// The splash picture, drawn by the program itself (690 × 444).
QPixmap SplashPicture();

class TSplashForm : public platform::SplashWindow {
 public:
  TSplashForm() : SplashWindow(SplashPicture()) {}
};

}  // namespace rq
