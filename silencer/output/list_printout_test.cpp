// The list printout on an A4 portrait page of 4800 × 6788 pixels: frame from (192, 475), 4416
// wide; lines from y0 + 0.08·PW = 859, 96 pixels apart.
#include "silencer/output/list_printout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/recording_canvas.h"

namespace rq {
namespace list_printout_test {
namespace {

SavedSilencerList ListOf(int count) {
  SavedSilencerList list;
  list.SavedList_Count = count;
  for (int i = 0; i < count; ++i) {
    list.SavedList_Keys[i] = "RQ-2-100-1200-600-1500-100-6-" + std::to_string(i + 1);
    list.SavedList_AirFlow[i] = 845.6f;
    list.SavedList_De250[i] = 17;
    list.SavedList_Volume[i] = 1.26f;
    list.SavedList_Mass[i] = 212;
  }
  return list;
}

TEST(ListPrintout, HeadingsAndLinesStandInTheirColumns) {
  platform::RecordingCanvas page(4800, 6788);
  DrawListPrintout(page, 4800, 6788, ListOf(2));
  struct Case {
    int line;
    std::string text;
    platform::Point at;
    int height;
  } cases[] = {
      {__LINE__, "Silencer calculation", {192, 135}, 187},
      {__LINE__, "List", {202, 476}, 115},
      {__LINE__, "Page 1", {4166, 485}, 115},
      {__LINE__, "Pos", {280, 739}, 86},
      {__LINE__, "Weight", {4166, 739}, 86},
      {__LINE__, "1", {280, 859}, 86},
      {__LINE__, "RQ-2-100-1200-600-1500-100-6-2", {545, 955}, 86},
      {__LINE__, "846 m3/h", {2444, 859}, 86},
      {__LINE__, "17 dB", {3283, 859}, 86},
      {__LINE__, "1.3 m3", {3768, 859}, 86},
      {__LINE__, "212 kg", {4166, 859}, 86},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const platform::RecordedCall* text = page.FindText(c.text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->points[0], c.at);
    EXPECT_EQ(text->fontHeight, c.height);
  }
  const auto frame = page.CallsOf(platform::CallKind::Rectangle);
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].rect, (platform::Rect{192, 475, 4608, 6380}));
  EXPECT_EQ(frame[0].pen.color, (platform::Color{10, 10, 10}));
  const auto rules = page.CallsOf(platform::CallKind::Line);
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_EQ(rules[0].points[0].y, 715);
  EXPECT_EQ(rules[1].points[0].y, 835);
}

// An empty list prints the page without lines; a long one only its first 55, the last of them
// inside the frame.
TEST(ListPrintout, PrintsAtMost55Lines) {
  platform::RecordingCanvas empty(4800, 6788);
  DrawListPrintout(empty, 4800, 6788, ListOf(0));
  EXPECT_EQ(empty.Texts().size(), 9u);  // title, "List", "Page 1" and the six headings
  platform::RecordingCanvas page(4800, 6788);
  DrawListPrintout(page, 4800, 6788, ListOf(60));
  EXPECT_EQ(page.Texts().size(), 9u + 55u * 6u);
  const platform::RecordedCall* last = page.FindText("55");
  ASSERT_NE(last, nullptr);
  EXPECT_LT(last->points[0].y + last->fontHeight, 6380);
  EXPECT_EQ(page.FindText("56"), nullptr);
}

}  // namespace
}  // namespace list_printout_test
}  // namespace rq
