// The ink check of picture texts on the screen's own canvas: what it measures, on a small
// picture whose texts ask for a 9-pixel cell.
#include "platform/testing/picture_check.h"

#include <gtest/gtest.h>

#include "platform/qt/image_box.h"
#include "platform/testing/test_services.h"

namespace air_testing {
namespace picture_check_test {
namespace {

// At 96 ppi a 9-pixel cell gives digits of 6 pixels and lower case of 4: the screen's least
// face lifts them; a box showing a printed page keeps the page's face, and the check names the
// text and the glyph.
TEST(TextInkReadable, MeasuresTheGlyphsAsTheScreenDrawsThem) {
  struct Case {
    int line;
    bool page;
    const char* text;
    bool readable;
  } cases[] = {
      {__LINE__, false, "1000", true},
      {__LINE__, false, "db левая стена", true},
      {__LINE__, true, "1000", false},
      {__LINE__, true, "x", false},
  };
  ScopedScriptedServices services;
  services->SetPixelsPerInch(96);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::ImageBox box(200, 40);
    box.SetShowsPage(c.page);
    box.SetDrawing([&c](platform::Canvas& canvas) {
      canvas.font.height = 9;
      canvas.TextOut(4, 4, c.text);
    });
    const ::testing::AssertionResult result = TextInkReadable(box);
    EXPECT_EQ(static_cast<bool>(result), c.readable) << result.message();
  }
}

}  // namespace
}  // namespace picture_check_test
}  // namespace air_testing
