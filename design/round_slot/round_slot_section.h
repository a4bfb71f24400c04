#pragma once
// Which section picture a round slot diffuser design gets, and drawing it: the temperature case
// first (the supply not warmer than the room cools), then the discharge mode.

#include <optional>

#include "design/round_slot/round_slot_section_frame.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::round_slot {

// True when the supply air is not warmer than the room: Room_Temperature + 273, held as a
// 32-bit float, at or above Supply_TemperatureK (equal temperatures cool).
bool IsRoundSlotCoolingCase(const ProjectState& s);

// The picture of the design: cooling draws modes 0 to 3, heating mode 4; nothing for a mode
// that does not fit its temperature case or lies outside 0..4.
std::optional<RoundSlotDrawing> RoundSlotSectionOf(const ProjectState& s);

// Draws `drawing` on the target (round_slot_cooling_drawing.h, round_slot_heating_drawing.h),
// leaving its scratch values in `cases`; the message of a room that cannot be drawn.
std::optional<platform::FailedCheck> DrawRoundSlotSection(section::SectionTarget& target,
                                                          const ProjectState& s,
                                                          RoundSlotDrawing drawing,
                                                          RoundSlotPictureCases& cases);

}  // namespace mur5::round_slot
