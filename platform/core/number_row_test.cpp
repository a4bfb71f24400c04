#include "platform/core/number_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"

namespace platform {
namespace number_row_test {
namespace {

struct Placed {
  double x, y;
  std::string text;
  bool drawn;
};

// Font cell 8 px: a digit is 4 px wide and two numbers side by side need 2 px between them,
// measured from the last number drawn (not the last one left out).
TEST(NumberRow, LeavesOutANumberThatWouldOverlapTheOneBefore) {
  struct Case {
    int line;
    std::vector<Placed> row;
  };
  const Case cases[] = {
      {__LINE__, {{0, 0, "0", true}, {6, 0, "2", true}, {12, 0, "4", true}}},
      {__LINE__, {{0, 0, "10", true}, {9, 0, "12", false}, {10, 0, "14", true}}},
      {__LINE__,
       {{0, 0, "10", true}, {5, 0, "12", false}, {9.9, 0, "14", false}, {12, 0, "16", true}}},
      // Upwards: each number above the one before; their cells may touch.
      {__LINE__,
       {{0, 100, "0", true},
        {0, 93, "1", false},
        {0, 92, "2", true},
        {0, 85, "3", false},
        {0, 84, "4", true}}},
      {__LINE__, {{0, 0, "0", true}, {std::nan(""), 0, "1", false}, {6, 0, "2", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RecordingCanvas canvas(100, 100);
    canvas.font.height = 8;
    NumberRow row(canvas);
    std::vector<std::string> expected;
    for (const Placed& p : c.row) {
      EXPECT_EQ(row.TextOut(p.x, p.y, p.text), p.drawn) << p.text;
      if (p.drawn) expected.push_back(p.text);
    }
    EXPECT_EQ(canvas.Texts(), expected);
  }
}

}  // namespace
}  // namespace number_row_test
}  // namespace platform
