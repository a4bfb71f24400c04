// The text-fitting rule on the recording canvas, whose texts are half their cell height wide
// per character: a 10-character text in a 100 px cell is 500 px wide.
#include "design/report/report_text_fit.h"

#include <gtest/gtest.h>

#include "design/report/report_page.h"
#include "platform/core/recording_canvas.h"

namespace mur5::report {
namespace {

TEST(ReportTextFit, ALongTextIsSetSmallerUntilItEndsAtItsLimit) {
  struct Case {
    int line;
    double x, right;
    int expectedHeight;
  };
  const Case cases[] = {
      {__LINE__, 100, 600, 100},  // ends exactly at the limit: as it is
      {__LINE__, 100, 599, 99},   // one pixel past: the next smaller height
      {__LINE__, 100, 350, 50},   // half the room: half the height
      {__LINE__, 100, 104, 1},    // no smaller height fits: the smallest there is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(1000, 1000);
    canvas.font.height = 100;
    EXPECT_EQ(DrawFittedText(canvas, c.x, 20, "0123456789", c.right), c.expectedHeight);
    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].text, "0123456789");  // never cut
    EXPECT_EQ(canvas.Calls()[0].fontHeight, c.expectedHeight);
    EXPECT_EQ(canvas.Calls()[0].points[0], (platform::Point{static_cast<int>(c.x), 20}));
    EXPECT_EQ(canvas.font.height, 100);  // the font is left as it was
  }
}

// The page's texts end at its width, or, inside a column, where the next column begins; the
// page's limit comes back after the column.
TEST(ReportTextFit, PageAndColumnLimits) {
  platform::RecordingCanvas canvas(1000, 1000);
  ReportPage page(canvas, 1000, 1000);
  canvas.font.height = 100;
  page.Text(900, 0, "ab");  // 100 px wide: ends at the page's edge
  {
    const ReportColumn column(page, 0.5);
    page.Text(400, 100, "ab");  // 100 px: ends at the column's edge
    page.Text(400, 200, "abcd");
    const ReportColumn wider(page, 2);  // never past the page, nor the column it is in
    EXPECT_EQ(page.TextRight(), 500);
  }
  page.Text(700, 300, "abcdefgh");
  const std::vector<int> heights = {canvas.Calls()[0].fontHeight, canvas.Calls()[1].fontHeight,
                                    canvas.Calls()[2].fontHeight, canvas.Calls()[3].fontHeight};
  EXPECT_EQ(heights, (std::vector<int>{100, 100, 50, 75}));
}

}  // namespace
}  // namespace mur5::report
