/*
 * Checks the grille catalogue through its public functions alone, comparing what they return with
 * values written out here by hand or rebuilt from the labels. Expected B, H and A0 are held as
 * decimal text and turned into floats by one helper, so they reach the comparison by another route
 * than the catalogue's own division by 1000 and can be compared with exact equality. Fixed rows
 * pin chosen sizes of each type, a sweep then checks the form and order of all lists, and two
 * further tests cover shared tables and arguments out of range. The tests share no state and can
 * run in any order. ASSERT is used where later lines index or dereference the result, EXPECT where
 * the remaining checks still make sense.
 */
#include "design/grille/grille_catalogue.h"

#include <charconv>
#include <cmath>
#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace mur5::grille {
namespace grille_catalogue_test {
namespace {

// The 32-bit float nearest to a decimal text, as the catalogue promises for B, H and A0.
float NearestFloat(const std::string& decimal) {
  // Stays 0 if the text cannot be parsed, so a mistyped expected value fails here and does not
  // pass on an indeterminate float.
  float v = 0;
  // from_chars ignores the locale, so the point is read as the decimal sign on any machine, and it
  // rounds straight to the nearest float.
  auto [end, ec] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), v);
  EXPECT_EQ(ec, std::errc()) << decimal;
  // Parsing stops without an error at the first character that does not fit, so "0.0x8" would give
  // 0.0; requiring the end pointer to reach the end of the text catches that.
  EXPECT_EQ(end, decimal.data() + decimal.size()) << decimal;
  return v;
}

// Every type's name, type-box item, picture file and list length, as the grille tab shows them.
TEST(GrilleCatalogue, TypesInCatalogueOrder) {
  // One expected catalogue row. The type number also serves as the index into the list of box
  // items, which ties the number to the item's place in the box.
  struct Case {
    int type;
    const char* name;
    const char* item;
    const char* picture;
    int count;
  };
  const Case cases[] = {
      {0, "PN-1", "PN-1   АЛЮМИНИЕВАЯ РЕШЕТКА", "Graphic1.bmp", 35},
      {1, "PN-2", "PN-2   АЛЮМИНИЕВАЯ РЕШЕТКА", "Graphic2.bmp", 35},
      {2, "PN-6", "PN-6   АЛЮМИНИЕВАЯ РЕШЕТКА", "Graphic5.bmp", 35},
      {3, "PN-7", "PN-7   АЛЮМИНИЕВАЯ РЕШЕТКА", "Graphic5.bmp", 35},
      {4, "PN-13", "PN-13   АЛЮМИНИЕВАЯ РЕШЕТКА", "Graphic28.bmp", 169},
      {5, "PN-14", "PN-14   АЛЮМИНИЕВАЯ РЕШЕТКА", "Graphic29.bmp", 169},
      {6, "PN-17", "PN-17   АЛЮМИНИЕВАЯ РЕШЕТКА", "Graphic30.bmp", 169},
      {7, "PN-18", "PN-18   АЛЮМИНИЕВАЯ РЕШЕТКА", "Graphic31.bmp", 169},
      {8, "PN-18/NX", "PN-18/NX   АЛЮМИНИЕВАЯ РЕШЕТКА", "Graphic32.bmp", 44},
      {9, "QV-1", "QV-1   СТАЛЬНАЯ РЕШЕТКА", "Graphic6.bmp", 27},
      {10, "QV-2", "QV-2   СТАЛЬНАЯ РЕШЕТКА", "Graphic7.bmp", 35},
      {11, "QV-3", "QV-3   СТАЛЬНАЯ РЕШЕТКА", "Graphic28.bmp", 169},
      {12, "QV-4", "QV-4   СТАЛЬНАЯ РЕШЕТКА", "Graphic29.bmp", 169},
      {13, "QV-5", "QV-5   СТАЛЬНАЯ РЕШЕТКА", "Graphic8.bmp", 35},
      {14, "QV-6", "QV-6   СТАЛЬНАЯ РЕШЕТКА", "Graphic9.bmp", 35},
      {15, "QV-7", "QV-7   СТАЛЬНАЯ РЕШЕТКА", "Graphic30.bmp", 169},
      {16, "QV-8", "QV-8   СТАЛЬНАЯ РЕШЕТКА", "Graphic31.bmp", 169},
      {17, "QV-8/NX", "QV-8/NX   СТАЛЬНАЯ РЕШЕТКА", "Graphic34.bmp", 44},
      {18, "TW-1", "TW-1   РЕШЕТКА  ПОЛУКРУГЛАЯ", "Graphic16.bmp", 35},
      {19, "TW-2", "TW-2   РЕШЕТКА  ПОЛУКРУГЛАЯ", "Graphic17.bmp", 35},
      {20, "TW-3", "TW-3   РЕШЕТКА  ПОЛУКРУГЛАЯ", "Graphic18.bmp", 35},
      {21, "TW-4", "TW-4   РЕШЕТКА  ПОЛУКРУГЛАЯ", "Graphic19.bmp", 35},
  };
  const std::vector<std::string> items = GrilleTypeItems();
  // Must hold before the loop, which indexes items by type number; a shorter list would be read
  // past its end.
  ASSERT_EQ(items.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_TRUE(IsGrilleType(c.type));
    // Written as an equality of two bools, so it checks both directions: types 8 and 17 must give
    // true and the other twenty false.
    EXPECT_EQ(IsThermostaticGrille(c.type), c.type == kGrillePn18Nx || c.type == kGrilleQv8Nx);
    EXPECT_EQ(GrilleTypeName(c.type), c.name);
    EXPECT_EQ(GrilleTypeItemText(c.type), c.item);
    EXPECT_EQ(items[static_cast<size_t>(c.type)], c.item);
    EXPECT_EQ(GrillePictureFile(c.type), c.picture);
    EXPECT_EQ(GrilleSizeCount(c.type), c.count);
    // The count and the labels come from separate functions; the size box is filled from the
    // labels, so a difference would let an index pass the count and have no item.
    EXPECT_EQ(GrilleSizeLabels(c.type).size(), static_cast<size_t>(c.count));
  }
}

