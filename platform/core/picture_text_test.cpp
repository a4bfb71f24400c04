#include "platform/core/picture_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/recording_canvas.h"

namespace platform {
namespace picture_text_test {
namespace {

// The legacy 7 pixels of a 262-pixel sketch and 8 pixels of a 900-pixel plan, on pictures of
// their size at 96, 120 and 192 ppi (the 192 one a screen of pixel ratio 2): a text never comes
// out below 9 pixels at 96 ppi, and a picture twice as large at twice the resolution gets
// texts twice as high.
TEST(PictureText, ScalesWithThePictureAboveTheLegibleFloor) {
  struct Case {
    int line;
    int width, ppi;
    double legacyPixels, legacyWidth;
    int height;
  } cases[] = {
      {__LINE__, 210, 96, 7, 262, 9},    // 5.6 px scaled: the floor
      {__LINE__, 420, 192, 7, 262, 18},  // the floor doubles with the pixel ratio
      {__LINE__, 262, 120, 7, 262, 12},  // ceil(11.25)
      {__LINE__, 720, 96, 8, 900, 9},    {__LINE__, 1440, 192, 8, 900, 18},
      {__LINE__, 2620, 96, 7, 262, 70},   // a large picture on a plain screen: scaled
      {__LINE__, 4800, 600, 0, 900, 57},  // no height of its own: the floor of a printer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RecordingCanvas canvas(c.width, 100, c.ppi);
    SetPictureFont(canvas, c.legacyPixels, c.legacyWidth);
    EXPECT_EQ(canvas.font.height, c.height);
  }
  RecordingCanvas canvas(900, 100, 96);
  EXPECT_EQ(PictureTextHeight(canvas, 0.02), 18);
  EXPECT_EQ(LegibleTextHeight(canvas), 9);
}

// A value fitted into its box: smaller down to the smallest height, then cut with "…" at a
// whole character (the recording canvas gives each character half the cell height).
TEST(PictureText, FitTextShrinksThenCuts) {
  struct Case {
    int line;
    std::string text;
    int room;
    std::string shown;
    int height;
  } cases[] = {
      {__LINE__, "abcdefghij", 100, "abcdefghij", 18},  // fits as it is
      {__LINE__, "abcdefghij", 80, "abcdefghij", 16},
      {__LINE__, "abcdefghij", 60, "abcdefghij", 12},     // at the smallest
      {__LINE__, "abcdefghij", 50, "abcdefg\u2026", 12},  // eight characters of 6 px
      {__LINE__, "Žaneta Čiž", 36, "Žanet\u2026", 12},    // two-byte letters stay whole
      {__LINE__, "čćžšđČĆŽŠĐ", 41, "čćžšđ\u2026", 12},
      {__LINE__, "ab cdefghij", 24, "ab\u2026", 12},  // no blank before the "…"
      {__LINE__, "abcdefghij", 5, "", 12},            // not even "…"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RecordingCanvas canvas(1000, 1000);
    EXPECT_EQ(FitText(canvas, c.text, c.room, 18, 12), c.shown);
    EXPECT_EQ(canvas.font.height, c.height);
  }
}

// A reader's screen: the floor is the face whose capitals are 1/12 inch, and a text cell of
// that face, so that the face a screen canvas picks for the cell is that face itself.
TEST(PictureText, TheScreensFloorIsTheFaceOfTwelfthInchCapitals) {
  struct ScreenCanvas : RecordingCanvas {
    using RecordingCanvas::RecordingCanvas;
    bool OnScreen() const override { return true; }
  };
  struct Case {
    int line;
    int ppi, pixelSize, cell;
  } cases[] = {
      {__LINE__, 96, 11, 12},   // 10 + 2
      {__LINE__, 120, 14, 16},  // 13 + 3
      {__LINE__, 192, 23, 26},  // 21 + 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScreenCanvas screen(300, 100, c.ppi);
    EXPECT_EQ(LegiblePixelSize(c.ppi), c.pixelSize);
    EXPECT_EQ(LegibleTextHeight(screen), c.cell);
    SetPictureFont(screen, 7, 262);
    EXPECT_EQ(screen.font.height, c.cell);
    // The same picture printed keeps the printed floor.
    RecordingCanvas page(300, 100, c.ppi);
    EXPECT_LT(LegibleTextHeight(page), c.cell);
  }
}

}  // namespace
}  // namespace picture_text_test
}  // namespace platform
