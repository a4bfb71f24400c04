#pragma once
// The section drawing of the slot diffusers that blow along the ceiling in cooling, discharge
// modes 0 (one side), 1 (two sides) and 2 (opposite sides): the slot frame with the diffusers'
// faces and plenum boxes, the flow label, and in the cold pen the outline of the zone in which
// the jets are at least as fast as Room_AllowedVelocity. The results window draws it on its
// picture and the printed report on its page; only the target differs (its frame style and the
// pen width).

#include <optional>

#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/failed_check.h"

namespace mur5::slot {

// Draws the frame of the ceiling drawing (leaving the slot width and the face and plenum sizes
// in `cases`) and then the jets of SlotDiffuser_Mode:
//   0: with one diffuser the corner jet into the farther wall (the left one on a tie), with
//      several the meeting jets of each neighbouring pair, none to the walls;
//   1: the corner jet of the first diffuser into the left wall and of the last into the right
//      wall (the straight run 0.52 · b · (X / b)^1.09, no closing line where the jet dies on the
//      ceiling) and between them the meeting jets, every series with the decay curves of RO-13;
//   2: as 1 with half the axis velocity, the corner jets closed as in mode 0, and the curtain
//      on the opposite sides' curves with its buoyancy taken 0.05 m deeper.
// Another mode, a design without a slot, no allowed velocity or no diffuser leaves the frame
// alone; a free run of 0 or less draws no corner jet and a spacing of 0 or less no meeting
// jets. The temperature ratio comes from the tables of `cases` (Diffuser_TQ); a table that
// cannot be read ends the drawing with its error, as does a room the frame refuses (its
// message). The page passes its options in `cases`, which keep the frame's sizes.
std::optional<platform::FailedCheck> Calculate_CoolingCeiling(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              SlotCases& cases);

}  // namespace mur5::slot
