// The temperature ratio and the pressure drop on the fixture tables of slot_test_fixture.h,
// worked out by hand.
#include "design/slot/slot_tables.h"

#include <gtest/gtest.h>

#include <functional>

#include "design/slot/slot_status.h"
#include "design/slot/slot_test_fixture.h"

namespace mur5::slot {
namespace slot_tables_test {
namespace {

constexpr float kUnwritten = -1;

using SlotRatioTest = SlotTablesTest;

TEST_F(SlotRatioTest, RowByModeTableBySlotsAndPathWithinOneToTenMetres) {
  struct Case {
    int line;
    int type, slotIndex, mode;
    float x;
    int status;
    double tq;
  } cases[] = {
      {__LINE__, 0, 0, 0, 2.5f, kSlotFound, 0.825},
      {__LINE__, 0, 0, 0, 0.5f, kSlotFound, 0.9},  // below 1 m: the 1 m value
      {__LINE__, 0, 0, 0, 10, kSlotFound, 0.45},   // the last bin, its top field
      {__LINE__, 0, 0, 0, 14, kSlotFound, 0.45},
      {__LINE__, 0, 0, 3, 2.5f, kSlotFound, 0.825},  // the wall jet reads row 0 too
      {__LINE__, 0, 0, 2, 2.5f, kSlotFound, 0.725},  // opposite sides: row 1
      {__LINE__, 0, 0, 8, 1, kSlotFound, 0.8},
      // Two-sided, four slots blow two to each side: the two-slot table; one side reads its own.
      {__LINE__, 0, 3, 1, 1, kSlotFound, 0.7},
      {__LINE__, 0, 3, 0, 1, kSlotFound, 0.5},
      {__LINE__, 0, 1, 1, 1, kSlotFound, 0.9},
      {__LINE__, 2, 0, 2, 3, kSlotFound, 0.5},
      // No row for the heating modes, no table for a VE-15 with two slots.
      {__LINE__, 0, 0, 4, 2, kSlotNoData, kUnwritten},
      {__LINE__, 2, 1, 0, 2, kSlotNoData, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = SlotDesign();
    s.SlotDiffuser_Type = c.type;
    s.SlotDiffuser_SlotCountIndex = c.slotIndex;
    s.SlotDiffuser_Mode = c.mode;
    float tq = kUnwritten;
    auto status = Diffuser_TQ(s, tq, c.x);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(tq, c.tq, 1e-6);
  }
}

TEST_F(SlotRatioTest, MissingTableIsTheError) {
  ProjectState s = SlotDesign();
  s.SlotDiffuser_SlotCountIndex = 2;  // WF13-3_6 is not in the fixture
  float tq = kUnwritten;
  EXPECT_FALSE(Diffuser_TQ(s, tq, 2).has_value());
  EXPECT_EQ(tq, kUnwritten);
}

using SlotPressureDropTest = SlotTablesTest;

// The table gives Q + 4 L − 2 Pa (RO-13/1) or a constant (VE-15); the regulator factors and
// additions are the program's.
TEST_F(SlotPressureDropTest, TableTimesRegulatorFactorOrPlusAddition) {
  struct Case {
    int line;
    std::function<void(ProjectState&)> change;
    int status;
    double dpt;
  } cases[] = {
      // Q = 20 l/s at 1 m: 22 Pa; open in mode 0: × E(1 m) = 0.85.
      {__LINE__, [](ProjectState&) {}, kSlotFound, 22 * 0.85},
      // The wall and vertical modes: E = 1, the table unchanged; at 25 % open × (1 + 0.75 · 2.3).
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_Mode = 3; }, kSlotFound, 22},
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Mode = 4;
         s.SlotDiffuser_Opening = 25;
       },
       kSlotFound, 22 * 2.725},
      // Between two lengths the table and E alike: 0.75 m, Q = 30: 31 Pa × 0.86.
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Length = 0.75f;
         s.SlotDiffuser_FlowPerMetre = 40;
       },
       kSlotFound, 31 * 0.86},
      // 3 m at 20 l/s per metre is rated as 2 m at 40 l/s: 46 Pa × E(2 m) = 0.81.
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_Length = 3; }, kSlotFound, 46 * 0.81},
      // The top flow of the table is in it (the last two rows, weight 1); just above is not.
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_FlowPerMetre = 80;
         s.SlotDiffuser_Mode = 3;
       },
       kSlotFound, 82},
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_FlowPerMetre = 81; }, kSlotFlowOutside,
       kUnwritten},
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_FlowPerMetre = 9; }, kSlotFlowOutside,
       kUnwritten},
      // Shorter than the tables' shortest length: a status, no read outside the fields.
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_Length = 0.4f; }, kSlotTooShort, kUnwritten},
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_SlotCountIndex = 4; }, kSlotNoData,
       kUnwritten},
      // VE-15 at 1 m: open + 0, half open + G = 25, closed + H = 66, 75 % + G / 2; its wall and
      // vertical table and additions (G = 12) in modes 3 and 4.
      {__LINE__, [](ProjectState& s) { s.SlotDiffuser_Type = 2; }, kSlotFound, 20},
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 2;
         s.SlotDiffuser_Opening = 50;
       },
       kSlotFound, 45},
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 2;
         s.SlotDiffuser_Opening = 0;
       },
       kSlotFound, 86},
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 2;
         s.SlotDiffuser_Opening = 75;
       },
       kSlotFound, 32.5},
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 2;
         s.SlotDiffuser_Mode = 4;
         s.SlotDiffuser_Opening = 50;
       },
       kSlotFound, 42},
      {__LINE__,
       [](ProjectState& s) {
         s.SlotDiffuser_Type = 2;
         s.SlotDiffuser_Opening = 101;
       },
       kSlotOpeningOutside, kUnwritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = SlotDesign();
    c.change(s);
    float dpt = kUnwritten;
    auto status = Diffuser_dpt(s, dpt);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    EXPECT_NEAR(dpt, c.dpt, 1e-4);
  }
}

}  // namespace
}  // namespace slot_tables_test
}  // namespace mur5::slot
