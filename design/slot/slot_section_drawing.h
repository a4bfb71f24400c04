#pragma once
// The section picture of the slot diffuser results window and the wall jet's angle that its
// track bar sets. The picture is that of SlotDiffuser_Mode in the case of the temperatures
// (cooling while the supply air is not warmer than the room); the window's picture and the
// printed page differ only by their target.

#include <string>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/error.h"

namespace mur5::slot {

// The drawing of SlotDiffuser_Mode, whatever the temperatures: modes 0, 1, 2 the ceiling
// drawing, mode 3 the wall drawing of its clearance (the single-slot width stored first), mode
// 8 the unequal sides, 4 … 7 the heating drawings; another mode the ceiling frame and bodies
// alone. The printed page draws it with its options. The drawing's errors are passed on.
platform::Result<void> DrawSlotModeSection(
    section::SectionTarget& target, ProjectState& s, const SlotDrawingOptions& options = {},
    const lookup::TableSource& tables = lookup::KeptTables());

// The window's picture: the drawing of the mode when the mode belongs to the case of the
// temperatures (a cooling mode 0 … 3 or 8 while the supply air is not warmer than the room, a
// heating mode 4 … 7 otherwise); a mode of the other case draws nothing.
platform::Result<void> DrawSlotSection(section::SectionTarget& target, ProjectState& s);

// The window's track bar sets SlotDiffuser_JetAngle in mode 3 with the free jet (0 … 60°
// upwards) and in mode 7 (0 … 60° downwards, stored negative).
bool HasSlotJetAngle(const ProjectState& s);
inline constexpr int kSlotJetAngleMaximum = 60;  // °, the track bar's range from 0

// The track bar position that shows the stored angle: ⌈angle⌉ in mode 3, ⌈−angle⌉ in mode 7.
int SlotJetAngleTrackPosition(const ProjectState& s);

// Stores the angle of track position p (mode 3: p, mode 7: −p; other modes nothing) and tells
// whether the section is to be drawn again: mode 3 with the free jet, mode 7 while the slot last
// drawn (SlotDiffuser_SlotWidth) stands more than 0.1 m below the ceiling.
bool StoreSlotJetAngle(ProjectState& s, int position);

// "%1.0f °" of the angle.
std::string SlotJetAngleText(float angle);

}  // namespace mur5::slot