// Sizes of every type at the start, the end and inside its list, with the values of the
// maker's size and area tables.
TEST(GrilleCatalogue, SizesOfEveryType) {
  // One expected size. The line member takes __LINE__ in each row, so that a failure names the row
  // in the table and not just the loop body that all rows share.
  struct Case {
    int line;
    int type;
    int index;
    const char* label;
    // Kept as text and not as float literals, so that NearestFloat does the rounding and the row
    // reads like the printed table.
    const char* b;   // m
    const char* h;   // m
    const char* a0;  // m²
  };
  // The indexes sit where the height changes. In the 35-size list the heights hold 8, 8, 7, 6, 4
  // and 2 widths, so 7 ends the 75 mm height, 16 (8 + 8) starts 225, 29 (16 + 7 + 6) starts 425
  // and 34 is the last. In the 169-size list 10 ends the first height, 11 starts the second, 54 is
  // the third width of height 175 and 113 is the square 325 x 325. With nine widths per height, 17
  // and 36 do the same for the 44-size list. A size added or dropped shifts the indexes after it.
  const Case cases[] = {
      {__LINE__, 0, 0, "PN-1 225  x  75", "0.225", "0.075", "0.008"},
      {__LINE__, 0, 7, "PN-1 1225  x  75", "1.225", "0.075", "0.045"},
      {__LINE__, 0, 16, "PN-1 325  x  225", "0.325", "0.225", "0.044"},
      {__LINE__, 0, 29, "PN-1 625  x  425", "0.625", "0.425", "0.179"},
      {__LINE__, 0, 34, "PN-1 1225  x  525", "1.225", "0.525", "0.448"},
      {__LINE__, 1, 0, "PN-2 225  x  75", "0.225", "0.075", "0.007"},
      {__LINE__, 1, 7, "PN-2 1225  x  75", "1.225", "0.075", "0.041"},
      {__LINE__, 1, 16, "PN-2 325  x  225", "0.325", "0.225", "0.044"},
      {__LINE__, 1, 29, "PN-2 625  x  425", "0.625", "0.425", "0.178"},
      {__LINE__, 1, 34, "PN-2 1225  x  525", "1.225", "0.525", "0.446"},
      {__LINE__, 2, 0, "PN-6 225  x  75", "0.225", "0.075", "0.006"},
      {__LINE__, 2, 7, "PN-6 1225  x  75", "1.225", "0.075", "0.034"},
      {__LINE__, 2, 16, "PN-6 325  x  225", "0.325", "0.225", "0.033"},
      {__LINE__, 2, 29, "PN-6 625  x  425", "0.625", "0.425", "0.134"},
      {__LINE__, 2, 34, "PN-6 1225  x  525", "1.225", "0.525", "0.388"},
      {__LINE__, 3, 0, "PN-7 225  x  75", "0.225", "0.075", "0.006"},
      {__LINE__, 3, 7, "PN-7 1225  x  75", "1.225", "0.075", "0.034"},
      {__LINE__, 3, 16, "PN-7 325  x  225", "0.325", "0.225", "0.033"},
      {__LINE__, 3, 29, "PN-7 625  x  425", "0.625", "0.425", "0.134"},
      {__LINE__, 3, 34, "PN-7 1225  x  525", "1.225", "0.525", "0.388"},
      {__LINE__, 4, 0, "PN-13 225  x  75", "0.225", "0.075", "0.007"},
      {__LINE__, 4, 10, "PN-13 1225  x  75", "1.225", "0.075", "0.045"},
      {__LINE__, 4, 11, "PN-13 150  x  100", "0.150", "0.100", "0.007"},
      {__LINE__, 4, 54, "PN-13 425  x  175", "0.425", "0.175", "0.044"},
      {__LINE__, 4, 113, "PN-13 325  x  325", "0.325", "0.325", "0.066"},
      {__LINE__, 4, 168, "PN-13 1225  x  525", "1.225", "0.525", "0.450"},
      {__LINE__, 5, 0, "PN-14 225  x  75", "0.225", "0.075", "0.006"},
      {__LINE__, 5, 10, "PN-14 1225  x  75", "1.225", "0.075", "0.035"},
      {__LINE__, 5, 11, "PN-14 150  x  100", "0.150", "0.100", "0.006"},
      {__LINE__, 5, 54, "PN-14 425  x  175", "0.425", "0.175", "0.042"},
      {__LINE__, 5, 113, "PN-14 325  x  325", "0.325", "0.325", "0.066"},
      {__LINE__, 5, 168, "PN-14 1225  x  525", "1.225", "0.525", "0.442"},
      {__LINE__, 6, 0, "PN-17 225  x  75", "0.225", "0.075", "0.007"},
      {__LINE__, 6, 10, "PN-17 1225  x  75", "1.225", "0.075", "0.045"},
      {__LINE__, 6, 11, "PN-17 150  x  100", "0.150", "0.100", "0.007"},
      {__LINE__, 6, 54, "PN-17 425  x  175", "0.425", "0.175", "0.044"},
      {__LINE__, 6, 113, "PN-17 325  x  325", "0.325", "0.325", "0.066"},
      {__LINE__, 6, 168, "PN-17 1225  x  525", "1.225", "0.525", "0.450"},
      {__LINE__, 7, 0, "PN-18 225  x  75", "0.225", "0.075", "0.006"},
      {__LINE__, 7, 10, "PN-18 1225  x  75", "1.225", "0.075", "0.035"},
      {__LINE__, 7, 11, "PN-18 150  x  100", "0.150", "0.100", "0.006"},
      {__LINE__, 7, 54, "PN-18 425  x  175", "0.425", "0.175", "0.042"},
      {__LINE__, 7, 113, "PN-18 325  x  325", "0.325", "0.325", "0.066"},
      {__LINE__, 7, 168, "PN-18 1225  x  525", "1.225", "0.525", "0.442"},
      {__LINE__, 8, 0, "PN-18 425  x  175", "0.425", "0.175", "0.029"},
      {__LINE__, 8, 17, "PN-18 1225  x  225", "1.225", "0.225", "0.153"},
      {__LINE__, 8, 36, "PN-18 525  x  525", "0.525", "0.525", "0.140"},
      {__LINE__, 8, 43, "PN-18 1225  x  525", "1.225", "0.525", "0.397"},
      {__LINE__, 9, 0, "QV-1 225  x  125", "0.225", "0.125", "0.014"},
      {__LINE__, 9, 8, "QV-1 325  x  225", "0.325", "0.225", "0.044"},
      {__LINE__, 9, 21, "QV-1 625  x  425", "0.625", "0.425", "0.178"},
      {__LINE__, 9, 26, "QV-1 1225  x  525", "1.225", "0.525", "0.447"},
      {__LINE__, 10, 0, "QV-2 225  x  75", "0.225", "0.075", "0.007"},
      {__LINE__, 10, 7, "QV-2 1225  x  75", "1.225", "0.075", "0.043"},
      {__LINE__, 10, 16, "QV-2 325  x  225", "0.325", "0.225", "0.044"},
      {__LINE__, 10, 29, "QV-2 625  x  425", "0.625", "0.425", "0.178"},
      {__LINE__, 10, 34, "QV-2 1225  x  525", "1.225", "0.525", "0.447"},
      {__LINE__, 11, 0, "QV-3 225  x  75", "0.225", "0.075", "0.007"},
      {__LINE__, 11, 10, "QV-3 1225  x  75", "1.225", "0.075", "0.045"},
      {__LINE__, 11, 11, "QV-3 150  x  100", "0.150", "0.100", "0.007"},
      {__LINE__, 11, 54, "QV-3 425  x  175", "0.425", "0.175", "0.044"},
      {__LINE__, 11, 113, "QV-3 325  x  325", "0.325", "0.325", "0.066"},
      {__LINE__, 11, 168, "QV-3 1225  x  525", "1.225", "0.525", "0.450"},
      {__LINE__, 12, 0, "QV-4 225  x  75", "0.225", "0.075", "0.006"},
      {__LINE__, 12, 10, "QV-4 1225  x  75", "1.225", "0.075", "0.035"},
      {__LINE__, 12, 11, "QV-4 150  x  100", "0.150", "0.100", "0.006"},
      {__LINE__, 12, 54, "QV-4 425  x  175", "0.425", "0.175", "0.042"},
      {__LINE__, 12, 113, "QV-4 325  x  325", "0.325", "0.325", "0.066"},
      {__LINE__, 12, 168, "QV-4 1225  x  525", "1.225", "0.525", "0.442"},
      {__LINE__, 13, 0, "QV-5 225  x  75", "0.225", "0.075", "0.008"},
      {__LINE__, 13, 7, "QV-5 1225  x  75", "1.225", "0.075", "0.046"},
      {__LINE__, 13, 16, "QV-5 325  x  225", "0.325", "0.225", "0.046"},
      {__LINE__, 13, 29, "QV-5 625  x  425", "0.625", "0.425", "0.181"},
      {__LINE__, 13, 34, "QV-5 1225  x  525", "1.225", "0.525", "0.453"},
      {__LINE__, 14, 0, "QV-6 225  x  75", "0.225", "0.075", "0.009"},
      {__LINE__, 14, 7, "QV-6 1225  x  75", "1.225", "0.075", "0.051"},
      {__LINE__, 14, 16, "QV-6 325  x  225", "0.325", "0.225", "0.053"},
      {__LINE__, 14, 29, "QV-6 625  x  425", "0.625", "0.425", "0.210"},
      {__LINE__, 14, 34, "QV-6 1225  x  525", "1.225", "0.525", "0.527"},
      {__LINE__, 15, 0, "QV-7 225  x  75", "0.225", "0.075", "0.007"},
      {__LINE__, 15, 10, "QV-7 1225  x  75", "1.225", "0.075", "0.045"},
      {__LINE__, 15, 11, "QV-7 150  x  100", "0.150", "0.100", "0.007"},
      {__LINE__, 15, 54, "QV-7 425  x  175", "0.425", "0.175", "0.044"},
      {__LINE__, 15, 113, "QV-7 325  x  325", "0.325", "0.325", "0.066"},
      {__LINE__, 15, 168, "QV-7 1225  x  525", "1.225", "0.525", "0.450"},
      {__LINE__, 16, 0, "QV-8 225  x  75", "0.225", "0.075", "0.006"},
      {__LINE__, 16, 10, "QV-8 1225  x  75", "1.225", "0.075", "0.035"},
      {__LINE__, 16, 11, "QV-8 150  x  100", "0.150", "0.100", "0.006"},
      {__LINE__, 16, 54, "QV-8 425  x  175", "0.425", "0.175", "0.042"},
      {__LINE__, 16, 113, "QV-8 325  x  325", "0.325", "0.325", "0.066"},
      {__LINE__, 16, 168, "QV-8 1225  x  525", "1.225", "0.525", "0.442"},
      {__LINE__, 17, 0, "QV-8 425  x  175", "0.425", "0.175", "0.029"},
      {__LINE__, 17, 17, "QV-8 1225  x  225", "1.225", "0.225", "0.153"},
      {__LINE__, 17, 36, "QV-8 525  x  525", "0.525", "0.525", "0.140"},
      {__LINE__, 17, 43, "QV-8 1225  x  525", "1.225", "0.525", "0.397"},
      {__LINE__, 18, 0, "TW-1 225  x  75", "0.225", "0.075", "0.008"},
      {__LINE__, 18, 7, "TW-1 1225  x  75", "1.225", "0.075", "0.044"},
      {__LINE__, 18, 16, "TW-1 325  x  225", "0.325", "0.225", "0.047"},
      {__LINE__, 18, 29, "TW-1 625  x  425", "0.625", "0.425", "0.182"},
      {__LINE__, 18, 34, "TW-1 1225  x  525", "1.225", "0.525", "0.457"},
      {__LINE__, 19, 0, "TW-2 225  x  75", "0.225", "0.075", "0.008"},
      {__LINE__, 19, 7, "TW-2 1225  x  75", "1.225", "0.075", "0.044"},
      {__LINE__, 19, 16, "TW-2 325  x  225", "0.325", "0.225", "0.047"},
      {__LINE__, 19, 29, "TW-2 625  x  425", "0.625", "0.425", "0.182"},
      {__LINE__, 19, 34, "TW-2 1225  x  525", "1.225", "0.525", "0.457"},
      {__LINE__, 20, 0, "TW-3 225  x  75", "0.225", "0.075", "0.009"},
      {__LINE__, 20, 7, "TW-3 1225  x  75", "1.225", "0.075", "0.051"},
      {__LINE__, 20, 16, "TW-3 325  x  225", "0.325", "0.225", "0.053"},
      {__LINE__, 20, 29, "TW-3 625  x  425", "0.625", "0.425", "0.210"},
      {__LINE__, 20, 34, "TW-3 1225  x  525", "1.225", "0.525", "0.527"},
      {__LINE__, 21, 0, "TW-4 225  x  75", "0.225", "0.075", "0.008"},
      {__LINE__, 21, 7, "TW-4 1225  x  75", "1.225", "0.075", "0.046"},
      {__LINE__, 21, 16, "TW-4 325  x  225", "0.325", "0.225", "0.046"},
      {__LINE__, 21, 29, "TW-4 625  x  425", "0.625", "0.425", "0.181"},
      {__LINE__, 21, 34, "TW-4 1225  x  525", "1.225", "0.525", "0.453"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // No catalogue value is negative, so an output that the call failed to write cannot match its
    // expected value.
    float B = -1, H = -1, A0 = -1;
    ASSERT_EQ(Grille_SizeData(c.type, c.index, B, H, A0), kGrilleSizeFound);
    EXPECT_EQ(B, NearestFloat(c.b));
    EXPECT_EQ(H, NearestFloat(c.h));
    EXPECT_EQ(A0, NearestFloat(c.a0));
    // The second way to the same entry: it must give bit-equal floats, since both functions
    // convert the same integers with the same helper.
    std::optional<GrilleSize> size = GrilleSizeAt(c.type, c.index);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->label, c.label);
    EXPECT_EQ(size->B, B);
    EXPECT_EQ(size->H, H);
    EXPECT_EQ(size->A0, A0);
    // The position in the label list has to be the size index itself, because the item picked in
    // the size box is used as that index.
    EXPECT_EQ(GrilleSizeLabels(c.type)[static_cast<size_t>(c.index)], c.label);
  }
}

