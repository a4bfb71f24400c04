#pragma once
// The round slot diffusers seen from above, on a plan frame whose extent is the room length
// across and the room width up (design/plan/plan_view_frame.h): the ducts across the whole
// plan, the diffusers on each duct and their slot rows. The placement window and the printed
// page draw the same plan; only the duct fill and the pen width differ.

#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "platform/core/canvas.h"

namespace mur5::duct {

struct DuctPlanStyle {
  platform::Color ductFill = platform::colors::Silver;  // the page fills them (229, 229, 229)
  int penWidth = 1;                                     // 3 on the page
};

// The page's fill of the ducts, the colour "$00E5E5E5".
inline constexpr platform::Color kPrintedDuctFill{229, 229, 229};

// Draws, in black with the style's pen width, for duct a (0 … nl − 1) at X1 + a · dl the duct
// D wide from the upper to the lower plan edge, filled with the style's colour; stores the slot
// geometry (StoreDuctSlotGeometry); then on each duct diffuser i (0 … nb − 1), its centre
// X4 + i · db below the upper edge, as a white rectangle D × DuctDiffuser_Length with its
// SizeIndex + 1 slot rows at R · sin(SpreadAngle − j · SlotAngle) from the axis, each 0.1 m
// short of both ends; the offset of each row goes into DuctDiffuser_JetX. Counts beyond the
// canvas's width in pixels and sizes outside the list are held to them, so an edited file
// cannot stall the picture. Nothing for a frame that was not drawn. Leaves a white brush.
void DrawDuctPlan(platform::Canvas& canvas, const PlanFrame& frame, ProjectState& s,
                  const DuctPlanStyle& style);

}  // namespace mur5::duct
