// The table of a check block: the first row that applies and fails.
#include "platform/core/failed_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace failed_check_test {
namespace {

// Each test at its limit and past it; a value that is not a number fails only NotAbove (as
// `!(v > 0)` refuses it), and a row that does not apply is passed over whatever its value.
TEST(FirstFailedRow, EachTestAtItsLimit) {
  struct Case {
    int line;
    double value;
    Refused test;
    double limit;
    bool fails;
  } cases[] = {
      {__LINE__, 0, Refused::Equal, 0, true},
      {__LINE__, 0.1, Refused::Equal, 0, false},
      {__LINE__, NAN, Refused::Equal, 0, false},
      {__LINE__, 0, Refused::NotAbove, 0, true},
      {__LINE__, 1e-9, Refused::NotAbove, 0, false},
      {__LINE__, NAN, Refused::NotAbove, 0, true},
      {__LINE__, 0.1f, Refused::Below, 0.1, false},
      {__LINE__, 0.09, Refused::Below, 0.1, true},
      {__LINE__, NAN, Refused::Below, 0.1, false},
      {__LINE__, 2, Refused::Above, 2, false},
      {__LINE__, 3, Refused::Above, 2, true},
      {__LINE__, INFINITY, Refused::Above, 2, true},
      {__LINE__, 295, Refused::NotBelow, 295, true},
      {__LINE__, 294.9, Refused::NotBelow, 295, false},
      {__LINE__, NAN, Refused::NotBelow, 295, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(FirstFailedRow({{true, c.value, c.test, c.limit, "text", "Edit1"}}).has_value(),
              c.fails);
    EXPECT_FALSE(FirstFailedRow({{false, c.value, c.test, c.limit, "text", "Edit1"}}));
  }
}

TEST(FirstFailedRow, TheFirstRowThatAppliesAndFails) {
  const auto failed = FirstFailedRow({
      {false, -1, Refused::Below, 0, "unused", "Edit1"},
      {true, 0.1, Refused::Below, 0.1, "lower", "Edit2"},
      {true, 0.09, Refused::Below, 0.1, "upper", "Edit3"},
      {true, -1, Refused::Below, 0, "left", "Edit4"},
  });
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->text, "upper");
  EXPECT_EQ(failed->focus, "Edit3");
  EXPECT_FALSE(FirstFailedRow({}));
}

}  // namespace
}  // namespace failed_check_test
}  // namespace platform
