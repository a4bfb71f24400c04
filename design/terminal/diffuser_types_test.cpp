/*
 * Pins the diffuser type table, the controls and results window of each type, and the opening's
 * conversion to a track bar position. The table-driven cases carry their own source line, which
 * SCOPED_TRACE adds to a failure inside the loop. Type numbers on both sides of the table are
 * tried as well as those in it.
 */
#include "design/terminal/diffuser_types.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace mur5::terminal {
namespace diffuser_types_test {
namespace {

using Texts = std::vector<std::string>;

// Each list is checked by its length and both ends, so a changed label in the middle is not
// noticed here.
TEST(DiffuserTypes, ItemsSizesAndPictures) {
  const Texts items = DiffuserTypeItems();
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0], "RU-4   ВИХРЕВОЙ ДИФФУЗОР");
  EXPECT_EQ(items[6], "DA-1   КВАДРАТНЫЙ ДИФФУЗОР");
  struct Case {
    int line;
    int type;
    size_t sizes;
    const char* first;
    const char* last;
    const char* picture;
  };
  const Case cases[] = {
      {__LINE__, 0, 6, "400", "625D", "Graphic10.bmp"},
      {__LINE__, 1, 5, "300", "625", "Graphic33.bmp"},
      {__LINE__, 2, 9, "100", "400", "Graphic11.bmp"},
      {__LINE__, 3, 12, "300/8", "825/72", "Graphic12.bmp"},
      {__LINE__, 4, 12, "310K", "800R", "Graphic13.bmp"},
      {__LINE__, 5, 8, "1", "8", "Graphic14.bmp"},
      {__LINE__, 6, 8, "1", "8", "Graphic15.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Texts sizes = DiffuserSizeLabels(c.type);
    // Must be an ASSERT: front() and back() of an empty vector are undefined, so the test has to
    // stop here.
    ASSERT_EQ(sizes.size(), c.sizes);
    EXPECT_EQ(sizes.front(), c.first);
    EXPECT_EQ(sizes.back(), c.last);
    EXPECT_EQ(DiffuserPictureFile(c.type), c.picture);
  }
  // A type from a damaged file or typed text has no sizes, no picture, no results window.
  for (const int type : {-1, 7, std::numeric_limits<int>::min()}) {
    EXPECT_TRUE(DiffuserSizeLabels(type).empty());
    EXPECT_TRUE(DiffuserPictureFile(type).empty());
    EXPECT_FALSE(DiffuserRegulationOf(type));
    EXPECT_EQ(DiffuserResultsOf(type), DiffuserResults::None);
    // Register 0 is itself in range, so the empty answer can only come from the type.
    EXPECT_EQ(ShownRegister(type, 0), std::nullopt);
  }
}

TEST(DiffuserTypes, RegulationAndResultsPerType) {
  using R = DiffuserResults;
  const R results[] = {R::Swirl, R::RA5, R::Swirl, R::Swirl, R::Swirl, R::RE1, R::DA1};
  for (int type = 0; type < 7; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(DiffuserResultsOf(type), results[type]);
    // Dereferencing without a test holds only because the loop stays within 0..6, where the
    // optional has a value.
    const DiffuserRegulation r = *DiffuserRegulationOf(type);
    EXPECT_EQ(r.connectionBox, type == 1);
    if (type < 5) {
      EXPECT_EQ(r.registers, (std::array<bool, 5>{}));
      EXPECT_EQ(r.registerOnChange, std::nullopt);
    }
  }
  EXPECT_EQ(DiffuserRegulationOf(5)->registers,
            (std::array<bool, 5>{false, true, false, false, true}));
  EXPECT_EQ(DiffuserRegulationOf(5)->registerOnChange, 4);
  EXPECT_EQ(DiffuserRegulationOf(6)->registers,
            (std::array<bool, 5>{true, false, true, true, false}));
  EXPECT_EQ(DiffuserRegulationOf(6)->registerOnChange, 3);

  // Showing the tab checks a stored register only where the type offers it.
  EXPECT_EQ(ShownRegister(5, 1), 1);
  EXPECT_EQ(ShownRegister(5, 4), 4);
  // Register 3 is a valid number, but its flag is false for type 5. Below, 5 and −1 fall just
  // outside the register range at either end.
  EXPECT_EQ(ShownRegister(5, 3), std::nullopt);
  EXPECT_EQ(ShownRegister(6, 2), 2);
  EXPECT_EQ(ShownRegister(6, 4), std::nullopt);
  EXPECT_EQ(ShownRegister(6, 5), std::nullopt);
  EXPECT_EQ(ShownRegister(6, -1), std::nullopt);
  EXPECT_EQ(ShownRegister(0, 0), std::nullopt);
}

// 10 gives 90, held to 75, and 250 gives −150, held to 0; both leave the opening as it was. Only
// 0, −5 and NaN are replaced by 100. The 62.5 case fixes the rounding direction: rounding down
// would give 38.
TEST(DiffuserTypes, TrackPositionOfTheOpening) {
  struct Case {
    int line;
    float opening;
    int position;
    float openingAfter;
  };
  const Case cases[] = {
      {__LINE__, 100, 0, 100},      {__LINE__, 25, 75, 25},
      {__LINE__, 62.5f, 37, 62.5f}, {__LINE__, 0, 0, 100},
      {__LINE__, -5, 0, 100},       {__LINE__, 10, 75, 10},
      {__LINE__, 250, 0, 250},      {__LINE__, std::numeric_limits<float>::quiet_NaN(), 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The function takes a non-const reference and may write to it, so it gets a copy of the
    // constant case.
    float opening = c.opening;
    EXPECT_EQ(DiffuserTrackPosition(opening), c.position);
    EXPECT_EQ(opening, c.openingAfter);
  }
}

}  // namespace
}  // namespace diffuser_types_test
}  // namespace mur5::terminal
