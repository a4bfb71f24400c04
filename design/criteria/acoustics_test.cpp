#include "design/criteria/acoustics.h"

#include <gtest/gtest.h>

#include <string>

namespace mur5::criteria {
namespace acoustics_test {
namespace {

TEST(Acoustics, TreeHasTenGroupsAndThirtyThreeRoomTypes) {
  int groups = 0;
  for (const RoomTypeNode& n : RoomTypeNodes()) groups += n.level == 0;
  EXPECT_EQ(groups, 10);
  EXPECT_EQ(RoomTypeNodes()[0].level, 0);  // every room type has a group above it
  EXPECT_EQ(std::string(RoomTypeNodes()[28].text), "Рестораны");
  EXPECT_EQ(std::string(RoomTypeNodes()[30].text), "Рестораны");
  EXPECT_EQ(std::string(RoomTypeNodes()[42].text), "Раздевалки");
}

// Values of the room-type table; the two "Коридоры" rows differ.
TEST(Acoustics, LookUpByIndexAndCategory) {
  struct Case {
    int line;
    int node, category;
    float level, time;
  } cases[] = {
      {__LINE__, 12, 1, 50, 1.5f}, {__LINE__, 12, 2, 60, 1.5f}, {__LINE__, 15, 0, 35, 2.0f},
      {__LINE__, 15, 2, 45, 2.0f}, {__LINE__, 34, 0, 40, 1.5f}, {__LINE__, 34, 1, 45, 1.5f},
      {__LINE__, 16, 1, 40, 3.0f}, {__LINE__, 1, 0, 30, 1.0f},  {__LINE__, 42, 2, 50, 0.5f},
      {__LINE__, 31, 2, 60, 1.0f}, {__LINE__, 4, 1, 33, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float level = 0, time = 0;
    ASSERT_EQ(LookUpRoomType(1, c.node, c.category, level, time), kRoomTypeFound);
    EXPECT_EQ(level, c.level);
    EXPECT_EQ(time, c.time);
  }
}

// Groups, indices outside the tree (from a file not written by the program) and categories
// outside A to C write nothing.
TEST(Acoustics, NothingToLookUpWritesNothing) {
  struct Case {
    int line;
    int level, node, category, status;
  } cases[] = {
      {__LINE__, 0, 12, 1, kRoomTypeGroup},       {__LINE__, 1, 8, 1, kRoomTypeGroup},
      {__LINE__, 1, 0, 0, kRoomTypeGroup},        {__LINE__, 1, 43, 1, kRoomTypeNoNode},
      {__LINE__, 1, -1, 1, kRoomTypeNoNode},      {__LINE__, 1, 1 << 30, 1, kRoomTypeNoNode},
      {__LINE__, 1, 12, 3, kRoomTypeBadCategory}, {__LINE__, 1, 12, -1, kRoomTypeBadCategory},
      {__LINE__, 2, 12, 1, kRoomTypeGroup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    float level = 7, time = 8;
    EXPECT_EQ(LookUpRoomType(c.level, c.node, c.category, level, time), c.status);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(time, 8);
  }
}

}  // namespace
}  // namespace acoustics_test
}  // namespace mur5::criteria
