// The body table: rows of the product drawings, and the sizes the drawings write.
#include "design/slot/slot_bodies.h"

#include <gtest/gtest.h>

namespace mur5 {
namespace {

TEST(SlotBodiesTest, SlotAndBodyBySeriesAndSlotCount) {
  struct Case {
    int line;
    int type, slotIndex;
    float slotWidth, area;
    double areaFactor;
    float faceWidth, faceHeight, plenumWidth, plenumHeight;
  } cases[] = {
      {__LINE__, 0, 0, 0.015f, 0.0092f, 108.69565217391305, 0.037f, 0.041f, 0.095f, 0.22f},
      {__LINE__, 0, 3, 0.015f, 0.0092f, 108.69565217391305, 0.139f, 0.041f, 0.196f, 0.29f},
      {__LINE__, 1, 2, 0.026f, 0.0136f, 73.52941176470588, 0.137f, 0.053f, 0.195f, 0.293f},
      {__LINE__, 2, 0, 0.0075f, 0.004559f, 219.34634788330777, 0.03f, 0.058f, 0.1f, 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<SlotBody> body = SlotBodyOf(c.type, c.slotIndex);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->slotWidth, c.slotWidth);
    EXPECT_EQ(body->area, c.area);
    EXPECT_EQ(body->areaFactor, c.areaFactor);
    EXPECT_EQ(body->faceWidth, c.faceWidth);
    EXPECT_EQ(body->faceHeight, c.faceHeight);
    EXPECT_EQ(body->plenumWidth, c.plenumWidth);
    EXPECT_EQ(body->plenumHeight, c.plenumHeight);
  }
  EXPECT_FALSE(SlotBodyOf(2, 1).has_value());  // the VE-15 has one slot only
  EXPECT_FALSE(SlotBodyOf(0, 4).has_value());
  EXPECT_FALSE(SlotBodyOf(3, 0).has_value());
}

TEST(SlotBodiesTest, DrawingSizesWrittenOnlyForABodyOfTheTable) {
  ProjectState s;
  s.SlotDiffuser_Type = 1;
  s.SlotDiffuser_SlotCountIndex = 1;
  ASSERT_TRUE(WriteSlotBodySizes(s));
  EXPECT_EQ(s.SlotDiffuser_FaceWidth, 0.092f);
  EXPECT_EQ(s.SlotDiffuser_FaceHeight, 0.053f);
  EXPECT_EQ(s.SlotDiffuser_PlenumWidth, 0.15f);
  EXPECT_EQ(s.SlotDiffuser_PlenumHeight, 0.253f);

  s.SlotDiffuser_Type = 2;  // VE-15/2: the sizes drawn last stay
  EXPECT_FALSE(WriteSlotBodySizes(s));
  EXPECT_EQ(s.SlotDiffuser_FaceWidth, 0.092f);
  EXPECT_EQ(s.SlotDiffuser_PlenumHeight, 0.253f);
}

}  // namespace
}  // namespace mur5
