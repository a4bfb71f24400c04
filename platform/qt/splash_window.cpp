#include "platform/qt/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "platform/core/services.h"
#include "platform/core/splash_rules.h"

namespace platform {

SplashWindow::SplashWindow(const QPixmap& picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("TSplashForm");
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setScaledContents(true);
  Image1->setPixmap(picture);
}

void SplashWindow::FormShow() {
  setFixedSize(kWidth, kHeight);
  Image1->setGeometry(0, 0, kWidth, kHeight);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
  show();
  repaint();
  QApplication::processEvents();
}

void SplashWindow::FormHide() {
  auto& services = Services::Current();
  SplashWait(services, services.Now());
}

}  // namespace platform
