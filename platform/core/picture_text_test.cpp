#include "platform/core/picture_text.h"

#include <gtest/gtest.h>

#include "platform/core/recording_canvas.h"

namespace platform {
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

}  // namespace
}  // namespace platform
