#include "platform/core/number_row.h"

#include <cstdint>

namespace platform {

bool NumberRow::TextOut(double x, double y, const std::string& text) {
  const std::optional<int> left = ToPixel(x), top = ToPixel(y);
  if (!left || !top) return false;
  const TextSize size = m_canvas.TextExtent(text);
  // In 64 bits: a text near the end of the int range must not overflow.
  const Box box{*left, *top, int64_t{*left} + size.width, int64_t{*top} + size.height};
  if (m_last) {
    const int64_t gap = size.height / 4;
    // Side by side, numbers need a gap not to read as one ("1012"); one above the other, their
    // cells may touch, since a cell holds the space above and below the digits.
    const bool apart = box.left >= m_last->right + gap || box.right + gap <= m_last->left ||
                       box.top >= m_last->bottom || box.bottom <= m_last->top;
    if (!apart) return false;
  }
  if (m_mode == Mode::Draw) m_canvas.TextOut(*left, *top, text);
  m_last = box;
  return true;
}

}  // namespace platform
