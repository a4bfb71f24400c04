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

namespace mur5 {

// The nozzle grid of the views: each axis by its own extent 0.5, 1, 2 and 5 m up to 5, 10 and
// 35 m and beyond, a number at every grid line ("%1.1f" on a 0.5 m step, "%1.0f" otherwise);
// a floor plan shorter than it is wide steps along its length as across its width.
PlanGridPolicy NozzlePlanGrid(bool floorPlan);

// The window's scaffold for that grid: the area 0.9 of the picture's width, at most 0.54 of
// it high; maroon numbers in the canvas font's size (8 points), the height numbers 0.025 w
// left of the area and 0.01 w above their lines, the length numbers 0.005 w left of theirs and
// 0.005 h below the area.
PlanFrameStyle ScreenNozzlePlanStyle(bool floorPlan);

// How the nozzles and ducts of a layout are drawn: the window's black pen of 1 pixel, a nozzle
// as a white disc of radius `ringRadius` outlet diameters with a black one of half that in it,
// the ducts and nozzle boxes as rectangles; a printed page widens the pen and the discs and
// draws each box filled, then outlined by four lines (`boxesOfLines`).
struct NozzleLayoutStyle {
  int penWidth = 1;
  double ringRadius = 1.3;
  bool boxesOfLines = false;
};

// The wall views (one wall, opposite walls) against the floor plans (ceiling, ducts).
bool IsNozzleWallView(int mode);
// The extent of the layout of Nozzle_Mode: room width × height for the wall views, length ×
// width for the floor plans; nothing for a mode outside 0 … 4.
std::optional<PlanExtent> NozzlePlacementExtent(const ProjectState& s);

// The nozzles and ducts of Nozzle_Mode in a frame already drawn (see DrawNozzlePlacement).
void DrawNozzleLayout(platform::Canvas& canvas, const PlanFrame& f, const ProjectState& s,
                      const NozzleLayoutStyle& style);

// The line the labels of a wall view stand on: 1.8 outlet diameters below the nozzle centres.
double NozzleWallLabelY(const PlanFrame& f, const ProjectState& s);

// Draws the layout of Nozzle_Mode over the whole canvas, white first: the wall with one
// wall's row of nozzles (modes 0 and 1), or the plan with the ceiling row at Nozzle_X1
// (mode 2), the duct at X1 (3) or the ducts at X1 and Room_Length − X2 (4), silver strips of
// the duct diameter with a white box of each nozzle on the side that faces the room. A nozzle
// is a white disc of 2.6 outlet diameters with a black one of 1.3 in it. Nozzle i stands
// X3 + i · db along the row. Another mode leaves the picture white (frame not drawn).
PlanFrame DrawNozzlePlacement(platform::Canvas& canvas, const ProjectState& s);

// What the view writes beside its layout.
struct NozzlePlacementTexts {
  const char* pictureHint;                 // the layout's name
  const char* heightHint;                  // Label5's hint: the nozzle's or the duct's height
  std::array<std::string, 5> labels;       // "X3=%1.2fм", "X4=%1.2fм", "nb=%d", "db=%1.2fм",
                                           // "H=%1.2fм" (Nozzle_MountHeight)
};
// Nothing for a mode outside 0 … 4.
std::optional<NozzlePlacementTexts> NozzlePlacementTextsOf(const ProjectState& s);

}  // namespace mur5
