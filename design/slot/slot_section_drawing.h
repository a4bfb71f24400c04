#pragma once
// The section picture of the slot diffuser results window and the wall jet's angle that its
// track bar sets. The picture is that of SlotDiffuser_Mode in the case of the temperatures
// (cooling while the supply air is not warmer than the room); the window's picture and the
// printed page differ only by their target.

#include <optional>
#include <string>

#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/failed_check.h"

namespace mur5::slot {

// The drawing of SlotDiffuser_Mode, whatever the temperatures: modes 0, 1, 2 the ceiling
// drawing, mode 3 the wall drawing of its clearance (its sizes keep the single-slot width where
// the drawing finds no jet), mode 8 the unequal sides, 4 … 7 the heating drawings; another mode
// the ceiling frame and bodies alone. The printed page draws it with its options in `cases`.
// The drawing's messages are passed on.
std::optional<platform::FailedCheck> DrawSlotModeSection(section::SectionTarget& target,
                                                         const ProjectState& s, SlotCases& cases);

// The window's picture: the drawing of the mode when the mode belongs to the case of the
// temperatures (a cooling mode 0 … 3 or 8 while the supply air is not warmer than the room, a
// heating mode 4 … 7 otherwise); a mode of the other case draws nothing and leaves no sizes.
std::optional<platform::FailedCheck> DrawSlotSection(section::SectionTarget& target,
                                                     const ProjectState& s, SlotCases& cases);

// The window's track bar sets SlotDiffuser_JetAngle in mode 3 with the free jet (0 … 60°
// upwards) and in mode 7 (0 … 60° downwards, stored negative).
bool HasSlotJetAngle(const ProjectState& s);
inline constexpr int kSlotJetAngleMaximum = 60;  // °, the track bar's range from 0

// The track bar position that shows the stored angle: ⌈angle⌉ in mode 3, ⌈−angle⌉ in mode 7.
int SlotJetAngleTrackPosition(const ProjectState& s);

// Stores the angle of track position p (mode 3: p, mode 7: −p; other modes nothing) and tells
// whether the section is to be drawn again: mode 3 with the free jet, mode 7 while the slot of
// its drawing (the width its jet starts from) stands more than 0.1 m below the ceiling; a
// drawing without a jet has nothing the angle moves.
bool StoreSlotJetAngle(ProjectState& s, int position);

// "%1.0f °" of the angle.
std::string SlotJetAngleText(float angle);

}  // namespace mur5::slot
