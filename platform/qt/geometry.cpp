/*
 * Turns 120-ppi layout numbers into positions and sizes for the current screen. Px asks the
 * services for the resolution on each call, and the layout helpers pass their numbers through it.
 * A dialog must have its size before it is centred, because the offset is half the window's
 * current size.
 */
#include "platform/qt/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/core/services.h"

namespace platform {

int Px(int legacyPixels) {
  int ppi = Services::Current().ScreenPixelsPerInch();
  if (ppi <= 0) ppi = 120;
  // At 96 ppi, 7 layout pixels give 5.6, which becomes 6.
  return static_cast<int>(std::lround(static_cast<double>(legacyPixels) * ppi / 120.0));
}

QRect LegacyRect(int x, int y, int width, int height) {
  // Each number is rounded separately: at 96 ppi, x 3 and width 3 end at 4, while Px(6) is 5.
  return QRect(Px(x), Px(y), Px(width), Px(height));
}

void SetLegacyGeometry(QWidget* widget, int x, int y, int width, int height) {
  widget->setGeometry(LegacyRect(x, y, width, height));
}

void SetupFixedDialog(QWidget* window, int clientWidth, int clientHeight, const QString& caption) {
  window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  window->setWindowTitle(caption);
  window->setFixedSize(Px(clientWidth), Px(clientHeight));
  CenterOnScreen(window);
}

void CenterOnScreen(QWidget* window) {
  QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace platform
