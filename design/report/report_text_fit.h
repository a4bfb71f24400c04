#pragma once
// The one rule for every text of a printed page: a text that would run past its right limit
// (the printable width, or the place where the next column begins) is set in a smaller font
// until it fits, keeping a blank's width before the next column's text. It never goes below the
// page's smallest font: a text of the program's own that cannot fit at that height is drawn at
// it all the same, and its caller learns so and must give it another place; a text the user
// typed (`cut`) is cut there, its end replaced by "…". The positions of the pages assume the
// legacy fonts; the fonts a system has come close, and this rule takes up the rest.

#include <string>

#include "platform/core/canvas.h"

namespace mur5::report {

// Where a fitted text may end, device pixels.
struct TextRoom {
  double right = 0;
  // true: another text begins at `right` (the next column), so the text ends a blank's width
  // (in the height it is drawn with) before it; false: `right` is the page's edge.
  bool beforeNextText = false;
  // The smallest font height the text may take (the page's smallest font), at least 1.
  int smallestHeight = 1;
  // true: a text that does not fit at the smallest height is cut to end at the limit with "…".
  bool cut = false;
};

// The result of DrawFittedText.
struct FittedText {
  int height = 0;    // the font height the text was drawn with
  bool fits = true;  // false: even at the smallest height it runs past its room
  bool cut = false;  // true: it was cut to fit (TextRoom::cut)
};

// Draws `text` (UTF-8) with its top-left corner at the truncated (x, y), in the canvas's font
// when it fits `room`, otherwise in the largest smaller font height with which it does, but not
// below `room.smallestHeight`, and then, with `room.cut`, cut after its last character that
// leaves room for "…" (a text with not even that room is drawn as "…"). The canvas's font is
// left as it was. The height returned is the
// font's own height when it fitted, or when the font is given in points, which no page uses.
FittedText DrawFittedText(platform::Canvas& canvas, double x, double y, const std::string& text,
                          const TextRoom& room);

}  // namespace mur5::report
