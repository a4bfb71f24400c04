#include "platform/testing/text_boxes.h"

#include <vector>

namespace air_testing {

std::string OverlappingTexts(const platform::RecordingCanvas& canvas,
                             const std::function<bool(const std::string&)>& which) {
  std::vector<platform::RecordedCall> texts;
  for (const platform::RecordedCall& c : canvas.CallsOf(platform::CallKind::Text)) {
    if (which(c.text)) texts.push_back(c);
  }
  auto box = [](const platform::RecordedCall& c) {
    int codePoints = 0;
    for (char ch : c.text) codePoints += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    const platform::Point at = c.points.at(0);
    return platform::Rect{at.x, at.y, at.x + codePoints * c.fontHeight / 2, at.y + c.fontHeight};
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const platform::Rect a = box(texts[i]), b = box(texts[j]);
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
        auto where = [](const platform::RecordedCall& c) {
          return "'" + c.text + "' at (" + std::to_string(c.points[0].x) + ", " +
                 std::to_string(c.points[0].y) + ")";
        };
        return where(texts[i]) + " and " + where(texts[j]);
      }
    }
  }
  return {};
}

bool IsAxisNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

}  // namespace air_testing
