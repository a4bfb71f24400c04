#include "design/room/air_quantities.h"

#include <gtest/gtest.h>

#include <limits>

namespace mur5::room {
namespace air_quantities_test {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The room 10 × 6 × 3 m (floor 60 m², volume 180 m³) worked by hand: rate 5 l/s m² gives
// 300 l/s and 300 × 3.6 / 180 = 6 1/h; 200 l/s give 200 / 60 = 3.33 l/s m² and 4 1/h; 4.8 1/h
// give 180 × 4.8 / 3.6 = 240 l/s and 4 l/s m². The expected floats are the formulas in double
// stored as float, in the order the program forms them.
TEST(LinkedAir, EachQuantityDerivesTheOtherTwo) {
  enum From { kRate, kFlow, kChange };
  struct Case {
    int line;
    From from;
    float given;
    float l, w, h;
    LinkedAir expected;
  };
  const float flow200Rate = static_cast<float>(200 / 60.0);
  const float change48Flow = static_cast<float>(180.0 * double{4.8f} * (1 / 3.6));
  const Case cases[] = {
      {__LINE__, kRate, 5, 10, 6, 3, {5, 300, 6}},
      {__LINE__, kRate, 4, 10, 6, 3, {4, 240, static_cast<float>(240 * 3.6 / 180)}},
      {__LINE__, kFlow, 200, 10, 6, 3, {flow200Rate, 200, 4}},
      {__LINE__,
       kChange,
       4.8f,
       10,
       6,
       3,
       {static_cast<float>(change48Flow / 60.0), change48Flow, 4.8f}},
      // The rate of 0.5 over 2.5 × 4 m: the flow of 5 l/s over 25 m³.
      {__LINE__, kRate, 0.5f, 2.5f, 4, 2.5f, {0.5f, 5, static_cast<float>(5 * 3.6 / 25)}},
      // Negative and zero values derive like any other; an infinite one stays infinite.
      {__LINE__, kFlow, -60, 10, 6, 3, {-1, -60, static_cast<float>(-60 * 3.6 / 180)}},
      {__LINE__, kChange, 0, 10, 6, 3, {0, 0, 0}},
      {__LINE__, kFlow, kInf, 10, 6, 3, {kInf, kInf, kInf}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LinkedAir air{9, 9, 9};
    int status = -1;
    switch (c.from) {
      case kRate:
        status = AirFromRate(c.given, c.l, c.w, c.h, air);
        break;
      case kFlow:
        status = AirFromFlow(c.given, c.l, c.w, c.h, air);
        break;
      case kChange:
        status = AirFromChangeRate(c.given, c.l, c.w, c.h, air);
        break;
    }
    EXPECT_EQ(status, kAirDerived);
    EXPECT_EQ(air.ratePerArea, c.expected.ratePerArea);
    EXPECT_EQ(air.flow, c.expected.flow);
    EXPECT_EQ(air.changeRate, c.expected.changeRate);
  }
  // The change rate is formed from the stored float flow, not from the rate in double.
  LinkedAir air;
  AirFromRate(3.3f, 10.3f, 6.1f, 3, air);
  EXPECT_EQ(air.flow, static_cast<float>(double{3.3f} * double{10.3f} * double{6.1f}));
  EXPECT_EQ(air.changeRate,
            static_cast<float>(double{air.flow} * 3.6 / (double{10.3f} * double{6.1f} * 3)));
}

// Before the room is entered (or with a size typed as 0 or beyond the float range) nothing is
// divided by its area or volume: the given quantity is kept and the derived two are 0. These
// run with the floating-point traps on, so a division by zero or 0 × ∞ would fail the test.
TEST(LinkedAir, NoRoomDerivesZeroNeverAQuotientByZero) {
  struct Case {
    int line;
    float l, w, h;
  };
  const Case rooms[] = {
      {__LINE__, 0, 0, 0},     {__LINE__, 10, 6, 0},   {__LINE__, 10, 0, 3},
      {__LINE__, 0, 6, 3},     {__LINE__, kInf, 0, 3}, {__LINE__, 10, -kInf, 3},
      {__LINE__, 10, 6, kInf},
  };
  for (const Case& c : rooms) {
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(RoomGiven(c.l, c.w, c.h));
    for (float given : {0.0f, 5.0f, kInf}) {
      LinkedAir air{9, 9, 9};
      EXPECT_EQ(AirFromRate(given, c.l, c.w, c.h, air), kRoomNotGiven);
      EXPECT_EQ(air.ratePerArea, given);
      EXPECT_EQ(air.flow, 0);
      EXPECT_EQ(air.changeRate, 0);
      air = {9, 9, 9};
      EXPECT_EQ(AirFromFlow(given, c.l, c.w, c.h, air), kRoomNotGiven);
      EXPECT_EQ(air.flow, given);
      EXPECT_EQ(air.ratePerArea, 0);
      EXPECT_EQ(air.changeRate, 0);
      air = {9, 9, 9};
      EXPECT_EQ(AirFromChangeRate(given, c.l, c.w, c.h, air), kRoomNotGiven);
      EXPECT_EQ(air.changeRate, given);
      EXPECT_EQ(air.flow, 0);
      EXPECT_EQ(air.ratePerArea, 0);
    }
  }
  // A room of negative sizes (typed, and refused by the room tab but stored) still divides.
  EXPECT_TRUE(RoomGiven(-10, 6, 3));
}

// The room's rate is the largest criteria rate; none above 0 gives none.
TEST(CriteriaAirRate, LargestOfTheThree) {
  struct Case {
    int line;
    float quality, co2, heat;
    std::optional<float> rate;
  };
  const Case cases[] = {
      {__LINE__, 2.5f, 4, 3, 4},
      {__LINE__, 2.5f, 0, 0, 2.5f},
      {__LINE__, 0, 0, 3, 3},
      {__LINE__, 5, 4, 3, 5},
      {__LINE__, 3, 3, 3, 3},
      {__LINE__, -1, 0, 0.5f, 0.5f},
      {__LINE__, 0, 0, 0, std::nullopt},
      {__LINE__, -2, -1, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(CriteriaAirRate(c.quality, c.co2, c.heat), c.rate);
  }
}

}  // namespace
}  // namespace air_quantities_test
}  // namespace mur5::room
