#pragma once
// The round slot diffusers seen from above, on the plan-view scaffold (design/plan/
// plan_view_frame.h): the room length across and the width up, each duct a band across the
// whole plan X1 + a · dl from the left wall, the diffusers on it as white rectangles of the
// duct's width and their slotted length, db apart, and in each the lines of its slot rows. The
// window draws it with its style; a printed page brings its own frame and style.

#include <array>
#include <string>

#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "design/round_slot/round_slot_section_frame.h"
#include "platform/core/canvas.h"

namespace mur5::round_slot {

// What differs between the window's plan and a printed one.
struct RoundSlotPlanStyle {
  int penWidth = 1;
  platform::Color ductColor{192, 192, 192};  // the bands of the ducts
  // The first diffuser's centre lies X4 below the upper plan edge, or X3 with this set.
  bool centresFromX3 = false;
};

// The window's scaffold: the area 0.9 of the width across, at most 0.54 of the width high.
plan::PlanFrameStyle ScreenRoundSlotPlanFrameStyle();

// Draws into the drawn `frame` the ducts (black outline, the style's colour) and on each the
// diffusers (black on white) with their slot rows: row j = 0 … SizeIndex at
// e = R · sin(SpreadAngle − j · SlotAngle) off the duct's axis (the slot geometry of
// round_slot_section_frame.h), 0.1 m short of either end of the diffuser. No slot row for a size
// outside the list; at most as many ducts and diffusers as the picture has pixels along them.
// Leaves in `cases` the slot geometry, also for a frame not drawn, and the e of the last row
// drawn (the legacy DuctDiffuser_JetX). Leaves the brush white.
void DrawRoundSlotPlanDucts(platform::Canvas& canvas, const plan::PlanFrame& frame,
                            const ProjectState& s, const RoundSlotPlanStyle& style,
                            RoundSlotPictureCases& cases);

// The window's plan over the whole canvas, leaving its scratch values in `cases`. A room without
// length or width leaves the picture white.
plan::PlanFrame DrawRoundSlotPlan(platform::Canvas& canvas, const ProjectState& s,
                                  RoundSlotPictureCases& cases);

// "X1=%1.2fм", "X2=%1.2fм", "X3=%1.2fм", "X4=%1.2fм", "nl=%d", "nb=%d", "dl=%1.2fм", "db=%1.2fм".
std::array<std::string, 8> RoundSlotPlanLabels(const ProjectState& s);

}  // namespace mur5::round_slot
