/*
 * Names the application and paints the start-up picture in code, so no image file is needed. The
 * picture is built back to front: sky, casing, splitters, air lines, captions. QPixmap needs a
 * running GUI application, so one must exist before SplashPicture() is called.
 */
#include "silencer/forms/splash.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace rq {

namespace {
constexpr int kSplashWidth = platform::SplashWindow::kWidth;
constexpr int kSplashHeight = platform::SplashWindow::kHeight;
}  // namespace

void NameApplication() { QCoreApplication::setApplicationName("Tarvo RQ"); }

QPixmap SplashPicture() {
  QPixmap picture(kSplashWidth, kSplashHeight);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kSplashHeight);
  sky.setColorAt(0, QColor(236, 242, 248));
  sky.setColorAt(1, QColor(180, 198, 220));
  p.fillRect(picture.rect(), sky);

  // A splitter silencer seen from the front: the casing and five splitters.
  const QRect casing(205, 130, 280, 170);
  p.setPen(QPen(QColor(64, 64, 64), 3));
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(casing);
  p.setBrush(QColor(192, 192, 192));
  constexpr int kSplitters = 5;
  // 280 / 5 gives a pitch of 56: each splitter is 28 wide and starts 14 into its pitch, which
  // leaves gaps of 28 between splitters and 14 at the casing walls.
  const int pitch = casing.width() / kSplitters;
  for (int i = 0; i < kSplitters; ++i) {
    p.drawRect(casing.left() + i * pitch + pitch / 4, casing.top(), pitch / 2, casing.height());
  }
  // Air flowing in on the left, quieter on the right.
  p.setPen(QPen(QColor(128, 0, 0), 3));
  // The lines lie at y = 170, 215 and 260, within the casing's 130 to 300, and stop 25 short of it
  // on both sides.
  for (int i = 0; i < 3; ++i) {
    int y = casing.top() + 40 + i * 45;
    p.drawLine(60, y, 180, y);
    p.drawLine(510, y, 630, y);
  }

  QFont title("Liberation Sans");
  // Pixel sizes keep the text in proportion to the fixed picture whatever the screen's resolution.
  title.setPixelSize(54);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(128, 0, 0));
  p.drawText(QRect(0, 30, kSplashWidth, 70), Qt::AlignHCenter, "Tarvo RQ");
  QFont sub("Liberation Sans");
  sub.setPixelSize(22);
  p.setFont(sub);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 340, kSplashWidth, 40), Qt::AlignHCenter, "Splitter silencer design");
  return picture;
}

}  // namespace rq
