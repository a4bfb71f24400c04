#include "design/grille/grille_selection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/grille/grille_catalogue.h"

namespace mur5::grille {
namespace grille_selection_test {
namespace {

// The grille fields of a project, with the earlier values the choices must keep or replace.
struct Fixture {
  int type = 0;
  int sizeIndex = 20;
  float B = 0.825f, H = 0.225f, A0 = 0.119f;
  float jetAngle = 7.5f;
  GrilleChoiceFields Fields() { return {type, sizeIndex, B, H, A0, jetAngle}; }
};

float SupplyK(double celsius) { return static_cast<float>(celsius + 273.0); }

TEST(GrilleSizeChange, StoresIndexAndSizeOfTheCurrentType) {
  struct Case {
    int line;
    int type;
    int itemIndex;
    int status;
    float B, H, A0;  // expected; 0 when the size cannot be looked up
  };
  const Case cases[] = {
      {__LINE__, 0, 0, kGrilleSizeFound, 0.225f, 0.075f, 0.008f},
      {__LINE__, 0, 34, kGrilleSizeFound, 1.225f, 0.525f, 0.448f},
      {__LINE__, 9, 26, kGrilleSizeFound, 1.225f, 0.525f, 0.447f},
      {__LINE__, 4, 11, kGrilleSizeFound, 0.150f, 0.100f, 0.007f},
      {__LINE__, 17, 0, kGrilleSizeFound, 0.425f, 0.175f, 0.029f},
      {__LINE__, 0, -1, kGrilleIndexOutside, 0, 0, 0},  // no item selected
      {__LINE__, 0, 35, kGrilleIndexOutside, 0, 0, 0},
      {__LINE__, 9, 27, kGrilleIndexOutside, 0, 0, 0},
      {__LINE__, 22, 0, kGrilleTypeOutside, 0, 0, 0},  // from an edited file
      {__LINE__, -1, 3, kGrilleTypeOutside, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Fixture f;
    f.type = c.type;
    EXPECT_EQ(ChangeGrilleSize(c.itemIndex, f.Fields()), c.status);
    EXPECT_EQ(f.sizeIndex, c.itemIndex);  // stored before any test
    EXPECT_EQ(f.type, c.type);
    EXPECT_EQ(f.B, c.B);
    EXPECT_EQ(f.H, c.H);
    EXPECT_EQ(f.A0, c.A0);
    EXPECT_EQ(f.jetAngle, 7.5f);
  }
}

TEST(GrilleTypeChange, MakesTheFirstSizeOfTheNewTypeCurrent) {
  Fixture f;  // PN-1 with size index 20
  auto shown = ChangeGrilleType(4, SupplyK(30), f.Fields());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->pictureFile, "Graphic28.bmp");
  ASSERT_EQ(shown->sizeLabels.size(), 169u);
  EXPECT_EQ(shown->sizeLabels[0], "PN-13 225  x  75");
  EXPECT_EQ(f.type, 4);
  EXPECT_EQ(f.sizeIndex, 0);
  EXPECT_EQ(f.B, 0.225f);
  EXPECT_EQ(f.H, 0.075f);
  EXPECT_EQ(f.A0, 0.007f);
  // Not thermostatic: the angle edit becomes editable and keeps its text and value.
  EXPECT_FALSE(shown->angleReadOnly);
  EXPECT_FALSE(shown->angleText);
  EXPECT_EQ(f.jetAngle, 7.5f);

  shown = ChangeGrilleType(9, SupplyK(30), f.Fields());
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->pictureFile, "Graphic6.bmp");
  EXPECT_EQ(shown->sizeLabels.front(), "QV-1 225  x  125");
  EXPECT_EQ(f.H, 0.125f);
  EXPECT_EQ(f.A0, 0.014f);
}

TEST(GrilleTypeChange, ThermostaticTypesTakeTheBladeAngle) {
  struct Case {
    int line;
    int type;
    double supplyC;
    float angle;
    const char* text;
    const char* picture;
    const char* firstLabel;
  };
  const Case cases[] = {
      {__LINE__, kGrillePn18Nx, 30, -53.0f, "-53", "Graphic32.bmp", "PN-18 425  x  175"},
      {__LINE__, kGrillePn18Nx, 16, -10.0f, "-10", "Graphic32.bmp", "PN-18 425  x  175"},
      {__LINE__, kGrilleQv8Nx, 30, -53.0f, "-53", "Graphic34.bmp", "QV-8 425  x  175"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Fixture f;
    auto shown = ChangeGrilleType(c.type, SupplyK(c.supplyC), f.Fields());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pictureFile, c.picture);
    EXPECT_EQ(shown->sizeLabels.size(), 44u);
    EXPECT_EQ(shown->sizeLabels[0], c.firstLabel);
    EXPECT_EQ(f.B, 0.425f);
    EXPECT_EQ(f.H, 0.175f);
    EXPECT_EQ(f.A0, 0.029f);
    EXPECT_EQ(f.jetAngle, c.angle);
    EXPECT_TRUE(shown->angleReadOnly);
    EXPECT_EQ(shown->angleText, c.text);
  }
}

// Typed text (index −1) or an index beyond the list: the type is stored and the size index and
// the angle stay; the size cannot be looked up, so its values are 0.
TEST(GrilleTypeChange, StoresOnlyTheTypeOutsideTheCatalogue) {
  for (int itemIndex : {-1, 22}) {
    SCOPED_TRACE(itemIndex);
    Fixture f;
    EXPECT_FALSE(ChangeGrilleType(itemIndex, SupplyK(30), f.Fields()));
    EXPECT_EQ(f.type, itemIndex);
    EXPECT_EQ(f.sizeIndex, 20);
    EXPECT_EQ(f.B, 0);
    EXPECT_EQ(f.H, 0);
    EXPECT_EQ(f.A0, 0);
    EXPECT_EQ(f.jetAngle, 7.5f);
  }
}

}  // namespace
}  // namespace grille_selection_test
}  // namespace mur5::grille
