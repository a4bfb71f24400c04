#pragma once
// The one rule for every text of a printed page: a text that would run past its right limit
// (the printable width, or the place where the next column begins) is set in a smaller font
// until it fits. It is never cut and never runs into its neighbour. The positions of the pages
// assume the legacy fonts; the fonts a system has come close, and this rule takes up the rest.

#include <string>

#include "platform/core/canvas.h"

namespace mur5::report {

// Draws `text` (UTF-8) with its top-left corner at the truncated (x, y), in the canvas's font
// when it ends at or before `right` (device pixels), otherwise in the largest smaller font
// height with which it does (at least 1 pixel). The canvas's font is left as it was. Returns
// the font height the text was drawn with (the font's own height when it fitted, or when the
// font is given in points, which no page uses).
int DrawFittedText(platform::Canvas& canvas, double x, double y, const std::string& text,
                   double right);

}  // namespace mur5::report
