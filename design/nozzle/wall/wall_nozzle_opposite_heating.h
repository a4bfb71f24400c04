#pragma once
// The warm jets of nozzles in two opposite walls, blowing toward each other and rising: the
// decision of the pair's case (the flags Nozzle_WallJetCase1, 3 and 4; 1 and 4 may both be
// set), the section drawing of the results window (frame | decision | outlines of both jets)
// and the velocities at the occupied zone and the floor.

#include <optional>

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/wall/wall_nozzle_jet.h"
#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::wall_nozzle {

// Sets the flags 1, 3 and 4 to 0, then 1 for a jet axis below the floor before mid-room, 4 for
// one at the ceiling before mid-room, and 3 when neither (the jets meet at mid-room); the
// others are left.
void SetOppositeHeatingCases(nozzle::NozzleJetCases& cases, bool belowFloor, bool touchesCeiling);

// The outlines of the case the flags hold, in the target's warm pen: the meeting pair (flag 3)
// and the jets striking the ceiling (4); flag 1 has no outline of its own. The window's drawing
// and the printed wall section both run it.
void DrawOppositeHeatingOutlines(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const WallNozzleJet& jet, const nozzle::NozzleJetCases& cases);

// The window's drawing and velocity routines keep their legacy names, which the grille's and
// the other nozzle windows' routines share: each family's namespace keeps them apart.

// The section drawing of the results window's tab "Воздухораспределение" for the warm pair:
// the frame (no outlet-velocity check), the decision into `cases`, then the outlines of both
// jets in the warm pen, the right-hand one mirrored: the meeting pair, or the jets striking the
// ceiling and spreading under it. A jet below the floor gives nozzle::kFloorStrikeMessage, returned
// after the drawing goes on: the ceiling case is still drawn when its flag is set as well.
// A room without length or height returns the frame's message (the three flags cleared).
std::optional<platform::FailedCheck> Calculate_Heating_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               nozzle::NozzleJetCases& cases);

// The velocities, m/s, at the upper boundary of the occupied zone (vH1) and at the floor (vH2)
// of a warm pair that meets at mid-room: the falling stream, slowed by buoyancy (so possibly
// below 0.1 m/s or negative), or, where the meeting point is not above the zone, the jet while
// its axis is still at the zone or higher. Returns 1, writing neither, when the jet axis goes
// below the floor or reaches the ceiling before mid-room; 0 otherwise. Reads no flag and not
// the allowed velocity.
int Calculate_Heating_OppJets_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::wall_nozzle
