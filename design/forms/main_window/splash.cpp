/*
 * Paints the start-up picture in code, back to front: the gradient first, then five jets, then two
 * lines of text, each step covering what lies beneath it.
 */
#include "design/forms/main_window/splash.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace mur5 {

namespace {
constexpr int kSplashWidth = platform::SplashWindow::kWidth;
constexpr int kSplashHeight = platform::SplashWindow::kHeight;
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
  for (int i = 0; i < 5; ++i) {
    int y = 160 + i * 22;
    p.drawLine(40, y, 120, y);
    QPainterPath jet(QPointF(120, y));
    // The first control point shares the start's y, so the curve continues the straight line
    // without a kink. The ends fan out by 34 pixels per jet (22 + 12), from y = 230 to 366.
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
  // Text takes the pen's colour, so the title above still has the jets' dark red.
  p.setPen(Qt::black);
  p.drawText(QRect(0, 330, kSplashWidth, 40), Qt::AlignHCenter,
             "Программа для расчета воздухораспределения");
  return picture;
}

}  // namespace mur5
