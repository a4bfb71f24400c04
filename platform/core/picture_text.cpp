#include "platform/core/picture_text.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The printed pages' floor: a 9-pixel cell at 96 ppi.
constexpr double kPrintedPixelsAt96 = 9;
// The capitals of the forms' labels at 96 ppi: 8 pixels.
constexpr double kCapitalInches = 1.0 / 12;
// The pictures' face (Arial and its metric-compatible substitute), in parts of its em: capital
// height, ascent and descent.
constexpr double kCapitalOfEm = 1409.0 / 2048;
constexpr double kAscentOfEm = 1854.0 / 2048;
constexpr double kDescentOfEm = 434.0 / 2048;
}  // namespace

int LegiblePixelSize(int pixelsPerInch) {
  return std::max(1, static_cast<int>(kCapitalInches * pixelsPerInch / kCapitalOfEm));
}

int LegibleTextHeight(const Canvas& canvas) {
  if (!canvas.OnScreen()) {
    return static_cast<int>(std::ceil(kPrintedPixelsAt96 * canvas.PixelsPerInch() / 96.0));
  }
  const double em = LegiblePixelSize(canvas.PixelsPerInch());
  return static_cast<int>(std::lround(em * kAscentOfEm) + std::lround(em * kDescentOfEm));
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
