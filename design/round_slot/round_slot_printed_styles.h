#pragma once
// How the round slot diffusers' report draws its section on the page: the printed slot
// section with the round slot's own width, zone label and, for ducts side by side, its grid.

#include "design/report/report_page.h"
#include "design/section/room_section_frame.h"

namespace mur5::round_slot {

// The printed round-slot section: 0.83 W wide, height capped at 0.32 W, and
// "occ=" 0.015 W above the zone. One-side and heating modes (`metreGrid`
// false): the printed slot grid and numbers. Two-side and opposite modes: the
// metre grid by the length with a number at every metre, the zone filled white,
// the height numbers 0.01 W above their lines, the length numbers 0.01 H below
// the floor and their "0" under the wall, the note of a frame of the first two
// ducts 0.025 W above the room.
section::SectionFrameStyle PrintedRoundSlotSectionStyle(const report::ReportPage& page,
                                                        bool metreGrid);

}  // namespace mur5::round_slot