// Every label of every list: "<code> <width>  x  <height>", ordered by height then width with
// no size twice, B and H the nearest floats to width/1000 and height/1000, A0 a whole number of
// thousandths of m² and smaller than the face.
TEST(GrilleCatalogue, EveryListIsOrderedAndMatchesItsLabels) {
  for (int type = 0; type < kGrilleTypeCount; ++type) {
    SCOPED_TRACE(type);
    // Cuts the name at the slash: "PN-18/NX" gives "PN-18". A name without a slash makes find
    // return npos, and substr then keeps the whole name.
    const std::string code(GrilleTypeName(type).substr(0, GrilleTypeName(type).find('/')));
    const std::vector<std::string> labels = GrilleSizeLabels(type);
    // Starting from 0 lets the first size of each list pass the order check below, as its height
    // is above 0.
    int lastWidth = 0, lastHeight = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(labels[i]);
      int width = 0, height = 0, consumed = 0;
      // The trailing blank belongs to the prefix: without it "PN-1" would also match a label that
      // begins with "PN-18".
      const std::string prefix = code + " ";
      // With start position 0, rfind looks only at the beginning of the label and returns 0 or
      // npos. It must hold before the next step, which skips prefix.size() characters.
      ASSERT_EQ(labels[i].rfind(prefix, 0), 0u);
      // The result is 2 because %n stores a position and is not counted as a conversion.
      ASSERT_EQ(
          std::sscanf(labels[i].c_str() + prefix.size(), "%d  x  %d%n", &width, &height, &consumed),
          2);
      // A blank in a sscanf format matches any run of blanks, even none, so the parse alone would
      // accept wrong spacing. Rebuilding the label from the two numbers checks it character by
      // character, including that nothing follows the height.
      EXPECT_EQ(labels[i], prefix + std::to_string(width) + "  x  " + std::to_string(height));
      // Strict comparisons, so a repeated size fails. Going from 1225 x 75 to 225 x 125 passes
      // because the height grew, although the width fell.
      EXPECT_TRUE(height > lastHeight || (height == lastHeight && width > lastWidth));
      lastWidth = width;
      lastHeight = height;

      float B = 0, H = 0, A0 = 0;
      ASSERT_EQ(Grille_SizeData(type, static_cast<int>(i), B, H, A0), kGrilleSizeFound);
      char decimal[16];
      // Builds the decimal from integers alone: 1225 becomes "1.225" and 75 becomes "0.075". The
      // zero padding matters, since 75 without it would read as "0.75".
      std::snprintf(decimal, sizeof decimal, "%d.%03d", width / 1000, width % 1000);
      EXPECT_EQ(B, NearestFloat(decimal));
      std::snprintf(decimal, sizeof decimal, "%d.%03d", height / 1000, height % 1000);
      EXPECT_EQ(H, NearestFloat(decimal));
      // The float nearest to 0.008 times 1000 is only close to 8, so it is rounded to the whole
      // number first. Turning that back into "0.008" and comparing exactly proves A0 had no finer
      // part: an area of 0.0084 would also round to 8 and then fail.
      const long thousandths = std::lround(static_cast<double>(A0) * 1000.0);
      // The fixed "0." suits areas below 1 m² only; the largest in the tables is 0.527.
      std::snprintf(decimal, sizeof decimal, "0.%03ld", thousandths);
      EXPECT_EQ(A0, NearestFloat(decimal));
      EXPECT_GT(A0, 0.0f);
      // The free area cannot reach the full face: 225 x 75 is 0.016875 m² against an A0 of 0.008.
      // This also catches an area paired with the wrong size when it is too large for that face.
      EXPECT_LT(A0, B * H);
    }
  }
}

