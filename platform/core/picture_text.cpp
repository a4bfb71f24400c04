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

std::string FitText(Canvas& canvas, const std::string& text, int room, int largest, int smallest) {
  canvas.font.height = largest;
  while (canvas.font.height > smallest && canvas.TextWidth(text) > room) --canvas.font.height;
  if (canvas.TextWidth(text) <= room) return text;
  const std::string ellipsis = "\u2026";
  // The longest start that fits: the widths of the starts grow with their length.
  std::size_t fits = 0, tooLong = text.size();
  auto start = [&](std::size_t bytes) {
    std::string cut = text.substr(0, bytes);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + ellipsis;
  };
  auto continues = [&](std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
  };
  if (canvas.TextWidth(ellipsis) > room) return {};
  while (true) {
    std::size_t middle = fits + (tooLong - fits) / 2;
    while (middle > fits && continues(middle)) --middle;
    if (middle == fits) {  // the next character's end, when it lies before tooLong
      middle = fits + 1;
      while (continues(middle)) ++middle;
    }
    if (middle >= tooLong) break;
    if (canvas.TextWidth(start(middle)) <= room)
      fits = middle;
    else
      tooLong = middle;
  }
  return start(fits);
}

}  // namespace platform
