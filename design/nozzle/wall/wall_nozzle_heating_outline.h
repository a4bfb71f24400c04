#pragma once
// The outline of the warm jet from one wall, in the target's warm pen: the line where the jet is
// as fast as the allowed velocity, for the case the decision set. The window's picture and the
// printed wall section run the same routine on their own targets.

#include "design/nozzle/wall/wall_nozzle_heating.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"

namespace mur5::wall_nozzle {

// Draws the outline of `c` for `jet` into `frame` on `target`: AttachedFloor, FarWall, DiesOut,
// AlongCeiling and StrikesCeiling; None and StrikesFloor draw nothing.
void DrawHeatingOutline(section::SectionTarget& target, const section::SectionFrame& frame,
                        const WallNozzleJet& jet, WallHeatingCase c);

// The outlines of the warm jets of two opposite walls that strike the ceiling and spread under
// it, in the pen the target's canvas holds: the jet of the nozzle wall, then the same jet from
// the opposite wall's nozzles (mirrored), whose layer may run on to the nozzle wall.
void DrawCeilingStrikes(section::SectionTarget& target, const section::SectionFrame& frame,
                        const WallNozzleJet& jet);

}  // namespace mur5::wall_nozzle