// Types that share a size list and an area table give the same values at every index and
// differ only in the code their labels begin with.
TEST(GrilleCatalogue, TypesSharingATableAgreeEverywhere) {
  // Type numbers grouped by shared area table. Types 0, 1, 9 and 10 are absent because each has a
  // table of its own. The groups are kept by hand, so a type that is given another table has to be
  // moved here too.
  const std::vector<std::vector<int>> groups = {{2, 3},   {4, 6, 11, 15}, {5, 7, 12, 16}, {8, 17},
                                                {13, 21}, {14, 20},       {18, 19}};
  for (const auto& group : groups) {
    // The first type of a group is the reference for the others; it is also compared with itself,
    // which is harmless.
    const int first = group.front();
    for (int other : group) {
      SCOPED_TRACE(other);
      // Equal lengths first, so that each index of the reference list is valid for the other type
      // as well.
      ASSERT_EQ(GrilleSizeCount(other), GrilleSizeCount(first));
      for (int i = 0; i < GrilleSizeCount(first); ++i) {
        auto a = GrilleSizeAt(first, i), b = GrilleSizeAt(other, i);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->B, b->B);
        EXPECT_EQ(a->H, b->H);
        EXPECT_EQ(a->A0, b->A0);
        // Compares from the first blank on, as the codes hold none: "PN-13 425  x  175" and "QV-3
        // 425  x  175" both leave " 425  x  175".
        EXPECT_EQ(a->label.substr(a->label.find(' ')), b->label.substr(b->label.find(' ')));
      }
    }
  }
  // One nominal size, different tables: 225 x 75 is 0.008 m² for PN-1 and 0.006 m² for PN-6;
  // 425 x 175 is 0.029 m² for the thermostatic PN-18/NX and 0.042 m² for PN-18.
  EXPECT_EQ(GrilleSizeAt(0, 0)->A0, NearestFloat("0.008"));
  EXPECT_EQ(GrilleSizeAt(2, 0)->A0, NearestFloat("0.006"));
  // Types 8 and 7 give the same label for this size but different areas, so a label alone does not
  // identify an entry; the type number has to go with it.
  EXPECT_EQ(GrilleSizeAt(8, 0)->label, "PN-18 425  x  175");
  EXPECT_EQ(GrilleSizeAt(8, 0)->A0, NearestFloat("0.029"));
  EXPECT_EQ(GrilleSizeAt(7, 54)->label, "PN-18 425  x  175");
  EXPECT_EQ(GrilleSizeAt(7, 54)->A0, NearestFloat("0.042"));
}

