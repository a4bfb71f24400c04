// The text-fitting rule on the recording canvas, whose texts are half their cell height wide
// per character: a 10-character text in a 100 px cell is 500 px wide.
#include "design/report/report_text_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "design/report/report_page.h"
#include "platform/core/recording_canvas.h"

namespace mur5::report {
namespace report_text_fit_test {
namespace {

TEST(ReportTextFit, ALongTextIsSetSmallerUntilItEndsAtItsLimit) {
  struct Case {
    int line;
    double x, right;
    bool beforeNextText;
    int smallest;
    int expectedHeight;
    bool fits;
  };
  const Case cases[] = {
      {__LINE__, 100, 600, false, 1, 100, true},  // ends exactly at the page's edge: as it is
      {__LINE__, 100, 599, false, 1, 99, true},   // one pixel past: the next smaller height
      {__LINE__, 100, 350, false, 1, 50, true},   // half the room: half the height
      {__LINE__, 100, 104, false, 1, 1, false},   // nothing fits: the smallest there is
      // Before the next column's text a blank's width stays free: 10 characters and a blank.
      {__LINE__, 100, 650, true, 1, 100, true},
      {__LINE__, 100, 649, true, 1, 99, true},  // 495 px of text and a blank of 49
      {__LINE__, 100, 600, true, 1, 91, true},  // 455 and 45: where the text alone would fit
      // Never below the page's smallest font: drawn at it, and the caller told.
      {__LINE__, 100, 350, true, 60, 60, false},
      {__LINE__, 100, 450, true, 60, 63, true},
      {__LINE__, 100, 104, false, 120, 100, false},  // a font below the floor stays as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(1000, 1000);
    canvas.font.height = 100;
    const FittedText fitted = DrawFittedText(
        canvas, c.x, 20, "0123456789",
        {.right = c.right, .beforeNextText = c.beforeNextText, .smallestHeight = c.smallest});
    EXPECT_EQ(fitted.height, c.expectedHeight);
    EXPECT_EQ(fitted.fits, c.fits);
    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].text, "0123456789");  // never cut
    EXPECT_EQ(canvas.Calls()[0].fontHeight, c.expectedHeight);
    EXPECT_EQ(canvas.Calls()[0].points[0], (platform::Point{static_cast<int>(c.x), 20}));
    EXPECT_EQ(canvas.font.height, 100);  // the font is left as it was
  }
}

// The page's texts end at its width, or, inside a column, a blank before where the next column
// begins; the page's limit comes back after the column. The page's smallest font is 0.01 W.
TEST(ReportTextFit, PageAndColumnLimits) {
  platform::RecordingCanvas canvas(1000, 1000);
  ReportPage page(canvas, 1000, 1000);
  canvas.font.height = 100;
  page.Text(900, 0, "ab");  // 100 px wide: ends at the page's edge
  {
    const ReportColumn column(page, 0.5);
    page.Text(350, 100, "ab");          // 100 px and a blank of 50: ends at the column's edge
    page.Text(400, 200, "abcd");        // 4 characters and a blank in 100 px
    const ReportColumn wider(page, 2);  // never past the page, nor the column it is in
    EXPECT_EQ(page.TextRight(), 500);
  }
  page.Text(700, 300, "abcdefgh");
  const std::vector<int> heights = {canvas.Calls()[0].fontHeight, canvas.Calls()[1].fontHeight,
                                    canvas.Calls()[2].fontHeight, canvas.Calls()[3].fontHeight};
  EXPECT_EQ(heights, (std::vector<int>{100, 100, 40, 75}));
  EXPECT_FALSE(page.Text(0, 400, std::string(201, 'a')).fits);
  EXPECT_EQ(canvas.Calls().back().fontHeight, 10);
}

// A typed text that does not fit at the smallest height is cut between whole characters, the
// blanks before the cut left out, so that it and "…" end at the limit; with no room even for
// that only "…" is drawn. At 100 px a character is 50 px wide.
TEST(ReportTextFit, ATypedTextIsCutAtTheSmallestHeight) {
  struct Case {
    int line;
    double right;
    const char* drawn;
  } cases[] = {
      {__LINE__, 550, "Объект 12"},  // fits as it is: never cut
      {__LINE__, 549, "Объект…"},    // not "Объект 1…": the blank before the cut left out
      {__LINE__, 450, "Объект…"},    // 7 characters end at 450
      {__LINE__, 449, "Объек…"},    {__LINE__, 149, "…"}, {__LINE__, 120, "…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(1000, 1000);
    canvas.font.height = 100;
    const FittedText fitted = DrawFittedText(
        canvas, 100, 20, "Объект 12", {.right = c.right, .smallestHeight = 100, .cut = true});
    ASSERT_EQ(canvas.Calls().size(), 1u);
    EXPECT_EQ(canvas.Calls()[0].text, c.drawn);
    EXPECT_EQ(canvas.Calls()[0].fontHeight, 100);
    EXPECT_EQ(fitted.cut, std::string(c.drawn) != "Объект 12");
  }
}

}  // namespace
}  // namespace report_text_fit_test
}  // namespace mur5::report
