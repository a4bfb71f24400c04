/*
 * Draws the start-up picture in code and shows it in a frameless window centred on the primary
 * screen. The constructor only puts the picture into a label; FormShow sets the sizes, places the
 * window and forces the first paint. FormHide then blocks for the splash time and leaves the
 * window visible.
 */
#include "design/shell/splash.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

#include "design/shell/startup.h"
#include "platform/core/services.h"

namespace mur5 {

namespace {
constexpr int kSplashWidth = 690;
constexpr int kSplashHeight = 444;
}  // namespace

QPixmap SplashPicture() {
  QPixmap picture(kSplashWidth, kSplashHeight);
  QPainter p(&picture);
  QLinearGradient sky(0, 0, 0, kSplashHeight);
  sky.setColorAt(0, QColor(232, 240, 248));
  sky.setColorAt(1, QColor(176, 196, 222));
  p.fillRect(picture.rect(), sky);
  p.setPen(QPen(QColor(128, 0, 0), 3));
  // Stylised jets leaving a grille at the left wall.
  p.setBrush(Qt::NoBrush);
  // Outlets sit 22 pixels apart, but the curve ends drop 12 more per jet: y runs from 160 to 248
  // at the wall and from 230 to 366 at the right, so the jets fan out.
  for (int i = 0; i < 5; ++i) {
    int y = 160 + i * 22;
    p.drawLine(40, y, 120, y);
    QPainterPath jet(QPointF(120, y));
    jet.cubicTo(QPointF(330, y), QPointF(520, y + 20), QPointF(640, y + 70 + i * 12));
    p.drawPath(jet);
  }
  QFont title("Liberation Sans");
  title.setPixelSize(54);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRect(0, 40, kSplashWidth, 70), Qt::AlignHCenter, "Tarvo MUR 5.4");
  QFont sub("Liberation Sans");
  sub.setPixelSize(22);
  p.setFont(sub);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 330, kSplashWidth, 40), Qt::AlignHCenter,
             "Программа для расчета воздухораспределения");
  return picture;
}

TSplashForm::TSplashForm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("SplashForm");
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setScaledContents(true);
  Image1->setPixmap(SplashPicture());
}

void TSplashForm::FormShow() {
  // The size must be set before the move below, which centres the window by its own rect().
  setFixedSize(kSplashWidth, kSplashHeight);
  Image1->setGeometry(0, 0, kSplashWidth, kSplashHeight);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
  show();
  // Paints now instead of waiting for the event loop, which start-up work would otherwise hold up.
  repaint();
  QApplication::processEvents();
}

void TSplashForm::FormHide() {
  auto& services = platform::Services::Current();
  SplashWait(services, services.Now());
}

}  // namespace mur5
