#include "design/grille/grille_plan_view.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/recording_canvas.h"

namespace mur5::grille {
namespace grille_plan_view_test {
namespace {

using platform::CallKind;
using platform::Rect;

// The automatic placement of a 6 m wall 3 m high: three grilles 0.5 × 0.2 m, X3 = X4 = 0.75 m,
// 1.5 m apart, 2.79 m up. On 900 × 543 pixels the area is 810 × 405 from (36, 16.29), 135 px
// per metre: left edges at 0.75, 2.75 and 4.75 m, tops 0.11 m and bottoms 0.31 m under the
// ceiling.
ProjectState SixMetreWall() {
  ProjectState s;
  s.Room_Width = 6;
  s.Room_Height = 3;
  s.Grille_nb = 3;
  s.Grille_B = 0.5f;
  s.Grille_H = 0.2f;
  s.Grille_X3 = 0.75f;
  s.Grille_X4 = 0.75f;
  s.Grille_db = 1.5f;
  s.Grille_MountHeight = 2.79f;
  return s;
}

TEST(GrillePlanView, DrawsEachGrilleAtItsPlace) {
  platform::RecordingCanvas canvas(900, 543);
  const plan::PlanFrame f = DrawGrillePlanView(canvas, SixMetreWall());
  ASSERT_TRUE(f.drawn);
  EXPECT_DOUBLE_EQ(f.kx, 135);
  const auto rects = canvas.CallsOf(CallKind::Rectangle);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].rect, (Rect{137, 31, 204, 58}));
  EXPECT_EQ(rects[1].rect, (Rect{407, 31, 474, 58}));
  EXPECT_EQ(rects[2].rect, (Rect{677, 31, 744, 58}));
  EXPECT_EQ(rects[0].pen.color, platform::colors::Black);
  EXPECT_EQ(rects[0].brush.color, platform::colors::White);

  EXPECT_EQ(GrillePlanLabels(SixMetreWall()),
            (std::array<std::string, 5>{"X3=0.75м", "X4=0.75м", "nb=3", "db=1.50м", "H=2.79м"}));
}

// The view tests nothing: a row that does not fit is drawn as it is; no grilles draw none; a
// room not given leaves the picture white; an absurd count draws no more grilles than the
// picture has pixel columns.
TEST(GrillePlanView, DrawsWhateverTheProjectHolds) {
  struct Case {
    int line;
    int nb;
    float width;
    size_t rectangles;
  };
  const Case cases[] = {
      {__LINE__, 5, 6, 5},  // past the wall
      {__LINE__, 0, 6, 0}, {__LINE__, -4, 6, 0}, {__LINE__, 3, 0, 0}, {__LINE__, INT_MAX, 6, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = SixMetreWall();
    s.Grille_nb = c.nb;
    s.Room_Width = c.width;
    platform::RecordingCanvas canvas(900, 543);
    DrawGrillePlanView(canvas, s);
    EXPECT_EQ(canvas.CallsOf(CallKind::Rectangle).size(), c.rectangles);
  }
  ProjectState empty;
  EXPECT_EQ(GrillePlanLabels(empty),
            (std::array<std::string, 5>{"X3=0.00м", "X4=0.00м", "nb=0", "db=0.00м", "H=0.00м"}));
}

}  // namespace
}  // namespace grille_plan_view_test
}  // namespace mur5::grille
