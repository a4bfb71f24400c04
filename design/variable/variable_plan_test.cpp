// The variable diffuser plan on the recording canvas of the window's picture (900 × 543): a
// 20 × 10 m room spans 0.9 of the width (810 × 405 pixels, 40.5 per metre) from (36, 8.145).
#include "design/variable/variable_plan.h"

#include <gtest/gtest.h>

#include "design/variable/var_diffuser_kinds.h"
#include "platform/core/recording_canvas.h"

namespace mur5::variable {
namespace variable_plan_test {
namespace {

using platform::CallKind;
using platform::RecordingCanvas;

ProjectState Placement(int type, int size, float length = 20, float width = 10) {
  ProjectState s;
  s.Room_Length = length;
  s.Room_Width = width;
  s.VarDiffuser_Type = type;
  s.VarDiffuser_SizeIndex = size;
  s.VarDiffuser_nl = 4;
  s.VarDiffuser_nb = 2;
  s.VarDiffuser_X1 = 2;
  s.VarDiffuser_X2 = 3;
  s.VarDiffuser_dl = 5;
  s.VarDiffuser_X3 = 2.5f;
  s.VarDiffuser_X4 = 2;
  s.VarDiffuser_db = 5.5f;
  return s;
}

TEST(VariablePlan, RoundOrSquareFacesToScale) {
  RecordingCanvas round(900, 543);
  const plan::PlanFrame frame = DrawVariablePlan(round, Placement(kVarDe11, 8));
  ASSERT_TRUE(frame.drawn);
  EXPECT_EQ(frame.drawW, 810);
  EXPECT_EQ(frame.drawH, 405);
  const auto circles = round.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(circles.size(), 8u);
  // 1.142 m across at (36 + 81, 8.145 + 81); the next 5 m along, the second row 5.5 m lower.
  EXPECT_EQ(circles[0].rect, (platform::Rect{93, 66, 140, 112}));
  EXPECT_EQ(circles[1].rect.left, 296);
  EXPECT_EQ(circles[4].rect.top, 288);
  EXPECT_TRUE(round.CallsOf(CallKind::Rectangle).empty());

  RecordingCanvas square(900, 543);
  DrawVariablePlan(square, Placement(kVarVa8, 3));
  const auto squares = square.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(squares.size(), 8u);
  EXPECT_EQ(squares[0].rect, (platform::Rect{95, 67, 138, 110}));  // 1.056 m
  EXPECT_TRUE(square.CallsOf(CallKind::Ellipse).empty());

  // A square room is 0.55 of the width each way; the ZA-11VA is round like the DE-11.
  RecordingCanvas za(900, 543);
  const plan::PlanFrame squareRoom = DrawVariablePlan(za, Placement(kVarZa11va, 0, 10, 10));
  EXPECT_EQ(squareRoom.drawW, 495);
  EXPECT_EQ(squareRoom.drawH, 495);
  ASSERT_EQ(za.CallsOf(CallKind::Ellipse).size(), 8u);
  // 0.205 m at 49.5 px/m round the centre x 36 + 99: from 129.9 to 140.1.
  EXPECT_EQ(za.CallsOf(CallKind::Ellipse)[0].rect.left, 129);
  EXPECT_EQ(za.CallsOf(CallKind::Ellipse)[0].rect.right, 140);

  // No size of the kind: the centre lines without faces.
  RecordingCanvas none(900, 543);
  DrawVariablePlan(none, Placement(kVarVa8, 4));
  EXPECT_TRUE(none.CallsOf(CallKind::Rectangle).empty());
  EXPECT_EQ(VarDiffuserFaceSize(kVarVa8, 4), 0);
  EXPECT_EQ(VarDiffuserFaceSize(3, 0), 0);
  EXPECT_EQ(VarDiffuserFaceSize(kVarDe11, 0), 0.205);
}

TEST(VariablePlan, LabelsOfThePlacementValues) {
  const ProjectState s = Placement(kVarDe11, 2);
  EXPECT_EQ(VariablePlanLabels(s),
            (std::array<std::string, 8>{"X1=2.00м", "X2=3.00м", "X3=2.50м", "X4=2.00м", "nl=4",
                                        "nb=2", "dl=5.00м", "db=5.50м"}));
}

}  // namespace
}  // namespace variable_plan_test
}  // namespace mur5::variable
