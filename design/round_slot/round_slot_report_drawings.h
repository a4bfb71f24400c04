#pragma once
// The drawings of the round slot diffuser page: the room section of the discharge mode, drawn
// by the results window's own routines in the printed section frame, and the placement plan
// from above. Both recompute everything from the project and store the slot geometry as the
// window's pictures do.

#include "design/round_slot/round_slot_section_frame.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "design/section/section_target.h"

namespace mur5::round_slot {

// Where the page draws `drawing`: the printed round-slot section (PrintedRoundSlotSectionStyle)
// with pens of width 3, the one-side and heating drawings on the 1, 2 and 5 m grid, the two-sided
// and opposite drawings on the metre grid. The two-sided drawing writes "occ=" 0.01 W above
// the zone; the opposite drawing sets no pen width of its own: every line of it takes the width
// the page's pen has when it begins.
section::SectionTarget PrintedRoundSlotTarget(report::ReportPage& page, RoundSlotDrawing drawing);

// The page's fill of the ducts on the plan, the colour "$00E5E5E5".
inline constexpr platform::Color kPrintedDuctFill{229, 229, 229};

// "Воздухораспределение :" is the caller's. Draws the section of DuctDiffuser_Mode 0 … 4 (the
// heating drawing whatever the temperatures) with the axis numbers black in 0.017 W; nothing
// for another mode or a room without length or height. Gives the drawing's scratch values, for
// the page to store (StoreRoundSlotPictureCases) as the window does.
RoundSlotPictureCases DrawPrintedRoundSlotSection(report::ReportPage& page, const ProjectState& s);

// "Размещение диффузоров :" (0.02 W at 0.09 W, 0.47 H) and, for modes 0 … 4, the plan from
// (0.09 W, 0.5 H), 0.45 W wide, its height capped at 0.27 W, in the style of the printed slot
// ceiling plan: white, maroon outline and grid of pen 3 (2 m up to 39.9 m along the length),
// black numbers 0.01 H above their lines whatever their step, the ducts filled (229, 229, 229)
// and the diffusers with their slot rows (DrawRoundSlotPlanDucts), their centres from X4 below the
// upper edge as in the window. Gives the plan's scratch values, for the page to store
// (StoreRoundSlotPictureCases) as the window does. Leaves a white brush.
RoundSlotPictureCases DrawPrintedRoundSlotPlan(report::ReportPage& page, const ProjectState& s);

}  // namespace mur5::round_slot
