// The body table: rows of the product drawings, one slot's width and free area by series.
#include "design/slot/slot_bodies.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace mur5::slot {
namespace slot_bodies_test {
namespace {

TEST(SlotBodiesTest, BodyBySeriesAndSlotCount) {
  struct Case {
    int line;
    int type, slots;
    float faceWidth, faceHeight, plenumWidth, plenumHeight;
  } cases[] = {
      {__LINE__, 0, 1, 0.037f, 0.041f, 0.095f, 0.22f},
      {__LINE__, 0, 4, 0.139f, 0.041f, 0.196f, 0.29f},
      {__LINE__, 1, 3, 0.137f, 0.053f, 0.195f, 0.293f},
      {__LINE__, 2, 1, 0.03f, 0.058f, 0.1f, 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<SlotBody> body = SlotBodyOf(c.type, c.slots);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->faceWidth, c.faceWidth);
    EXPECT_EQ(body->faceHeight, c.faceHeight);
    EXPECT_EQ(body->plenumWidth, c.plenumWidth);
    EXPECT_EQ(body->plenumHeight, c.plenumHeight);
  }
  EXPECT_FALSE(SlotBodyOf(2, 2).has_value());  // the VE-15 has one slot only
  EXPECT_FALSE(SlotBodyOf(0, 5).has_value());
  EXPECT_FALSE(SlotBodyOf(0, 0).has_value());
  EXPECT_FALSE(SlotBodyOf(3, 1).has_value());
}

TEST(SlotBodiesTest, OneSlotBySeries) {
  struct Case {
    int line;
    int type;
    float width, area;
    double factor;
  } cases[] = {
      {__LINE__, 0, 0.015f, 0.0092f, 108.69565217391305},
      {__LINE__, 1, 0.026f, 0.0136f, 73.52941176470588},
      {__LINE__, 2, 0.0075f, 0.004559f, 219.34634788330777},
      {__LINE__, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SingleSlotWidth(c.type), c.width);
    EXPECT_EQ(SlotArea(c.type), c.area);
    EXPECT_EQ(SlotAreaFactor(c.type), c.factor);
  }
}

// The slots of a stored count index: one more than the index in the lists, a count no body has
// far beyond them (2^31 − 1 overflowed), none below them.
TEST(SlotBodies, SlotsOfAnyStoredIndex) {
  const std::pair<int, int> cases[] = {{0, 1}, {3, 4}, {4, 5}, {INT_MAX, 5}, {-1, 0}, {INT_MIN, 0}};
  for (const auto& [index, slots] : cases) {
    EXPECT_EQ(SlotsOfIndex(index), slots) << index;
    EXPECT_EQ(SlotBodyOf(0, SlotsOfIndex(index)).has_value(), index >= 0 && index <= 3) << index;
  }
}

}  // namespace
}  // namespace slot_bodies_test
}  // namespace mur5::slot
