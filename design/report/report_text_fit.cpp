#include "design/report/report_text_fit.h"

#include <algorithm>
#include <cmath>

namespace mur5::report {
namespace {

bool Fits(platform::Canvas& canvas, double x, const std::string& text, double right) {
  return x + canvas.TextWidth(text) <= right;
}

}  // namespace

int DrawFittedText(platform::Canvas& canvas, double x, double y, const std::string& text,
                   double right) {
  const int height = canvas.font.height;
  if (height <= 0 || !std::isfinite(x) || Fits(canvas, x, text, right)) {
    canvas.TextOut(x, y, text);
    return height;
  }
  // The width grows about in step with the height: start from the proportional height and
  // step down from there until the text fits.
  const int wide = canvas.TextWidth(text);
  const double room = right - x;
  int fitted = wide > 0 && room > 0 ? static_cast<int>(height * room / wide) : 1;
  fitted = std::clamp(fitted, 1, height - 1);
  canvas.font.height = fitted;
  while (fitted > 1 && !Fits(canvas, x, text, right)) canvas.font.height = --fitted;
  canvas.TextOut(x, y, text);
  canvas.font.height = height;
  return fitted;
}

}  // namespace mur5::report
