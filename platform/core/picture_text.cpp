#include "platform/core/picture_text.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double kLegiblePixelsAt96 = 9;
}

int LegibleTextHeight(const Canvas& canvas) {
  return static_cast<int>(std::ceil(kLegiblePixelsAt96 * canvas.PixelsPerInch() / 96.0));
}

int PictureTextHeight(const Canvas& canvas, double fractionOfWidth) {
  const double scaled = fractionOfWidth * canvas.Width();
  const int height = std::isfinite(scaled) && scaled < 1e6 ? static_cast<int>(scaled) : 0;
  return std::max(height, LegibleTextHeight(canvas));
}

void SetPictureFont(Canvas& canvas, double legacyPixels, double legacyWidth) {
  canvas.font.height = PictureTextHeight(canvas, legacyWidth > 0 ? legacyPixels / legacyWidth : 0);
}

}  // namespace platform
