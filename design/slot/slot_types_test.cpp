#include "design/slot/slot_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mur5::slot {
namespace slot_types_test {
namespace {

using Texts = std::vector<std::string>;

TEST(SlotTypes, SeriesSlotCountsAndPictures) {
  EXPECT_EQ(SlotSeriesItems(), (Texts{"RO-13   ЩЕЛЕВОЙ ДИФФУЗОР", "ZU-14   ЩЕЛЕВОЙ ДИФФУЗОР",
                                      "VE-15   ЩЕЛЕВОЙ ДИФФУЗОР"}));
  EXPECT_EQ(SlotCountLabels(0), (Texts{"RO-13/1", "RO-13/2", "RO-13/3", "RO-13/4"}));
  EXPECT_EQ(SlotCountLabels(1).back(), "ZU-14/4");
  EXPECT_EQ(SlotCountLabels(2), Texts{"VE-15/1"});
  EXPECT_TRUE(SlotCountLabels(3).empty());
  EXPECT_TRUE(SlotCountLabels(-1).empty());
  EXPECT_EQ(SlotPictureFile(1), "Graphic23.bmp");
  EXPECT_EQ(SlotPictureFile(3), "");
  EXPECT_EQ(SlotModeItems().size(), 9u);
  for (int mode = -1; mode <= 9; ++mode) {
    SCOPED_TRACE(mode);
    const bool wall = mode == 3 || mode == 7;
    const bool known = mode >= 0 && mode <= 8;
    EXPECT_EQ(IsSlotWallMode(mode), wall);
    EXPECT_EQ(IsSlotCeilingMode(mode), known && !wall);
  }
}

// RO-13 and ZU-14 in modes 1 and 5 run with two or four slots; VE-15 and the other modes keep
// any index.
TEST(SlotTypes, EvenSlotRule) {
  struct Case {
    int line, type, mode, index, expected;
  };
  const Case cases[] = {
      {__LINE__, 0, 1, 0, 1}, {__LINE__, 0, 1, 1, 1}, {__LINE__, 0, 1, 2, 3},
      {__LINE__, 0, 1, 3, 3}, {__LINE__, 1, 5, 0, 1}, {__LINE__, 1, 5, 2, 3},
      {__LINE__, 2, 1, 0, 0}, {__LINE__, 2, 5, 0, 0}, {__LINE__, 0, 0, 0, 0},
      {__LINE__, 1, 2, 2, 2}, {__LINE__, 0, 6, 0, 0}, {__LINE__, 0, 8, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(EvenSlotIndex(c.type, c.mode, c.index), c.expected);
  }
}

// A room 4.0 m wide takes 0.5 m to 3.8 m; a room narrower than 0.7 m refuses every length twice.
TEST(SlotTypes, LengthLimits) {
  EXPECT_TRUE(SlotLengthMessages(3.8f, 4).empty());
  EXPECT_TRUE(SlotLengthMessages(0.5f, 4).empty());
  EXPECT_EQ(SlotLengthMessages(3.81f, 4),
            Texts{"Максимальная длина воздухораспределителя - 3.8м !"});
  EXPECT_EQ(SlotLengthMessages(0.49f, 4), Texts{"Минимальная длина воздухораспределителя 0.5м !"});
  // Both ends of a 6 m room: the float 5.8 lies above the double 6.0 − 0.2 and passes.
  EXPECT_TRUE(SlotLengthMessages(5.8f, 6).empty());
  EXPECT_TRUE(SlotLengthMessages(0.5f, 6).empty());
  EXPECT_EQ(SlotLengthMessages(5.801f, 6),
            Texts{"Максимальная длина воздухораспределителя - 5.8м !"});
  EXPECT_EQ(SlotLengthMessages(0.45f, 0.6f),
            (Texts{"Максимальная длина воздухораспределителя - 0.4м !",
                   "Минимальная длина воздухораспределителя 0.5м !"}));
}

}  // namespace
}  // namespace slot_types_test
}  // namespace mur5::slot
