#include "design/slot/slot_plan.h"

#include <gtest/gtest.h>

#include <climits>

#include "design/slot/slot_test_fixture.h"
#include "platform/core/recording_canvas.h"
#include "platform/testing/extreme_values.h"

namespace mur5::slot {
namespace slot_plan_test {
namespace {

using platform::CallKind;
using platform::Rect;

// The placement room (slot_test_fixture.h) on 900 × 543 pixels: the area starts at
// (36, 16.29), the plan at 81 px/m, the wall at 135 px/m; the wall cases put X4 = 1.5 m.
ProjectState Room() { return SlotPlacementRoom(); }

std::vector<Rect> Rectangles(const platform::RecordingCanvas& canvas) {
  std::vector<Rect> out;
  for (const auto& call : canvas.CallsOf(CallKind::Rectangle)) out.push_back(call.rect);
  return out;
}

// Columns by X1 and dl, each face 0.182 m across; rows from X4 down, 2 m long and 1 m apart.
TEST(SlotPlan, CeilingPlanLaysEachDiffuserAcrossTheLength) {
  platform::RecordingCanvas canvas(900, 543);
  const plan::PlanFrame f = DrawSlotCeilingPlan(canvas, Room());
  ASSERT_TRUE(f.drawn);
  EXPECT_DOUBLE_EQ(f.kx, 81);
  EXPECT_EQ(
      Rectangles(canvas),
      (std::vector<Rect>{
          {231, 97, 245, 259}, {231, 340, 245, 502}, {636, 97, 650, 259}, {636, 340, 650, 502}}));
  EXPECT_EQ(SlotCeilingPlanLabels(Room()),
            (std::array<std::string, 8>{"X1=2.50м", "X2=2.50м", "X3=0.50м", "X4=1.00м", "nl=2",
                                        "nb=2", "dl=5.00м", "db=1.00м"}));
}

// The left wall starts the row at X3, the right wall at X4 (its second diffuser reaches past
// the 6-m wall and is drawn past the area); another side draws none. The labels are the same.
TEST(SlotPlan, WallViewStartsTheRowByWallSide) {
  struct Case {
    int line;
    int side;
    std::vector<Rect> rects;
    const char* hint;
  };
  const Case cases[] = {
      {__LINE__,
       0,
       {{103, 71, 373, 96}, {508, 71, 778, 96}},
       "Размещение на левой стене ( если смотреть из центра помещения )"},
      {__LINE__,
       1,
       {{238, 71, 508, 96}, {643, 71, 913, 96}},
       "Размещение на правой стене, если смотреть из центра помещения"},
      {__LINE__, 2, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Room();
    s.SlotDiffuser_WallSide = c.side;
    s.SlotDiffuser_X4 = 1.5f;
    platform::RecordingCanvas canvas(900, 543);
    EXPECT_TRUE(DrawSlotWallView(canvas, s).drawn);
    EXPECT_EQ(Rectangles(canvas), c.rects);
    EXPECT_STREQ(SlotWallViewHint(c.side), c.hint);
    EXPECT_EQ(SlotWallViewLabels(s),
              (std::array<std::string, 5>{"X3=0.50м", "X4=1.50м", "nb=2", "db=1.00м",
                                          "высота установки=2.50м"}));
  }
}

// A stored spacing, distance or height no design has is named, not shown: "db=infм" was.
TEST(SlotPlan, WallViewLabelsOfExtremeValuesShowNoAbsurdNumber) {
  float ProjectState::*const fields[] = {
      &ProjectState::SlotDiffuser_X3, &ProjectState::SlotDiffuser_X4,
      &ProjectState::SlotDiffuser_db, &ProjectState::SlotDiffuser_MountHeight};
  for (float ProjectState::*const field : fields) {
    for (const float value : air_testing::kExtremeFloats) {
      ProjectState s = Room();
      s.*field = value;
      for (const std::string& label : SlotWallViewLabels(s)) {
        EXPECT_FALSE(air_testing::ShowsAbsurdNumber(label)) << label;
      }
    }
  }
  ProjectState s = Room();
  s.SlotDiffuser_db = INFINITY;
  EXPECT_EQ(SlotWallViewLabels(s)[3], "db не вычисляется");
}

// Whatever the project holds draws without a fault: no diffusers, a body outside the table
// (VE-15 has one slot), a room not given, absurd counts (no more than the picture has pixels).
TEST(SlotPlan, ViewsDrawWhateverTheProjectHolds) {
  struct Case {
    int line;
    int type, slotIndex, nl, nb;
    float length;
    size_t ceiling, wall;
  };
  const Case cases[] = {
      {__LINE__, 1, 3, 2, 0, 10, 0, 0},
      {__LINE__, 1, 3, 0, 2, 10, 0, 2},
      {__LINE__, 2, 1, 2, 2, 10, 0, 0},
      {__LINE__, 1, 3, 2, 2, 0, 0, 2},
      {__LINE__, 1, 3, 2, INT_MAX, 10, 2 * 543, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = Room();
    s.SlotDiffuser_Type = c.type;
    s.SlotDiffuser_SlotCountIndex = c.slotIndex;
    s.SlotDiffuser_nl = c.nl;
    s.SlotDiffuser_nb = c.nb;
    s.Room_Length = c.length;
    platform::RecordingCanvas ceiling(900, 543), wall(900, 543);
    DrawSlotCeilingPlan(ceiling, s);
    DrawSlotWallView(wall, s);
    EXPECT_EQ(ceiling.CallsOf(CallKind::Rectangle).size(), c.ceiling);
    EXPECT_EQ(wall.CallsOf(CallKind::Rectangle).size(), c.wall);
  }
}

TEST(SlotPlan, FaceSizesComeFromTheBodyTable) {
  ProjectState s = Room();
  StoreSlotFaceSizes(s);
  EXPECT_FLOAT_EQ(s.SlotDiffuser_FaceWidth, 0.182f);
  EXPECT_FLOAT_EQ(s.SlotDiffuser_FaceHeight, 0.053f);
  s.SlotDiffuser_Type = 2;  // VE-15, four slots: none such
  StoreSlotFaceSizes(s);
  EXPECT_EQ(s.SlotDiffuser_FaceWidth, 0);
  EXPECT_EQ(s.SlotDiffuser_FaceHeight, 0);
}

}  // namespace
}  // namespace slot_plan_test
}  // namespace mur5::slot
