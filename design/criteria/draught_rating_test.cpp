#include "design/criteria/draught_rating.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/core/text.h"

namespace mur5::criteria {
namespace draught_rating_test {
namespace {

// Ratings worked out by hand from (34 − ta) · (v − 0.05)^0.62 · (0.37 · v · tu + 3.14):
// at 22 °C, 40 %: 12 · 0.14^0.62 · 5.952 = 21.1 % at 0.19 m/s, 12 · 0.13^0.62 · 5.804 = 19.7 %
// at 0.18 m/s; at 34 °C the first factor is 0.
TEST(DraughtRating, HandCalculatedValues) {
  struct Case {
    int line;
    float v, ta, tu;
    double expected, tolerance;
  };
  const Case cases[] = {
      {__LINE__, 0.19f, 22, 40, 21.1, 0.05},
      {__LINE__, 0.18f, 22, 40, 19.7, 0.05},
      {__LINE__, 0.40f, 34, 40, 0.0, 0.0},
      {__LINE__, 0.40f, 40, 40, -6 * std::pow(0.35, 0.62) * (0.37 * 0.4 * 40 + 3.14), 1e-4},
      // The float nearest 0.05 lies just above it: a tiny positive rating, not a domain error.
      {__LINE__, 0.05f, 22, 40, 1.0e-4, 0.5e-5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float rating = 99;
    ASSERT_EQ(Draught_Rating(c.v, c.ta, c.tu, rating), kDraughtFound);
    EXPECT_NEAR(rating, c.expected, c.tolerance);
  }
}

TEST(DraughtRating, RefusesInputsOutsideTheFormula) {
  struct Case {
    int line;
    float v, ta, tu;
  };
  const Case cases[] = {
      {__LINE__, 0.04f, 22, 40},  // below 0.05 m/s the power has no real value
      {__LINE__, -1.0f, 22, 40},
      {__LINE__, NAN, 22, 40},
      {__LINE__, 0.3f, -3e38f, 3e38f},  // rating beyond float range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float rating = 42;
    EXPECT_EQ(Draught_Rating(c.v, c.ta, c.tu, rating), kDraughtOutOfDomain);
    EXPECT_EQ(rating, 42);
  }
}

TEST(DraughtCategory, LimitsPerCategoryAndRefusesOthers) {
  struct Case {
    int line;
    int category;
    int status;
    float limit;
  };
  const Case cases[] = {
      {__LINE__, 0, kDraughtFound, 15},       {__LINE__, 1, kDraughtFound, 20},
      {__LINE__, 2, kDraughtFound, 25},       {__LINE__, -1, kDraughtBadCategory, -7},
      {__LINE__, 3, kDraughtBadCategory, -7}, {__LINE__, INT_MIN, kDraughtBadCategory, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float limit = -7;
    EXPECT_EQ(DraughtCategoryLimit(c.category, limit), c.status);
    EXPECT_EQ(limit, c.limit);
  }
}

// The panel's search, with the text the panel shows. At 22 °C and 40 % category B stops at
// 0.18 m/s (19.7 %), since 0.19 m/s rates 21.1 %; without turbulence category A allows 0.27;
// from 34 °C every rating is 0 or negative and the top of the search is the result; at 20 °C in
// category A the lowest velocity still rates 14.76 % at 2.6 · 10⁷ % turbulence.
TEST(DraughtFindVelocity, HighestAdmissibleVelocity) {
  struct Case {
    int line;
    float ta, tu, limit;
    const char* velocity;
  };
  const Case cases[] = {
      {__LINE__, 22, 40, 15, "0.14"},     {__LINE__, 22, 40, 20, "0.18"},
      {__LINE__, 22, 40, 25, "0.21"},     {__LINE__, 22, 0, 15, "0.27"},
      {__LINE__, 34, 40, 15, "0.40"},     {__LINE__, 40, 40, 25, "0.40"},
      {__LINE__, 20, 2.6e7f, 15, "0.05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DraughtResult r;
    ASSERT_EQ(FindDraughtVelocity(DraughtInputs{c.ta, c.tu}, c.limit, r), kDraughtFound);
    EXPECT_EQ(platform::Format("%1.2f", r.velocity), c.velocity);
    EXPECT_LT(r.rating, c.limit);
  }
}

// No velocity rates below the limit: a status and the caller's result untouched.
TEST(DraughtFindVelocity, NoAdmissibleVelocityLeavesResult) {
  struct Case {
    int line;
    float ta, tu, limit;
  };
  const Case cases[] = {
      {__LINE__, 20, 2.7e7f, 15},     // extreme turbulence: even 0.05 m/s rates above 15 %
      {__LINE__, 22, 40, 0},          // limit never set from a category
      {__LINE__, -3e38f, 3e38f, 25},  // every rating beyond float range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DraughtResult r{0.33f, 7};
    EXPECT_EQ(FindDraughtVelocity(DraughtInputs{c.ta, c.tu}, c.limit, r), kDraughtNoAdmissible);
    EXPECT_EQ(r.velocity, 0.33f);
    EXPECT_EQ(r.rating, 7);
  }
}

}  // namespace
}  // namespace draught_rating_test
}  // namespace mur5::criteria
