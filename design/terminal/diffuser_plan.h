#pragma once
// The placement plan of the ceiling diffusers: the ceiling seen from above (the room length
// across, the width up) on the scaffold of design/plan/plan_view_frame.h, the diffusers at
// their places as circles (squares for the DA-1) of their outline size, and the dotted centre
// lines of their rows and columns; and the labels with the placement values. The window shows
// it, and the printed reports of the diffusers draw the same outlines and lines into their own
// frame with their own pens.

#include <array>
#include <string>

#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "platform/core/canvas.h"

namespace mur5::terminal {

// The outline size of one diffuser of `type` and `sizeIndex`, m (the diameter of a round one,
// the side of a DA-1); 0 outside the types and their size lists.
double DiffuserOutlineSize(int type, int sizeIndex);

// The diffuser outlines, rows from the upper edge of the plan by Diffuser_X4 and Diffuser_db,
// columns from the left edge by Diffuser_X1 and Diffuser_dl, with `pen` and a white brush, of
// the outline size or, when `size` > 0, of that size (m). No outline for a type or size without
// a size. At most as many rows and columns as the picture has pixels along them: more could
// not be told apart. Nothing for a frame not drawn.
void DrawDiffuserOutlines(platform::Canvas& canvas, const plan::PlanFrame& frame,
                          const ProjectState& s, const platform::Pen& pen, double size = 0);

// The centre lines: each row across the plan, then each column up it, with `pen` and a light
// grey brush (the gaps of a dotted pen).
void DrawDiffuserCentreLines(platform::Canvas& canvas, const plan::PlanFrame& frame,
                             const ProjectState& s, const platform::Pen& pen);

// The plan of the window over the whole canvas: the scaffold (top margin 0.015 of the height),
// the outlines with a black pen and the centre lines dotted black. A room without length or
// width leaves the picture white, the frame not drawn.
plan::PlanFrame DrawDiffuserPlan(platform::Canvas& canvas, const ProjectState& s);

// The texts of the eight labels under the plan: "X1=%1.2fм", "X2=%1.2fм", "X3=%1.2fм",
// "X4=%1.2fм", "nl=%d", "nb=%d", "dl=%1.2fм", "db=%1.2fм".
std::array<std::string, 8> DiffuserPlanLabels(const ProjectState& s);

// Their hints, in the same order.
extern const std::array<const char*, 8> kDiffuserPlanHints;

// A placement of diffusers as the plans draw it, whatever the terminal's own fields: the room
// (m), the placement values and the outline of one diffuser (size in m, 0: none drawn).
struct DiffuserLayout {
  float length = 0, width = 0;
  float x1 = 0, x2 = 0, x3 = 0, x4 = 0;
  int nl = 0, nb = 0;
  float dl = 0, db = 0;
  double outlineSize = 0;
  bool square = false;
};
// The ceiling diffusers' layout (Diffuser_*).
DiffuserLayout CeilingDiffuserLayout(const ProjectState& s);

void DrawDiffuserOutlines(platform::Canvas& canvas, const plan::PlanFrame& frame,
                          const DiffuserLayout& layout, const platform::Pen& pen);
void DrawDiffuserCentreLines(platform::Canvas& canvas, const plan::PlanFrame& frame,
                             const DiffuserLayout& layout, const platform::Pen& pen);
plan::PlanFrame DrawDiffuserPlan(platform::Canvas& canvas, const DiffuserLayout& layout);
// The same texts of any layout; the printed reports list them with `equals` " = " ("X1 = 2.00м").
std::array<std::string, 8> DiffuserPlanLabels(const DiffuserLayout& layout,
                                              const char* equals = "=");

}  // namespace mur5::terminal
