/*
 * Builds a widget font from a layout's typeface name and height, with its size set in pixels, not
 * points.
 */
#include "platform/qt/fonts.h"

#include "platform/qt/geometry.h"
#include "platform/qt/qt_canvas.h"

namespace platform {

QFont LegacyFont(const std::string& name, int characterHeight, bool bold) {
  QFont font(name == "MS Sans Serif" ? QString("Liberation Sans") : SubstituteTypeface(name));
  font.setPixelSize(Px(characterHeight));
  font.setBold(bold);
  return font;
}

}  // namespace platform
