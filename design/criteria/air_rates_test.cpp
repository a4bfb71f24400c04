/*
 * Tests the presets, loads, rates and failure messages of the air pages. The worked examples feed
 * category presets into the rate functions as a page would, while the failure cases fill the
 * output with a marker value first and check that it survives. Most cases sit in tables whose rows
 * carry their own source line, so a failed check inside a shared loop can be traced to its row.
 */
#include "design/criteria/air_rates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mur5::criteria {
namespace air_rates_test {
namespace {

// The worked examples of the three air pages, computed by hand from their formulas.
TEST(AirRates, WorkedExamples) {
  // One variable serves all three pages; each successful call overwrites it before it is compared.
  float rate = 0;
  struct Quality {
    int line;
    int category;
    double expected;
  } quality[] = {
      {__LINE__, 1, 10 * 2.0 / static_cast<double>(1.4f)},  // 14.2857..., shown 14.3
      {__LINE__, 0, 20.0},
      {__LINE__, 2, 8.0},
  };
  for (const Quality& c : quality) {
    SCOPED_TRACE(c.line);
    QualityPresets p;
    // ASSERT stops the test here, since the rate below would otherwise be computed from presets
    // that were never set.
    ASSERT_EQ(QualityCategoryPresets(c.category, p), kRateFound);
    ASSERT_EQ(Air_RateQuality(2.0f, p.desiredQuality, p.outdoorQuality, 1.0f, rate), kRateFound);
    EXPECT_FLOAT_EQ(rate, static_cast<float>(c.expected));
  }

  // 19 l/h per person, 0.1 persons per m², effectiveness 1.0.
  struct CO2 {
    int line;
    int category;
    // The expected figures are rounded by hand, so each row allows for its own rounding: 810 ppm
    // gives 527.78 / 460 = 1.1473, which is within 5e-4 of 1.147.
    double expected, tolerance;
  } co2[] = {
      {__LINE__, 1, 0.7997, 5e-5},  // 1010 ppm, shown 0.8
      {__LINE__, 0, 1.147, 5e-4},   // 810 ppm, shown 1.1
      {__LINE__, 2, 0.4435, 5e-5},  // 1540 ppm, shown 0.4
  };
  for (const CO2& c : co2) {
    SCOPED_TRACE(c.line);
    CO2Presets p;
    ASSERT_EQ(CO2CategoryPresets(c.category, p), kRateFound);
    EXPECT_EQ(p.outdoor, 350.0f);
    ASSERT_EQ(Air_RateCO2(19, 0.1f, p.limit, p.outdoor, 1.0f, rate), kRateFound);
    EXPECT_NEAR(rate, c.expected, c.tolerance);
  }

  // 40 W/m², supply 16 °C, room 24 °C: 40 / 1.2 / 8 = 4.1667; a warmer supply gives a negative
  // rate.
  ASSERT_EQ(Air_RateHeat(40, 24, 16, rate), kRateFound);
  EXPECT_NEAR(rate, 4.16667, 1e-5);
  // Swapping the temperatures turns the divisor from 8 to -8, so only the sign of the rate
  // changes.
  ASSERT_EQ(Air_RateHeat(40, 16, 24, rate), kRateFound);
  EXPECT_NEAR(rate, -4.16667, 1e-5);
}

TEST(AirRates, PresetsOfTheCategories) {
  QualityPresets q;
  ASSERT_EQ(QualityCategoryPresets(1, q), kRateFound);
  EXPECT_EQ(q.ratePerOlf, 7.0f);
  EXPECT_EQ(q.desiredQuality, 1.4f);
  EXPECT_EQ(q.outdoorQuality, 0.0f);
  ASSERT_EQ(QualityCategoryPresets(2, q), kRateFound);
  EXPECT_EQ(q.ratePerOlf, 4.0f);
  CO2Presets c;
  ASSERT_EQ(CO2CategoryPresets(2, c), kRateFound);
  EXPECT_EQ(c.limit, 1540.0f);
  // The values are one below the range, one above it and far outside.
  for (int bad : {-1, 3, 1000}) {
    SCOPED_TRACE(bad);
    // The starting values match no category's presets, so an unwanted write would show in the
    // field checked below.
    QualityPresets keptQ{1, 2, 3};
    EXPECT_EQ(QualityCategoryPresets(bad, keptQ), kRateBadCategory);
    EXPECT_EQ(keptQ.ratePerOlf, 1.0f);
    CO2Presets keptC{5, 6};
    EXPECT_EQ(CO2CategoryPresets(bad, keptC), kRateBadCategory);
    EXPECT_EQ(keptC.limit, 5.0f);
  }
}

// Covers ordinary loads first, then finite inputs whose results do not fit a float.
TEST(AirRates, Loads) {
  float load = 0;
  ASSERT_EQ(PeopleOlf(0.1f, 1.0f, load), kRateFound);
  EXPECT_FLOAT_EQ(load, 0.1f);
  ASSERT_EQ(TotalOlf(0.1f, 0.2f, load), kRateFound);
  EXPECT_FLOAT_EQ(load, 0.3f);
  // Both calls below must leave this 7 alone. Their inputs pass the finite check, and it is the
  // results, 9e76 and 6e38, that exceed the float maximum of about 3.4e38.
  load = 7;
  EXPECT_EQ(PeopleOlf(3e38f, 3e38f, load), kRateOutOfRange);
  EXPECT_EQ(TotalOlf(3e38f, 3e38f, load), kRateOutOfRange);
  EXPECT_EQ(load, 7);
}

// Zero divisors and results beyond the float range store nothing; the tests run with
// floating-point traps, so a division by zero would stop them.
TEST(AirRates, ZeroDivisorsAndOverflowStoreNothing) {
  struct Case {
    int line;
    int status;
    // The lambdas capture nothing, so they convert to this plain function pointer, and one table
    // can hold calls with different parameter lists.
    int (*compute)(float& rate);
  } cases[] = {
      {__LINE__, kRateZeroDifference,
       [](float& r) { return Air_RateQuality(2, 1.4f, 1.4f, 1, r); }},
      {__LINE__, kRateZeroEffectiveness,
       [](float& r) { return Air_RateQuality(2, 1.4f, 0, 0, r); }},
      {__LINE__, kRateZeroEffectiveness,
       [](float& r) { return Air_RateQuality(2, 1.4f, 0, -0.0f, r); }},
      {__LINE__, kRateOutOfRange, [](float& r) { return Air_RateQuality(3e38f, 1, 0, 1e-3f, r); }},
      {__LINE__, kRateOutOfRange, [](float& r) { return Air_RateQuality(NAN, 1, 0, 1, r); }},
      {__LINE__, kRateZeroDifference,
       [](float& r) { return Air_RateCO2(19, 0.1f, 350, 350, 1, r); }},
      {__LINE__, kRateZeroEffectiveness,
       [](float& r) { return Air_RateCO2(19, 0.1f, 1010, 350, 0, r); }},
      {__LINE__, kRateOutOfRange, [](float& r) { return Air_RateCO2(3e38f, 10, 1010, 350, 1, r); }},
      {__LINE__, kRateZeroDifference, [](float& r) { return Air_RateHeat(40, 22, 22, r); }},
      {__LINE__, kRateOutOfRange, [](float& r) { return Air_RateHeat(3e38f, 22, 21.99f, r); }},
      {__LINE__, kRateOutOfRange, [](float& r) { return Air_RateHeat(INFINITY, 22, 16, r); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The marker is set again for every row, so a write in one case cannot hide or cause a failure
    // in the next.
    float rate = 42;
    EXPECT_EQ(c.compute(rate), c.status);
    EXPECT_EQ(rate, 42);
  }
}

// Each page says which input makes the divisor zero and gives that edit the focus.
TEST(AirRates, FailuresNameTheDivisorsEdit) {
  // Success yields an empty optional, which tests as false.
  EXPECT_FALSE(QualityRateFailure(kRateFound));
  struct Case {
    int line;
    // The failures are built while the table is initialised; the loop only inspects them.
    std::optional<platform::FailedCheck> failure;
    const char* focus;
  } cases[] = {
      {__LINE__, QualityRateFailure(kRateZeroDifference), "Edit24"},
      {__LINE__, QualityRateFailure(kRateZeroEffectiveness), "Edit26"},
      {__LINE__, QualityRateFailure(kRateOutOfRange), ""},
      {__LINE__, CO2RateFailure(kRateZeroDifference), "Edit33"},
      {__LINE__, CO2RateFailure(kRateZeroEffectiveness), "Edit35"},
      {__LINE__, HeatRateFailure(kRateZeroDifference), "Edit27"},
      {__LINE__, HeatRateFailure(kRateOutOfRange), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The optional must hold a value before the lines below dereference it.
    ASSERT_TRUE(c.failure);
    EXPECT_EQ(c.failure->focus, c.focus);
    EXPECT_FALSE(c.failure->text.empty());
  }
  // Both pages take this message from one shared constant, so the texts must stay identical.
  EXPECT_EQ(QualityRateFailure(kRateZeroEffectiveness)->text,
            CO2RateFailure(kRateZeroEffectiveness)->text);
}

}  // namespace
}  // namespace air_rates_test
}  // namespace mur5::criteria
