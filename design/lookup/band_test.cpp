// Bands of a key and the interpolation between grid values, worked out by hand.
#include "design/lookup/band.h"

#include <gtest/gtest.h>

#include <limits>

namespace mur5::lookup {
namespace band_test {
namespace {

// The velocity rows of the grille pressure-drop tables, m/s.
constexpr double kGrid[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8, 10};

TEST(FindBandTest, ExactHitsBandsAndBothEnds) {
  struct Case {
    int line;
    float key;
    bool found;
    int row;
    double lo, width;
    bool exact;
  } cases[] = {
      {__LINE__, 1.0f, true, 0, 1, 0, true},
      {__LINE__, 10.0f, true, 10, 10, 0, true},  // the last grid value is a hit, not a band
      {__LINE__, 2.5f, true, 3, 2.5, 0, true},
      {__LINE__, 2.2f, true, 2, 2, 0.5, false},
      {__LINE__, 2.5001f, true, 3, 2.5, 0.5, false},
      {__LINE__, 3.5f, true, 4, 3, 1, false},
      {__LINE__, 9.0f, true, 9, 8, 2, false},
      {__LINE__, 9.999f, true, 9, 8, 2, false},
      {__LINE__, 0.99f, false, 0, 0, 0, false},
      {__LINE__, 10.01f, false, 0, 0, 0, false},
      {__LINE__, -5.0f, false, 0, 0, 0, false},
      {__LINE__, std::numeric_limits<float>::infinity(), false, 0, 0, 0, false},
      {__LINE__, std::numeric_limits<float>::quiet_NaN(), false, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto band = FindBand(kGrid, c.key);
    ASSERT_EQ(band.has_value(), c.found);
    if (!band) continue;
    EXPECT_EQ(band->row, c.row);
    EXPECT_EQ(band->lo, c.lo);
    EXPECT_EQ(band->width, c.width);
    EXPECT_EQ(band->exact, c.exact);
  }
}

// Grid values are decimals; a 32-bit key that prints as one of them may lie beside it.
TEST(FindBandTest, AFloatKeyIsComparedWithTheDecimalGridValue) {
  constexpr double grid[] = {0.1, 0.3, 0.5};
  auto band = FindBand(grid, 0.3f);  // 0.3f lies above 0.3
  ASSERT_TRUE(band);
  EXPECT_EQ(band->row, 1);
  EXPECT_FALSE(band->exact);
  auto first = FindBand(grid, 0.1f);  // above 0.1 too: the band after it
  ASSERT_TRUE(first);
  EXPECT_EQ(first->row, 0);
  EXPECT_FALSE(first->exact);
  auto last = FindBand(grid, 0.5f);  // 0.5 is exact in 32 bits
  ASSERT_TRUE(last);
  EXPECT_TRUE(last->exact);
}

// Half-open bands: a grid value starts its band, the last band takes the last value too.
TEST(FindHalfOpenBandTest, EachBandTakesItsLowerValueAndTheLastBothEnds) {
  constexpr double grid[] = {1.6, 1.8, 2.0, 2.4};
  struct Case {
    int line;
    float key;
    bool found;
    int row;
    double lo;
  } cases[] = {
      {__LINE__, 1.6f, true, 0, 1.6},  // 1.6f lies above 1.6
      {__LINE__, 1.8f, true, 0, 1.6},  // 1.8f lies below 1.8: still the first band
      {__LINE__, 1.8000001f, true, 1, 1.8},
      {__LINE__, 2.0f, true, 2, 2.0},  // exact in 32 bits: starts its band, not a hit
      {__LINE__, 2.3999999f, true, 2, 2.0},
      {__LINE__, 2.4f, false, 0, 0},  // 2.4f lies above 2.4
      {__LINE__, 1.5999999f, false, 0, 0},
      {__LINE__, std::numeric_limits<float>::quiet_NaN(), false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto band = FindHalfOpenBand(grid, c.key);
    ASSERT_EQ(band.has_value(), c.found);
    if (!band) continue;
    EXPECT_EQ(band->row, c.row);
    EXPECT_EQ(band->lo, c.lo);
    EXPECT_EQ(band->width, grid[c.row + 1] - grid[c.row]);
    EXPECT_FALSE(band->exact);
  }
  constexpr double ends[] = {0, 6};
  auto top = FindHalfOpenBand(ends, 6);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->row, 0) << "the last value closes the last band";
  EXPECT_FLOAT_EQ(InterpolateRows(10, 20, 6, *top), 20);
  constexpr double one[] = {1};
  EXPECT_FALSE(FindHalfOpenBand(one, 1));
}

// Keys outside the grid read its end rows; inside it the band is FindBand's.
TEST(FindBandTest, AClampedKeyReadsTheNearestEndRow) {
  constexpr double grid[] = {0.9, 1.9, 2.8};
  struct Case {
    int line;
    float key;
    bool found;
    int row;
    bool exact;
  } cases[] = {
      {__LINE__, 0.5f, true, 0, true},
      {__LINE__, 0.9f, true, 0, true},  // 0.9f lies below 0.9: taken as 0.9
      {__LINE__, -3.0f, true, 0, true},
      {__LINE__, 1.5f, true, 0, false},
      {__LINE__, 2.8f, true, 1, false},  // 2.8f lies below 2.8: the last band
      {__LINE__, 3.0f, true, 2, true},
      {__LINE__, std::numeric_limits<float>::infinity(), true, 2, true},
      {__LINE__, std::numeric_limits<float>::quiet_NaN(), false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto band = FindClampedBand(grid, c.key);
    ASSERT_EQ(band.has_value(), c.found);
    if (!band) continue;
    EXPECT_EQ(band->row, c.row);
    EXPECT_EQ(band->exact, c.exact);
    if (band->exact) {
      EXPECT_EQ(band->lo, grid[c.row]);
    }
  }
  EXPECT_FALSE(FindClampedBand({}, 1.0f));
}

TEST(InterpolationTest, RowsAndColumns) {
  Band band{2, 2, 0.5, false};
  EXPECT_FLOAT_EQ(InterpolateRows(10, 20, 2.2f, band), 14.0f);
  EXPECT_FLOAT_EQ(InterpolateRows(20, 10, 2.25f, band), 15.0f);
  EXPECT_EQ(InterpolateRows(10, 99, 2.0f, Band{2, 2, 0, true}), 10.0f);

  // (49 − 25) · 0.04 = 0.96 of the way from 25 % to 50 %; 75 % halfway to 100 %.
  EXPECT_FLOAT_EQ(BetweenColumns(10, 20, 49, 25, kStep25To50), 19.6f);
  EXPECT_FLOAT_EQ(BetweenColumns(10, 20, 25, 25, kStep25To50), 10.0f);
  EXPECT_FLOAT_EQ(BetweenColumns(20, 40, 75, 50, kStep50To100), 30.0f);
}

// The two written orders part in the last bit where the exact value lies next to a 32-bit
// rounding edge: 1 + 50.2 · 1.75 / 3 from the product, or with the weight 1.75 / 3 first.
TEST(InterpolationTest, TheWrittenOrderDecidesTheLastBit) {
  const Band band{0, 20, 3, false};
  EXPECT_EQ(InterpolateRows(1, 51.2f, 21.75f, band, Interpolation::ProductFirst), 30.2833328f);
  EXPECT_EQ(InterpolateRows(1, 51.2f, 21.75f, band, Interpolation::WeightFirst), 30.2833347f);
}

TEST(InterpolationTest, BetweenTheThreeOpenings) {
  struct Case {
    int line;
    float u;
    float value;
  } cases[] = {
      {__LINE__, 25, 10}, {__LINE__, 40, 16},    {__LINE__, 49.5f, 19.8f}, {__LINE__, 50, 20},
      {__LINE__, 75, 30}, {__LINE__, 99, 39.6f}, {__LINE__, 100, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FLOAT_EQ(BetweenOpenings(10, 20, 40, c.u), c.value);
  }
}

}  // namespace
}  // namespace band_test
}  // namespace mur5::lookup
