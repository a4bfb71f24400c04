#pragma once
// The printout of the silencer list: one page with the title, a frame headed "List" and
// "Page 1", the six column headings and one line per position, at most 55. Positions and font
// heights are fractions of the page width PW and height PH; the line spacing follows the width.

#include "platform/core/canvas.h"
#include "silencer/core/silencer_state.h"

namespace rq {

inline constexpr int kPrintedListLines = 55;
inline constexpr const char* kListPrintTitle = "Silencer calculation";

// Draws the page on `canvas` of `width` × `height` device pixels from the list as last read.
void DrawListPrintout(platform::Canvas& canvas, int width, int height,
                      const SavedSilencerList& list);

}  // namespace rq
