// The printed slot section on a recording page of 4800 x 6800 device pixels.
#include "design/slot/slot_printed_styles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/report/report_blocks.h"
#include "platform/core/recording_canvas.h"

namespace mur5::slot {
namespace slot_printed_styles_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;

constexpr int kW = 4800;
constexpr int kH = 6800;

section::SectionInputs Room(float length, float height) {
  return {.length = length, .height = height, .zoneHeight = 0, .flowPerTerminal = 100};
}

// The printed slot section steps each axis by its own extent, its grid (1, 2, 5 m by 19.9 and
// 39.9 m) and its length numbers (1, 2, 10 m by 19.9 and 49.9 m) by different limits; height
// numbers only up to 19.9 m. The stored 39.9 and 49.9 lie above their decimal limits.
TEST(PrintedSlotSection, StepsEachAxisByItsOwnExtent) {
  struct Case {
    int line;
    float length, height;
    double gx, gy;
    std::vector<std::string> texts;  // the axis numbers
  } cases[] = {
      {__LINE__, 8, 3, 1, 1, {"0", "1", "2", "3", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
      {__LINE__, 19.9f, 3, 1, 1, {}},
      {__LINE__, 20, 3, 2, 1, {}},
      {__LINE__, 39.9f, 3, 5, 1, {}},
      {__LINE__, 45, 25, 5, 2, {"0",  "0",  "2",  "4",  "6",  "8",  "10", "12",
                                "14", "16", "18", "20", "22", "24", "26", "28",
                                "30", "32", "34", "36", "38", "40", "42", "44"}},
      {__LINE__, 49.9f, 3, 5, 1, {}},
      {__LINE__, 60, 41, 5, 5, {"0", "0", "10", "20", "30", "40", "50", "60"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas{kW, kH, 600};
    report::ReportPage page{canvas, kW, kH};
    const section::SectionFrame f =
        report::PrintedSectionFrame(page, Room(c.length, c.height), PrintedSlotSectionStyle(page))
            .value();
    EXPECT_EQ(f.gridStepX, c.gx);
    EXPECT_EQ(f.gridStepY, c.gy);
    if (!c.texts.empty()) {
      EXPECT_EQ(canvas.Texts(), c.texts);
    }
  }
}

// The height axis's "0" stands 0.01 W above the floor, its numbers 0.01 H above their lines;
// no "occ=", no flow label, and the zone's outline in red with pen 3.
TEST(PrintedSlotSection, NumbersAboveTheirLinesAndNoLabels) {
  platform::RecordingCanvas canvas{kW, kH, 600};
  report::ReportPage page{canvas, kW, kH};
  section::SectionInputs in = Room(8, 3);
  in.zoneHeight = 1.8f;
  in.mountHeight = 2.5f;
  const section::SectionFrame f =
      report::PrintedSectionFrame(page, in, PrintedSlotSectionStyle(page)).value();
  EXPECT_EQ(f.w, 3504.0f);     // 0.73 W
  EXPECT_FLOAT_EQ(f.h, 1314);  // 0.27375 W
  const std::vector<RecordedCall> texts = canvas.CallsOf(CallKind::Text);
  EXPECT_EQ(texts[0].points[0].y, static_cast<int>(f.Floor() - 0.01 * kW));
  EXPECT_EQ(texts[1].points[0].y, static_cast<int>(f.Y(1) - 0.01 * kH));
  EXPECT_EQ(texts[1].font.color, platform::colors::Black);
  EXPECT_EQ(canvas.FindText("occ=1.8"), nullptr);
  EXPECT_EQ(canvas.FindText("Vol = 100.0 l/sm"), nullptr);
  size_t red = 0;
  for (const RecordedCall& c : canvas.CallsOf(CallKind::Line)) {
    red += c.pen.color == platform::colors::Red && c.pen.width == 3 &&
           c.pen.style == platform::PenStyle::Solid;
  }
  EXPECT_EQ(red, 3u);
}

}  // namespace
}  // namespace slot_printed_styles_test
}  // namespace mur5::slot
