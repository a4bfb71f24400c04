#pragma once
// The frame of the section pictures of the wall and ceiling nozzle windows (the section
// layout: the room along its length with the nozzle wall on the left, grid, axis numbers,
// occupied zone and labels), and the outlet-velocity check that the one-wall and ceiling
// drawings make right after it. The same routine draws the window's picture and the printed
// one; only the target differs.

#include <expected>
#include <optional>

#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::nozzle {

// The six section drawings of the wall and ceiling nozzle windows.
enum class NozzleDrawing {
  OneWallCooling,
  OppositeWallsCooling,
  OneWallHeating,
  OppositeWallsHeating,
  CeilingCooling,
  CeilingHeating,
};

// The window's frame of `drawing` on a W × Hi picture: origin (0.03 W, 0.07 Hi), 0.89 W wide,
// height capped at 0.5 W; the nozzle grid (the ceiling drawings with 35 m in place of 50 m
// along the length) with a number at every grid line, the length axis's "0" 0.005 W before the
// wall; "occ=" 0.015 Hi above the zone (0.015 W in the one-wall heating and the ceiling
// drawings); "H=" of the nozzle height in the wall drawings only; "Vol = %1.1f l/s" 0.04 Hi
// above the ceiling, at the wall or, in the ceiling drawings, above the first nozzle row.
section::SectionFrameStyle ScreenNozzleSectionStyle(int canvasWidth, int canvasHeight,
                                                    NozzleDrawing drawing);

// What the nozzle frames show of the design: the room, the zone, Nozzle_MountHeight for "H="
// and Nozzle_FlowPerNozzle, the flow label at the left wall.
section::SectionInputs NozzleSectionInputs(const ProjectState& s);

// The outlet velocity veff = 0.001 · flow per nozzle / outlet area (a 32-bit value), m/s:
// below 3 m/s "Скорость воздуха в живом сечении сопла меньше, чем 3м/с !" when `checkLow`,
// above `upperLimit` "Скорость воздуха в живом сечении сопла превышает %dм/с !"; both limits
// pass. An outlet without area counts as too fast.
std::optional<platform::FailedCheck> NozzleOutletVelocityCheck(const ProjectState& s, bool checkLow,
                                                               int upperLimit);

// The frame of `drawing` alone, as below but without the outlet-velocity check: the printed
// report gates its jets itself and shows no message.
section::DrawnSection DrawNozzleFrame(section::SectionTarget& target, const ProjectState& s,
                                      NozzleDrawing drawing);

// Draws the frame of `drawing` for the design in `s` (the room, the zone, Nozzle_MountHeight
// for "H=", Nozzle_FlowPerNozzle and, in the ceiling drawings, Nozzle_X1 for the flow label)
// and returns its layout (`SectionLayout`); then the one-wall drawings check the outlet velocity
// against 3 and 30 m/s and the ceiling drawings against 3 and 35 m/s. A failed check leaves the
// frame on the canvas and returns its message (the drawing ends there); a room without length or
// height gets no frame and the message why.
std::expected<section::SectionFrame, platform::FailedCheck> DrawSectionFrame(
    section::SectionTarget& target, const ProjectState& s, NozzleDrawing drawing);

}  // namespace mur5::nozzle
