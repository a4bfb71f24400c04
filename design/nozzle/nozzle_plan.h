#pragma once
// Where the nozzles of the design sit, drawn to scale on the plan-view scaffold
// (design/plan/plan_view_frame.h) for the placement view "Разместить": the wall that carries
// them seen from the middle of the room (room width across, height up) for one wall and
// opposite walls, or the floor plan (room length across, width up) with the ceiling row, one
// duct or two opposite ducts; and the texts of the view's hint and labels.

#include <array>
#include <optional>
#include <string>

#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "platform/core/canvas.h"

namespace mur5::nozzle {

// The nozzle grid of the views: each axis by its own extent 0.5, 1, 2 and 5 m up to 5, 10 and
// 35 m and beyond, a number at every grid line ("%1.1f" on a 0.5 m step, "%1.0f" otherwise);
// a floor plan shorter than it is wide steps along its length as across its width.
plan::PlanGridPolicy NozzlePlanGrid(bool floorPlan);

// The printed pages' grid: as that one with a fifth band, 10 m beyond 70 m (the wall's height
// keeps 5 m beyond 35 m), and the step across taken from the axis up whenever the layout is
// narrower than it is tall.
plan::PlanGridPolicy PrintedNozzlePlanGrid(bool floorPlan);

// The window's scaffold for that grid: the area 0.9 of the picture's width, at most 0.54 of
// it high; maroon numbers in the canvas font's size (8 points), the height numbers 0.025 w
// left of the area and 0.01 w above their lines, the length numbers 0.005 w left of theirs and
// 0.005 h below the area.
plan::PlanFrameStyle ScreenNozzlePlanStyle(bool floorPlan);

// Draws the layout of Nozzle_Mode over the whole canvas, white first: the wall with one
// wall's row of nozzles (modes 0 and 1), or the plan with the ceiling row at Nozzle_X1
// (mode 2), the duct at X1 (3) or the ducts at X1 and Room_Length − X2 (4), silver strips of
// the duct diameter with a white box of each nozzle on the side that faces the room. A nozzle
// is a white disc of 2.6 outlet diameters with a black one of 1.3 in it. Nozzle i stands
// X3 + i · db along the row. Another mode leaves the picture white (frame not drawn).
plan::PlanFrame DrawNozzlePlacement(platform::Canvas& canvas, const ProjectState& s);

// The wall layouts (modes 0 and 1) show the wall, the others the floor plan: the extent of
// either (room width and height, or length and width).
bool IsNozzleWallLayout(const ProjectState& s);
plan::PlanExtent NozzleLayoutExtent(const ProjectState& s);

// How a layout draws its nozzles and ducts: outlined with `outline` (black, 1 pixel on the
// screen), a nozzle as a white disc of radius `ringRadius` outlet diameters with a black one of
// half that in it, the duct strips and nozzle boxes as rectangles or, with `boxesOfLines`,
// filled and then outlined by four lines.
struct NozzleLayoutStyle {
  platform::Pen outline{platform::colors::Black, 1, platform::PenStyle::Solid};
  double ringRadius = 1.3;
  bool boxesOfLines = false;
};

// The layout of Nozzle_Mode alone on a frame already drawn (nothing on one that was not, or
// for another mode): the placement view draws it so, and so do the printed reports on their
// page.
void DrawNozzleLayout(platform::Canvas& canvas, const plan::PlanFrame& frame, const ProjectState& s,
                      const NozzleLayoutStyle& style);

// What the view writes beside its layout.
struct NozzlePlacementTexts {
  const char* pictureHint;            // the layout's name
  const char* heightHint;             // Label5's hint: the nozzle's or the duct's height
  std::array<std::string, 5> labels;  // "X3=%1.2fм", "X4=%1.2fм", "nb=%d", "db=%1.2fм",
                                      // "H=%1.2fм" (Nozzle_MountHeight)
};
// Nothing for a mode outside 0 … 4.
std::optional<NozzlePlacementTexts> NozzlePlacementTextsOf(const ProjectState& s);

}  // namespace mur5::nozzle
