#pragma once
// The outline of the cold jet from one wall, in the target's cold pen: the line where the jet is
// as fast as the allowed velocity, for the case the decision set. The window's picture and the
// printed wall section run the same routine on their own targets.

#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"

namespace mur5::wall_nozzle {

// Where the separation text stands in the flow label's row (top + the style's flowLabelDy): over
// the label, as the window writes it, or after it, as the page does with its own label.
enum class SeparationPlace { OverFlowLabel, AfterFlowLabel };

// Draws the outline of `c` for `jet` into `frame` on `target`: Attached, FarWall, DiesOut,
// Ceiling (with the separation text of a cold layer that leaves the ceiling inside the room, in
// maroon at `place`), LowerPart and Falls; None and Strikes draw nothing.
void DrawCoolingOutline(section::SectionTarget& target, const section::SectionFrame& frame,
                        const WallNozzleJet& jet, WallCoolingCase c,
                        SeparationPlace place = SeparationPlace::OverFlowLabel);

}  // namespace mur5::wall_nozzle
