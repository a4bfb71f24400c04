#pragma once
// How the slot diffusers' report draws on the page: the printed section with its grid and the
// printed placement plan. The round slot diffusers' report starts from both.

#include "design/plan/plan_view_frame.h"
#include "design/report/report_page.h"
#include "design/section/room_section_frame.h"

namespace mur5::slot {

// The printed slot and round-slot sections: each axis by its own extent, grid 1, 2 and 5 m by
// 19.9 and 39.9 m; length numbers every 1, 2 and 10 m by 19.9 and 49.9 m; height numbers
// every metre up to 19.9 m and none above.
inline constexpr section::GridPolicy kPrintedSlotGrid{
    {{{{19.9, 1, 1}, {39.9, 2, 2}, {49.9, 5, 2}, {section::GridBands::kBeyond, 5, 10}}}, 4},
    {{{{19.9, 1, 1}, {39.9, 2, 0}, {section::GridBands::kBeyond, 5, 0}}}, 3},
    false,
    section::AxisNumbers::WholeMetres};

// The printed slot section: origin (0.09 W, 0.2 H), 0.73 W wide, height capped
// at 0.34 W; white room, maroon outline and grid and red zone outline, all with
// pen 3; each axis stepped by its own extent (kPrintedSlotGrid); black
// numbers, the height axis's "0" 0.01 W and its numbers 0.01 H above their
// lines, the length numbers 0.005 H below the floor; the zone without "occ=",
// no mounting-height and no flow label; a label beside the room 0.005 W right
// of it and 0.015 H above its height.
section::SectionFrameStyle PrintedSlotSectionStyle(const report::ReportPage& page);

// The printed slot plan: maroon outline and grid with pen 3. The ceiling plan (`ceiling`):
// the grid across 5 m apart from 39.9 m on, the upward numbers 0.025 W left of the plan and
// 0.01 H above their lines, the numbers across 0.005 H below it. The wall elevation: the
// upward numbers 0.035 W left, lifted by their step, those across 0.01 H below.
plan::PlanFrameStyle PrintedSlotPlanStyle(bool ceiling);

}  // namespace mur5::slot
