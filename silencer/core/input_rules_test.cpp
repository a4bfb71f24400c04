#include "silencer/core/input_rules.h"

#include <gtest/gtest.h>

namespace rq {
namespace input_rules_test {
namespace {

// The refusals of typed values, at the edges of their ranges; every bound is inclusive.
TEST(InputRules, RefusalsAtTheirBounds) {
  const std::string widthThin =
      "Error: Width of the silencer is out of the dimension range !\n130 mm <= B <= 1600 mm";
  const std::string widthThick =
      "Error: Width of the silencer is out of the dimension range !\n260 mm <= B <= 3200 mm";
  const std::string gapThick =
      "Error: Distance between the splitters is out of the dimension "
      "range !\n60 mm <= s <= 200 mm";
  const std::string flowThick =
      "Error: Air flow rate through the silencer is out of range !\n"
      "1000 m3/h <= V <= 100000 m3/h";
  struct Case {
    int line;
    std::optional<std::string> refusal;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {__LINE__, ThicknessRefusal(100), std::nullopt},
      {__LINE__, ThicknessRefusal(150), "Error: Thickness of the splitter !\nd=100  d=200"},
      {__LINE__, WidthRefusal(100, 1600), std::nullopt},
      {__LINE__, WidthRefusal(100, 1600.5f), widthThin},
      {__LINE__, WidthRefusal(100, 129.9f), widthThin},
      {__LINE__, WidthRefusal(200, 259), widthThick},
      {__LINE__, WidthRefusal(150, 5), std::nullopt},  // no range while d is not 100 or 200
      {__LINE__, HeightRefusal(200, 1800), std::nullopt},
      {__LINE__, HeightRefusal(100, 1201),
       "Error: Height of the silencer is out of the dimension range !\n300 mm <= H <= 1200 mm"},
      {__LINE__, LengthRefusal(500), std::nullopt},
      {__LINE__, LengthRefusal(3000.5f),
       "Error: Length of the silencer is out of the dimension range !\n500 mm <= L <= 3000 mm"},
      {__LINE__, DistanceRefusal(200, 201), gapThick},
      {__LINE__, DistanceRefusal(100, 30), std::nullopt},
      {__LINE__, AirFlowRefusal(100, 12000), std::nullopt},
      {__LINE__, AirFlowRefusal(200, 800), flowThick},
      {__LINE__, AirFlowRefusal(0, 800), flowThick},  // every d but 100 takes the wide range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.refusal, c.expected);
  }
  EXPECT_EQ(EnterAirFlowMessage(0),
            "Error: Enter the air flow rate through the silencer !\n"
            "1000 m3/h <= V <= 100000 m3/h");
  EXPECT_EQ(EnterDistanceMessage(100),
            "Error: Enter the distance between the splitters !\n30mm <= s <= 100mm");
  EXPECT_EQ(VelocityRangeMessage(20.04f),
            "Error: Air velocity is out of range [2m/s-20m/s] !\n"
            "Air velocity through the silencer is 20.0 m/s .");
}

// Leaving the count edit: the gap follows from the width, or the count is refused.
TEST(InputRules, SplitterCountSetsTheGap) {
  const std::string gapThin =
      "Error: Distance between the splitters is out of the dimension "
      "range !\n30 mm <= s <= 100 mm";
  struct Case {
    int line;
    float d, B;
    const char* text;
    int n;    // stored
    float s;  // Splitter_Distance after (was 77)
    SplitterCountExit exit;
  };
  const Case cases[] = {
      {__LINE__, 100, 1200, "6", 6, 100, {std::nullopt, false, false, "100.00"}},
      {__LINE__, 100, 1000, "7", 7, 42.857143f, {std::nullopt, false, false, "42.86"}},
      {__LINE__,
       100,
       1200,
       "5",
       5,
       77,
       {gapThin + "\n\nDistance between the splitters is 140.00 mm .", true, true, std::nullopt}},
      // A gap of 0 or less is refused without naming it.
      {__LINE__, 100, 600, "6", 6, 77, {gapThin, true, true, std::nullopt}},
      {__LINE__,
       100,
       1200,
       "9",
       9,
       77,
       {"Error: Number of splitters is out of range !\n1 <= n <= 8", true, false, std::nullopt}},
      {__LINE__,
       100,
       1200,
       "abc",
       0,
       77,
       {"Error: Number of splitters is out of range !\n1 <= n <= 8", true, false, std::nullopt}},
      // Without a width nothing follows; with d not yet 100 or 200 the gap is not checked.
      {__LINE__, 100, 0, "6", 6, 77, {}},
      {__LINE__, 0, 1200, "6.9", 6, 200, {std::nullopt, false, false, "200.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SilencerInput in;
    in.Splitter_Thickness = c.d;
    in.Silencer_Width = c.B;
    in.Splitter_Distance = 77;
    const SplitterCountExit exit = LeaveSplitterCount(in, c.text);
    EXPECT_EQ(in.Splitter_Count, c.n);
    EXPECT_FLOAT_EQ(in.Splitter_Distance, c.s);
    EXPECT_EQ(exit.message, c.exit.message);
    EXPECT_EQ(exit.clearCount, c.exit.clearCount);
    EXPECT_EQ(exit.clearDistance, c.exit.clearDistance);
    EXPECT_EQ(exit.distanceText, c.exit.distanceText);
  }
}

TEST(InputRules, OctaveEditTextLeavesZeroEmpty) {
  EXPECT_EQ(OctaveEditText(0), "");
  EXPECT_EQ(OctaveEditText(15), "15.00");
  EXPECT_EQ(OctaveEditText(-2.5f), "-2.50");
}

}  // namespace
}  // namespace input_rules_test
}  // namespace rq
