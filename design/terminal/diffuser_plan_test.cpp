// The diffuser placement plan on the recording canvas of the window's picture (900 × 543): a
// 10 × 6 m room spans 0.9 of the width (810 × 486 pixels, 81 per metre) from (36, 8.145).
#include "design/terminal/diffuser_plan.h"

#include <gtest/gtest.h>

#include "platform/core/recording_canvas.h"

namespace mur5::terminal {
namespace diffuser_plan_test {
namespace {

using platform::CallKind;
using platform::RecordedCall;
using platform::RecordingCanvas;

ProjectState Placement(int type, int size) {
  ProjectState s;
  s.Room_Length = 10;
  s.Room_Width = 6;
  s.Diffuser_Type = type;
  s.Diffuser_SizeIndex = size;
  s.Diffuser_nl = 3;
  s.Diffuser_nb = 2;
  s.Diffuser_X1 = 2;
  s.Diffuser_X2 = 2;
  s.Diffuser_dl = 3;
  s.Diffuser_X3 = 1.5f;
  s.Diffuser_X4 = 1.5f;
  s.Diffuser_db = 3;
  return s;
}

// The centre lines: dotted black over the grey of the plan.
std::vector<RecordedCall> CentreLines(const RecordingCanvas& canvas) {
  std::vector<RecordedCall> lines;
  for (const RecordedCall& c : canvas.CallsOf(CallKind::Line)) {
    if (c.pen.style == platform::PenStyle::Dot) lines.push_back(c);
  }
  return lines;
}

TEST(DiffuserPlan, CirclesOrSquaresAtTheirPlacesThenTheCentreLines) {
  RecordingCanvas round(900, 543);
  const plan::PlanFrame frame = DrawDiffuserPlan(round, Placement(1, 3));  // RA-5 600
  ASSERT_TRUE(frame.drawn);
  EXPECT_EQ(static_cast<int>(frame.y0), 8);
  const auto circles = round.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(circles.size(), 6u);
  EXPECT_TRUE(round.CallsOf(CallKind::Rectangle).empty());
  // Row 0, column 0 at (36 + 162, 8.145 + 121.5), radius 0.3 m = 24.3 px; then along the row.
  EXPECT_EQ(circles[0].rect, (platform::Rect{173, 105, 222, 153}));
  EXPECT_EQ(circles[1].rect.left, 416);
  EXPECT_EQ(circles[3].rect.top, 348);  // the second row, 3 m lower
  EXPECT_EQ(circles[0].pen.color, platform::colors::Black);
  EXPECT_EQ(circles[0].brush.color, platform::colors::White);

  const auto lines = CentreLines(round);
  ASSERT_EQ(lines.size(), 5u);  // two rows, then three columns
  EXPECT_EQ(lines[0].points[0], (platform::Point{36, 129}));
  EXPECT_EQ(lines[0].points[1], (platform::Point{846, 129}));
  EXPECT_EQ(lines[2].points[0], (platform::Point{198, 8}));
  EXPECT_EQ(lines[2].points[1], (platform::Point{198, 494}));
  EXPECT_EQ(lines[0].brush.color, (platform::Color{238, 238, 238}));
  // Drawn after the outlines, so they cross them.
  const auto& calls = round.Calls();
  size_t lastOutline = 0, firstDotted = calls.size();
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == CallKind::Ellipse) lastOutline = i;
    if (calls[i].pen.style == platform::PenStyle::Dot) firstDotted = std::min(firstDotted, i);
  }
  EXPECT_LT(lastOutline, firstDotted);

  RecordingCanvas square(900, 543);
  DrawDiffuserPlan(square, Placement(6, 7));  // DA-1 /8: 0.619 m squares
  const auto squares = square.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(squares.size(), 6u);
  EXPECT_TRUE(square.CallsOf(CallKind::Ellipse).empty());
  EXPECT_EQ(squares[0].rect, (platform::Rect{172, 104, 223, 154}));
}

TEST(DiffuserPlan, NoDiffusersInOneDirectionLeaveTheLinesOfTheOther) {
  ProjectState s = Placement(5, 0);
  s.Diffuser_nl = 0;
  RecordingCanvas columnsless(900, 543);
  DrawDiffuserPlan(columnsless, s);
  EXPECT_TRUE(columnsless.CallsOf(CallKind::Ellipse).empty());
  EXPECT_EQ(CentreLines(columnsless).size(), 2u);  // the rows
  s = Placement(5, 0);
  s.Diffuser_nb = 0;
  RecordingCanvas rowless(900, 543);
  DrawDiffuserPlan(rowless, s);
  EXPECT_TRUE(rowless.CallsOf(CallKind::Ellipse).empty());
  EXPECT_EQ(CentreLines(rowless).size(), 3u);  // the columns
  // A size the type lacks: no outlines, the lines stay.
  s = Placement(1, 5);
  RecordingCanvas unknown(900, 543);
  DrawDiffuserPlan(unknown, s);
  EXPECT_TRUE(unknown.CallsOf(CallKind::Ellipse).empty());
  EXPECT_EQ(CentreLines(unknown).size(), 5u);
}

// A room without width cannot be drawn: the picture stays white and nothing divides by it.
TEST(DiffuserPlan, ZeroRoomDimensionLeavesTheWhitePicture) {
  ProjectState s = Placement(1, 0);
  s.Room_Width = 0;
  RecordingCanvas canvas(900, 543);
  EXPECT_FALSE(DrawDiffuserPlan(canvas, s).drawn);
  ASSERT_EQ(canvas.Calls().size(), 1u);
  EXPECT_EQ(canvas.Calls()[0].kind, CallKind::FillRect);
  EXPECT_EQ(canvas.RefusedCalls(), 0);
  EXPECT_EQ(DiffuserPlanLabels(s)[0], "X1=2.00м");
}

TEST(DiffuserPlan, OutlineSizesAndLabels) {
  struct Case {
    int type, size;
    double d;
  } cases[] = {{0, 5, 0.625}, {1, 0, 0.3},  {2, 8, 0.55}, {3, 11, 0.825}, {4, 1, 0.31},
               {5, 3, 0.412}, {6, 0, 0.24}, {2, 9, 0},    {7, 0, 0},      {0, -1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(DiffuserOutlineSize(c.type, c.size), c.d) << c.type << " " << c.size;
  }
  const auto labels = DiffuserPlanLabels(Placement(1, 0));
  EXPECT_EQ(labels, (std::array<std::string, 8>{"X1=2.00м", "X2=2.00м", "X3=1.50м", "X4=1.50м",
                                                "nl=3", "nb=2", "dl=3.00м", "db=3.00м"}));
}

}  // namespace
}  // namespace diffuser_plan_test
}  // namespace mur5::terminal
