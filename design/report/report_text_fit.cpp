#include "design/report/report_text_fit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace mur5::report {
namespace {

bool Fits(platform::Canvas& canvas, double x, const std::string& text, const TextRoom& room) {
  const int blank = room.beforeNextText ? canvas.TextWidth(" ") : 0;
  return x + canvas.TextWidth(text) + blank <= room.right;
}

constexpr const char* kEllipsis = "…";

// The longest start of `text`, whole UTF-8 characters less the blanks before the cut, that fits
// `room` with kEllipsis after it, with kEllipsis; kEllipsis alone when none does.
std::string CutToFit(platform::Canvas& canvas, double x, const std::string& text,
                     const TextRoom& room) {
  std::vector<size_t> ends;  // where each character ends
  for (size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
  }
  const auto cutAt = [&](size_t count) {
    std::string head = text.substr(0, count == 0 ? 0 : ends[count - 1]);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return head + kEllipsis;
  };
  size_t low = 0, high = ends.size();  // cutAt(low) fits or is kEllipsis; cutAt(high + 1) never
  while (low < high) {
    const size_t mid = (low + high + 1) / 2;
    if (Fits(canvas, x, cutAt(mid), room)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return cutAt(low);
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
    if (room.cut) {
      canvas.TextOut(x, y, CutToFit(canvas, x, text, room));
      return {height, true, true};
    }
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
  const bool cut = !fits && room.cut;
  canvas.TextOut(x, y, cut ? CutToFit(canvas, x, text, room) : text);
  canvas.font.height = height;
  return {fitted, fits || cut, cut};
}

}  // namespace mur5::report
