#pragma once
// The numbers along an axis of a grid: a number whose text would overlap (or touch) the number
// drawn before it is left out, so that a small picture of a large room stays readable. Only
// the numbers thin out; the grid lines are the caller's.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/canvas.h"

namespace platform {

class NumberRow {
 public:
  // Measure: the row draws nothing and only answers, so that a caller can try a step first.
  enum class Mode { Draw, Measure };
  explicit NumberRow(Canvas& canvas, Mode mode = Mode::Draw) : m_canvas(canvas), m_mode(mode) {}

  // Draws `text` with the top-left corner of its cell at (x, y), truncated toward zero, in the
  // canvas's current font, unless its box overlaps the box of the text this row drew last, or
  // stands beside it closer than a quarter of the cell height. True when drawn (or, measuring,
  // when it would be).
  bool TextOut(double x, double y, const std::string& text);

 private:
  struct Box {
    int64_t left, top, right, bottom;
  };
  Canvas& m_canvas;
  Mode m_mode;
  std::optional<Box> m_last;
};

}  // namespace platform
