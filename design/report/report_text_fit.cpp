#include "design/report/report_text_fit.h"

#include <algorithm>
#include <cmath>

namespace mur5::report {
namespace {

bool Fits(platform::Canvas& canvas, double x, const std::string& text, const TextRoom& room) {
  const int blank = room.beforeNextText ? canvas.TextWidth(" ") : 0;
  return x + canvas.TextWidth(text) + blank <= room.right;
}

}  // namespace

FittedText DrawFittedText(platform::Canvas& canvas, double x, double y, const std::string& text,
                          const TextRoom& room) {
  const int height = canvas.font.height;
  const int smallest = std::max(1, room.smallestHeight);
  if (height <= 0 || !std::isfinite(x) || Fits(canvas, x, text, room)) {
    canvas.TextOut(x, y, text);
    return {height, true};
  }
  if (height <= smallest) {
    canvas.TextOut(x, y, text);
    return {height, false};
  }
  // The width grows about in step with the height: start from the proportional height and
  // step down from there until the text fits.
  const int wide = canvas.TextWidth(text);
  const double space = room.right - x;
  int fitted = wide > 0 && space > 0 ? static_cast<int>(height * space / wide) : smallest;
  fitted = std::clamp(fitted, smallest, height - 1);
  canvas.font.height = fitted;
  while (fitted > smallest && !Fits(canvas, x, text, room)) canvas.font.height = --fitted;
  const bool fits = Fits(canvas, x, text, room);
  canvas.TextOut(x, y, text);
  canvas.font.height = height;
  return {fitted, fits};
}

}  // namespace mur5::report
