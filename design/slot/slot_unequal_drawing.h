#pragma once
// The section drawing of discharge mode 8: one ceiling diffuser that blows two thirds of its
// air towards the left wall and one third towards the right wall. After the slot frame (the
// ceiling bodies and the flow label), in the cold pen, each jet as the corner jet of the
// ceiling drawing (slot_corner_jet.h): the axis velocity cos 60° · 3.5 · k · v0 · √(b / s) with
// the share k (0.66666 left, 0.33333 right), the straight run 0.52 · b · (X / b)^1.09 to the
// corner of radius X − run, the temperature ratio (Diffuser_TQ) once per jet at the end of the
// corner, the points along the ceiling from 0.05 m on every 0.01 m.
// A free run to the wall shorter than the first step (no point along the ceiling) draws no jet;
// a straight run that reaches the wall draws the jet up to the wall without corner or descent.
// A design without a slot, an allowed velocity of 0 or less or no diffuser leaves the frame
// alone; a table that cannot be read, or a room the frame refuses, ends it with the message.

#include <optional>

#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/failed_check.h"

namespace mur5::slot {

// The page passes its options in `cases` (its points along the ceiling at 0.05 · k); the tables
// of `cases` give the ratios, and the frame's sizes stay in them.
std::optional<platform::FailedCheck> Calculate_CoolingUnis(section::SectionTarget& target,
                                                           const ProjectState& s, SlotCases& cases);

}  // namespace mur5::slot
