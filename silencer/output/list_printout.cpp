/*
 * Draws the silencer list as a single page of title, frame, headings and rows, placed mainly by
 * fractions of the given size so that the layout scales. Font and pen are canvas state, so each is
 * set before the calls that rely on it.
 */
#include "silencer/output/list_printout.h"

#include <algorithm>

#include "silencer/core/saved_list.h"

namespace rq {
namespace {

// Left edges of the columns, fractions of the frame width.
constexpr double kColumns[kSavedListColumns] = {0.02, 0.08, 0.51, 0.7, 0.81, 0.9};

}  // namespace

void DrawListPrintout(platform::Canvas& canvas, int width, int height,
                      const SavedSilencerList& list) {
  const double PW = width, PH = height;
  const double x0 = 0.04 * PW, y0 = 0.07 * PH, w = 0.92 * PW, h = 0.87 * PH;

  // The title keeps the face the page canvas starts with.
  canvas.font.height = static_cast<int>(0.039 * PW);
  canvas.TextOut(0.04 * PW, 0.02 * PH, kListPrintTitle);

  canvas.pen = platform::Pen{platform::Color{10, 10, 10}, 1, platform::PenStyle::Solid};
  canvas.Rectangle(x0, y0, x0 + w, y0 + h);
  // Offsets down from the frame's top go by page width, as the font heights do, so text and rules
  // keep their proportions; the headings at 0.055 start between these two rules.
  for (double offset : {0.05, 0.075}) {
    canvas.MoveTo(x0, y0 + offset * PW);
    canvas.LineTo(x0 + w, y0 + offset * PW);
  }

  canvas.font.name = "Arial";
  canvas.font.height = static_cast<int>(0.024 * PW);
  canvas.TextOut(x0 + 10, y0 + 1, "List");
  canvas.TextOut(x0 + 0.9 * w, y0 + 10, "Page 1");

  canvas.font.height = static_cast<int>(0.018 * PW);
  for (int c = 0; c < kSavedListColumns; ++c)
    canvas.TextOut(x0 + kColumns[c] * w, y0 + 0.055 * PW, kSavedListHeadings[c]);
  // An empty list leaves just the headings; entries past kPrintedListLines are not drawn.
  const int lines = std::min(list.SavedList_Count, kPrintedListLines);
  for (int r = 0; r < lines; ++r) {
    const SavedListTexts texts = SavedListRow(list, r);
    // The row pitch of 0.02 exceeds the font height of 0.018: at width 1000 rows start 80, 100,
    // 120 below the frame's top.
    const double y = y0 + 0.08 * PW + r * 0.02 * PW;
    for (int c = 0; c < kSavedListColumns; ++c) canvas.TextOut(x0 + kColumns[c] * w, y, texts[c]);
  }
}

}  // namespace rq