// A type or size index that a project file or typed text can bring is answered with nothing:
// no value is written and no table is read outside its bounds.
TEST(GrilleCatalogue, OutsideTheCatalogueWritesNothing) {
  // A type and index of which at least one lies outside, with the status that tells which of them
  // was refused.
  struct Case {
    int line;
    int type;
    int index;
    int status;
  };
  // 35, 27, 169 and 44 are the list lengths, so each is the first index past its list. The extreme
  // ints show that a negative index is refused before it is cast to an unsigned type. In the last
  // row both arguments are wrong, and the type status is expected because the type is looked up
  // first.
  const Case cases[] = {
      {__LINE__, 0, -1, kGrilleIndexOutside},       {__LINE__, 0, 35, kGrilleIndexOutside},
      {__LINE__, 9, 27, kGrilleIndexOutside},       {__LINE__, 4, 169, kGrilleIndexOutside},
      {__LINE__, 8, 44, kGrilleIndexOutside},       {__LINE__, 21, INT_MAX, kGrilleIndexOutside},
      {__LINE__, 21, INT_MIN, kGrilleIndexOutside}, {__LINE__, -1, 0, kGrilleTypeOutside},
      {__LINE__, 22, 0, kGrilleTypeOutside},        {__LINE__, INT_MAX, 0, kGrilleTypeOutside},
      {__LINE__, INT_MIN, -1, kGrilleTypeOutside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Three different values that no catalogue entry has, so a write to any one of them shows up.
    // Small whole numbers are exact in a float, which makes the equality checks below exact.
    float B = 7, H = 8, A0 = 9;
    EXPECT_EQ(Grille_SizeData(c.type, c.index, B, H, A0), c.status);
    EXPECT_EQ(B, 7.0f);
    EXPECT_EQ(H, 8.0f);
    EXPECT_EQ(A0, 9.0f);
    // The optional form must refuse the same pairs as the status form.
    EXPECT_FALSE(GrilleSizeAt(c.type, c.index));
  }
  // -1 and 22 are the nearest values on either side of 0..21. The functions that take only a type
  // must answer these without indexing the type table.
  for (int type : {-1, 22, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(type);
    EXPECT_FALSE(IsGrilleType(type));
    EXPECT_FALSE(IsThermostaticGrille(type));
    // An empty list is the signal for the caller to leave the size box as it is, so a type outside
    // must not give labels of some other type.
    EXPECT_TRUE(GrilleSizeLabels(type).empty());
    EXPECT_EQ(GrilleSizeCount(type), 0);
    EXPECT_EQ(GrilleTypeName(type), "");
    EXPECT_EQ(GrilleTypeItemText(type), "");
    EXPECT_EQ(GrillePictureFile(type), "");
  }
}

}  // namespace
}  // namespace grille_catalogue_test
}  // namespace mur5::grille
