#pragma once
// The section drawings of discharge mode 3, cooling from a diffuser in an end wall (left or
// right by SlotDiffuser_WallSide) at the mounting height h, in the cold pen after the slot
// frame's wall variant: the outline of the region in which the jet is at least as fast as
// Room_AllowedVelocity. Which jet is drawn depends on the clearance c = H − h − b1/2 between
// the slot (single-slot width b1) and the ceiling:
//   c ≤ 0.3 m, the attached jet (Calculate_CoolingWallCoanda): the axis bends up to the ceiling
//     on two arcs of radius 2 m, clings to it (the near-wall profile gives the inner side) up to
//     the separation distance D = 0.52 · b · (L / b)^1.09, turns down on a quarter circle of
//     radius L − D and, still fast enough, falls down the far wall; nothing when v0 < 0.5 m/s;
//   c > 0.3 m, the free jet (Calculate_CoolingWallJet) at SlotDiffuser_JetAngle, falling under
//     its negative buoyancy, closed against the far wall or the floor.
// A separation distance at or beyond the far wall ends the outline there, without a quarter
// circle. A mounting height above H − b1/2 (no clearance), a design without a slot, an
// allowed velocity of 0 or less or an angle of ±90° or more leave the frame alone; a room the
// frame refuses ends the drawing with its message.

#include <optional>

#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/failed_check.h"

namespace mur5::slot {

// The clearance is above 0.3 m: mode 3 runs the free jet (drawing, angle and results).
bool IsFreeSlotWallJet(const ProjectState& s);

// Picks the drawing by the clearance and draws it. The page passes its options in `cases` (no
// "h=", and the attached jet without its start lines and with its fall at 0.05 m points), which
// keep the frame's sizes.
std::optional<platform::FailedCheck> DrawCoolingWallByClearance(section::SectionTarget& target,
                                                                const ProjectState& s,
                                                                SlotCases& cases);

std::optional<platform::FailedCheck> Calculate_CoolingWallCoanda(section::SectionTarget& target,
                                                                 const ProjectState& s,
                                                                 SlotCases& cases);
std::optional<platform::FailedCheck> Calculate_CoolingWallJet(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              SlotCases& cases);

}  // namespace mur5::slot
