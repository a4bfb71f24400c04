// The top-view plan of the round slot diffusers on the recording canvas of the plan window's
// picture (900 × 543): its scale, the ducts and diffusers where the placement puts them, the
// slot rows of each size and the slot geometry it stores.
#include "design/round_slot/round_slot_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "platform/testing/reference_check.h"

namespace mur5::round_slot {
namespace round_slot_plan_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using namespace platform::colors;

constexpr int kW = 900;
constexpr int kH = 543;

// Two 0.4 m ducts 3 m apart, 1.5 m from the left wall of a 6 × 4 m room, two RTB-13/3 of
// 0.8 m on each, 1 m from the upper plan edge and 2 m apart.
ProjectState Design() {
  ProjectState s;
  s.Room_Length = 6;
  s.Room_Width = 4;
  s.DuctDiffuser_Diameter = 0.4f;
  s.DuctDiffuser_Length = 0.8f;
  s.DuctDiffuser_SizeIndex = 2;
  s.DuctDiffuser_X1 = 1.5f;
  s.DuctDiffuser_X2 = 1.5f;
  s.DuctDiffuser_X3 = 0.6f;
  s.DuctDiffuser_X4 = 1;
  s.DuctDiffuser_nl = 2;
  s.DuctDiffuser_nb = 2;
  s.DuctDiffuser_dl = 3;
  s.DuctDiffuser_db = 2;
  return s;
}

std::vector<RecordedCall> Where(const platform::RecordingCanvas& c, CallKind kind,
                                bool (*keep)(const RecordedCall&)) {
  std::vector<RecordedCall> out;
  for (const RecordedCall& call : c.CallsOf(kind)) {
    if (keep(call)) out.push_back(call);
  }
  return out;
}
// The window's plan, with the scratch values it leaves stored as the window stores them.
plan::PlanFrame DrawStoredRoundSlotPlan(platform::Canvas& canvas, ProjectState& s) {
  RoundSlotPictureCases cases;
  const plan::PlanFrame f = DrawRoundSlotPlan(canvas, s, cases);
  StoreRoundSlotPictureCases(s, cases);
  return f;
}

std::vector<RecordedCall> SlotLines(const platform::RecordingCanvas& c) {
  return Where(c, CallKind::Line, [](const RecordedCall& l) { return l.pen.color == Black; });
}
std::vector<RecordedCall> Ducts(const platform::RecordingCanvas& c) {
  return Where(c, CallKind::Rectangle,
               [](const RecordedCall& r) { return r.brush.color == Silver; });
}

TEST(RoundSlotPlan, WholePlanOfTwoDucts) {
  platform::RecordingCanvas canvas(kW, kH);
  ProjectState s = Design();
  DrawStoredRoundSlotPlan(canvas, s);
  EXPECT_TRUE(air_testing::MatchesReference(canvas.Dump(),
                                            "design/round_slot/testdata/round_slot_plan.ref"));
}

// The plan is 0.9 of the width across unless that makes it taller than 0.54 of the width.
TEST(RoundSlotPlan, ScaleCappedAtTheHeight) {
  struct Case {
    int line;
    float length, width;
    float drawW, drawH;
  } cases[] = {
      {__LINE__, 12, 6, 810, 405},
      {__LINE__, 8, 8, 486, 486},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::RecordingCanvas canvas(kW, kH);
    ProjectState s = Design();
    s.Room_Length = c.length;
    s.Room_Width = c.width;
    const plan::PlanFrame f = DrawStoredRoundSlotPlan(canvas, s);
    EXPECT_FLOAT_EQ(f.drawW, c.drawW);
    EXPECT_FLOAT_EQ(f.drawH, c.drawH);
  }
}

// Each duct crosses the whole plan at X1 + a · dl; X2 is only shown.
TEST(RoundSlotPlan, DuctsCrossThePlanAtTheirAxes) {
  platform::RecordingCanvas canvas(kW, kH);
  ProjectState s = Design();
  s.DuctDiffuser_X2 = 0;
  const plan::PlanFrame f = DrawStoredRoundSlotPlan(canvas, s);
  const std::vector<RecordedCall> ducts = Ducts(canvas);
  ASSERT_EQ(ducts.size(), 2u);
  for (size_t a = 0; a < ducts.size(); ++a) {
    SCOPED_TRACE(a);
    const double axis = 1.5 + 3.0 * static_cast<double>(a);
    EXPECT_EQ(ducts[a].rect.left, static_cast<int>(f.X(axis - 0.2)));
    EXPECT_EQ(ducts[a].rect.right, static_cast<int>(f.X(axis + 0.2)));
    EXPECT_EQ(ducts[a].rect.top, static_cast<int>(f.y0));
    EXPECT_EQ(ducts[a].rect.bottom, static_cast<int>(f.y0 + f.drawH));
  }
}

// One line per slot row, symmetric about the axis at the 0.047 m pitch, 0.1 m short of each
// end of the diffuser; the last row's offset stays in DuctDiffuser_JetX.
TEST(RoundSlotPlan, SlotRowsOfEachSize) {
  for (int size : {0, 2, 13}) {
    SCOPED_TRACE(size);
    platform::RecordingCanvas canvas(kW, kH);
    ProjectState s = Design();
    s.DuctDiffuser_nl = 1;
    s.DuctDiffuser_nb = 1;
    s.DuctDiffuser_SizeIndex = size;
    const plan::PlanFrame f = DrawStoredRoundSlotPlan(canvas, s);
    const std::vector<RecordedCall> lines = SlotLines(canvas);
    ASSERT_EQ(lines.size(), static_cast<size_t>(size + 1));
    const double pitch = 0.047 / 0.2;  // rad
    for (int j = 0; j <= size; ++j) {
      const double e = 0.2 * std::sin((size / 2.0 - j) * pitch);
      const RecordedCall& l = lines[static_cast<size_t>(j)];
      EXPECT_NEAR(l.points[0].x, f.X(1.5 + e), 1.0);
      EXPECT_EQ(l.points[0].x, l.points[1].x);
      EXPECT_EQ(l.points[0].y, static_cast<int>(f.YDown(0.7)));
      EXPECT_EQ(l.points[1].y, static_cast<int>(f.YDown(1.3)));
    }
    EXPECT_FLOAT_EQ(s.DuctDiffuser_Radius, 0.2f);
    EXPECT_FLOAT_EQ(s.DuctDiffuser_SlotAngle, static_cast<float>(0.047 / 0.2));
    EXPECT_FLOAT_EQ(s.DuctDiffuser_SpreadAngle, static_cast<float>(size * 0.047 / 0.2 / 2));
    EXPECT_NEAR(s.DuctDiffuser_JetX, -0.2 * std::sin(size / 2.0 * pitch), 1e-6);
  }
}

// Counts from a damaged file: a size without data draws its diffusers without slot rows, and
// no more ducts or diffusers than the picture has pixels.
TEST(RoundSlotPlan, DamagedCountsStayBounded) {
  platform::RecordingCanvas canvas(kW, kH);
  ProjectState s = Design();
  s.DuctDiffuser_SizeIndex = 40;
  s.DuctDiffuser_nl = 2000000000;
  s.DuctDiffuser_nb = 1;
  s.DuctDiffuser_dl = 0;
  DrawStoredRoundSlotPlan(canvas, s);
  EXPECT_TRUE(SlotLines(canvas).empty());
  EXPECT_EQ(Ducts(canvas).size(), static_cast<size_t>(kW));
}

TEST(RoundSlotPlan, LabelsOfThePlacement) {
  const auto labels = RoundSlotPlanLabels(Design());
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.end()),
            (std::vector<std::string>{"X1=1.50м", "X2=1.50м", "X3=0.60м", "X4=1.00м", "nl=2",
                                      "nb=2", "dl=3.00м", "db=2.00м"}));
}

}  // namespace
}  // namespace round_slot_plan_test
}  // namespace mur5::round_slot
