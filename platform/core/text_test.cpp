#include "platform/core/text.h"

#include <clocale>
#include <limits>

#include <gtest/gtest.h>

namespace platform {
namespace text_test {
namespace {

// Cases follow the legacy edit rule: longest decimal prefix of the first 31 characters.
TEST(ReadNumber, LegacyPrefixRule) {
  struct Case {
    int line;
    const char* text;
    double expected;
  } cases[] = {
      {__LINE__, "12.5", 12.5},
      {__LINE__, "   3.25abc", 3.25},
      {__LINE__, "-0.5", -0.5},
      {__LINE__, "+7", 7},
      {__LINE__, ".5", 0.5},
      {__LINE__, "5.", 5},
      {__LINE__, "1e3", 1000},
      {__LINE__, "1e", 1},
      {__LINE__, "1e+", 1},
      {__LINE__, "2E-1x", 0.2},
      {__LINE__, "abc", 0},
      {__LINE__, "-", 0},
      {__LINE__, ".", 0},
      {__LINE__, "inf", 0},
      {__LINE__, "nan", 0},
      {__LINE__, "0x10", 0},
      {__LINE__, "1.2.3", 1.2},
      // A comma is the decimal point a user types by habit.
      {__LINE__, "12,5", 12.5},
      {__LINE__, " -2,75e1", -27.5},
      {__LINE__, ",5", 0.5},
      {__LINE__, "1,5,3", 1.5},
      {__LINE__, "1,2.3", 1.2},
      // Only the first 31 characters count: the 32nd digit is cut off.
      {__LINE__, "1234567890123456789012345678901", 1234567890123456789012345678901.0},
      {__LINE__, "12345678901234567890123456789012", 1234567890123456789012345678901.0},
      {__LINE__, "                              7", 7},
      {__LINE__, "                               7", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.expected);
  }
}

// A text that reads 0 because it holds no number, told apart from one that holds a 0.
TEST(ReadNumber, HoldsNumberTellsTextWithoutANumber) {
  for (const char* text : {"0", "-0", " 5", "5abc", ",5", "1e", "0x10", "+.5"}) {
    EXPECT_TRUE(HoldsNumber(text)) << text;
  }
  for (const char* text : {"", "   ", "abc", "-", ".", "+", "e5", "inf", "nan", ",",
                           "                               7"}) {
    EXPECT_FALSE(HoldsNumber(text)) << text;
  }
}

TEST(ReadNumber, FloatBeyondItsRangeIsAnInfinity) {
  EXPECT_EQ(ReadFloat("0.7"), 0.7f);
  EXPECT_EQ(ReadFloat("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ReadFloat("-1e39"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(ReadFloat("3.4e38"), 3.4e38f);
  // The nearest float, as the hardware rounds: the text of the largest float with nine digits lies
  // just above it and still reads as it; only half a unit beyond is an infinity.
  constexpr float kMax = std::numeric_limits<float>::max();
  EXPECT_EQ(ReadFloat("3.40282347e+38"), kMax);
  EXPECT_EQ(ReadFloat("-3.40282347e+38"), -kMax);
  EXPECT_EQ(ReadFloat("3.4028236e38"), std::numeric_limits<float>::infinity());
}

// A value is shown in a form that reads back as itself whenever the edit's format would not fit
// in the 31 characters a number edit holds: cut, "%1.2f" of 3.4e38 would read as 3.4e30.
TEST(FormatWithin, ShowsWhatAnEditHoldsAndReadsBack) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    int line;
    const char* format;
    double value;
    std::string expected;
  };
  const Case cases[] = {
      {__LINE__, "%1.2f", 12.5, "12.50"},  // fits: the format as it is
      {__LINE__, "%1.2f", 1e29, "1e+29"},  // "%1.2f" gives 33 characters
      {__LINE__, "%1.2f", 3.4e38f, "3.4e+38"},
      {__LINE__, "%1.1f", kMax, "3.4028235e+38"},
      {__LINE__, "%1.2f", -kMax, "-3.4028235e+38"},
      {__LINE__, "%1.2f", 1e300, "1e+300"},  // a double, not a float
      {__LINE__, "%1.2f", kInf, "inf"},      // fits, as shown so far
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(FormatWithin(kNumberTextLength, c.format, c.value), c.expected);
  }
  EXPECT_EQ(ReadFloat(FormatWithin(kNumberTextLength, "%1.2f", 3.4e38f)), 3.4e38f);
  EXPECT_EQ(ReadFloat(FormatWithin(kNumberTextLength, "%1.2f", kMax)), kMax);
}

TEST(ShortestFloatText, ReadsBackAsTheSameFloat) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    int line;
    float value;
    const char* expected;
  };
  const Case cases[] = {
      {__LINE__, 500, "500"},
      {__LINE__, 62.5f, "62.5"},
      {__LINE__, 0.1f, "0.1"},
      {__LINE__, 1234567, "1234567"},
      {__LINE__, 16777217.0f, "16777216"},
      {__LINE__, kMax, "3.4028235e+38"},
      {__LINE__, kInf, "1e+39"},
      {__LINE__, -kInf, "-1e+39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ShortestFloatText(c.value), c.expected);
    EXPECT_EQ(ReadFloat(ShortestFloatText(c.value)), c.value);
  }
}

TEST(ReadNumber, IntTruncatesAndClamps) {
  EXPECT_EQ(ReadInt("3.9"), 3);
  EXPECT_EQ(ReadInt("-3.9"), -3);
  EXPECT_EQ(ReadInt("1e20"), 2147483647);
  EXPECT_EQ(ReadInt("-1e20"), -2147483647 - 1);
  EXPECT_EQ(ReadInt("x"), 0);
}

// A process locale with a decimal comma must change neither reading nor formatting.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
      if (std::setlocale(LC_ALL, name)) return;
    }
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, FormatAndReadUseThePoint) {
  EXPECT_EQ(Format("%1.2f", 12.345), "12.35");
  EXPECT_DOUBLE_EQ(ReadNumber("2.5"), 2.5);
}

TEST(Format, PrintfRules) {
  EXPECT_EQ(Format("%1.2f", 0.2), "0.20");
  EXPECT_EQ(Format("%-1.2f", -3.456), "-3.46");
  EXPECT_EQ(Format("%1.1f", 30.0f), "30.0");
  EXPECT_EQ(Format("%d %s", 5, "м"), "5 м");
  // Ties round on the binary value: 0.125 is exact and rounds to even, 2.675 lies below.
  EXPECT_EQ(Format("%1.2f", 0.125), "0.12");
  EXPECT_EQ(Format("%1.2f", 2.675), "2.67");
  EXPECT_EQ(Format("%s", ""), "");
}

TEST(ScanNumber, StreamRules) {
  std::string_view text = "  1.5 -2\r\n3e1 x";
  size_t pos = 0;
  EXPECT_EQ(ScanNumber(text, pos), 1.5);
  EXPECT_EQ(ScanNumber(text, pos), -2.0);
  EXPECT_EQ(ScanNumber(text, pos), 30.0);
  EXPECT_EQ(ScanNumber(text, pos), std::nullopt);
  EXPECT_EQ(text[pos], 'x');
}

}  // namespace
}  // namespace text_test
}  // namespace platform
