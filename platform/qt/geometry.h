#pragma once
// Window geometry of the legacy layouts: positions and sizes are pixels of a layout made at
// 120 pixels per inch, scaled to the screen's resolution (Services::ScreenPixelsPerInch, so
// that tests can fix it; ScriptedServices answers 120, which makes Px the identity).

#include <QRect>
#include <QString>

class QWidget;

namespace platform {

// round(legacyPixels * screen ppi / 120), halves away from zero.
int Px(int legacyPixels);

// The legacy rectangle (left, top, width, height) scaled with Px.
QRect LegacyRect(int x, int y, int width, int height);

// Places `widget` in its parent at the scaled legacy position and size.
void SetLegacyGeometry(QWidget* widget, int x, int y, int width, int height);

// Makes `window` a fixed-size dialog as the legacy forms were: client area clientWidth x
// clientHeight legacy pixels (scaled), no resizing, a title bar with the close box only (no
// minimise or maximise), the caption as given, centred on its screen's available area.
void SetupFixedDialog(QWidget* window, int clientWidth, int clientHeight, const QString& caption);

// Centres `window` on its screen's available area (SetupFixedDialog does it once; call it again
// after changing the size).
void CenterOnScreen(QWidget* window);

}  // namespace platform
