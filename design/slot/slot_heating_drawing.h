#pragma once
// The section drawings of the slot diffusers in heating, in the warm pen, each after the slot
// frame: the outline of the region in which each warm jet is at least as fast as
// Room_AllowedVelocity, traced edge by edge (slot_edge_pass.h).
//   mode 4: one vertical jet down from each diffuser, its right and left halves in 0.025 m
//           steps of depth, and "hmax=%1.1f" beside the room at the depth where the jet comes
//           to rest, b / |Ar|^0.66666 (no label when that lies below the floor);
//   mode 5: from each diffuser a jet to each side, 60° below the ceiling, axis velocity factor
//           0.7071, cut at the end walls and at the midlines between neighbours;
//   mode 6: the same jets with the factor 0.5;
//   mode 7: one jet from the end wall at the mounting height and SlotDiffuser_JetAngle, in
//           0.05 m steps, bounded by the far wall.
// A design without a slot for the drawing (mode 5 knows RO-13 and ZU-14 with two or four slots
// only), an allowed velocity of 0 or less, no diffuser or a wall jet at ±90° or more leaves the
// frame alone; a room the frame refuses ends the drawing with its message. The page passes its
// options in `cases`, which keep the frame's sizes.

#include <optional>

#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/failed_check.h"

namespace mur5::slot {

std::optional<platform::FailedCheck> Calculate_HeatingVertical(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               SlotCases& cases);
std::optional<platform::FailedCheck> Calculate_Heating2Sided(section::SectionTarget& target,
                                                             const ProjectState& s,
                                                             SlotCases& cases);
std::optional<platform::FailedCheck> Calculate_HeatingInclined(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               SlotCases& cases);
std::optional<platform::FailedCheck> Calculate_HeatingWallJet(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              SlotCases& cases);

}  // namespace mur5::slot
