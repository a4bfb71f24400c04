#pragma once
// The cold jets of nozzles in two opposite walls, blowing toward each other: the decision of
// the pair's case (the flags Nozzle_WallJetCase3, 4, 5 and 8), the section drawing of the
// results window (frame | decision | outlines of both jets) and the velocities at the occupied
// zone and the floor.

#include <optional>

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/wall/wall_nozzle_jet.h"
#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::wall_nozzle {

// The cases of the cold pair, each numbered as its flag.
enum class OppositeCoolingCase {
  Meet = 3,      // the jets meet at mid-room and fall as one stream
  Ceiling = 4,   // the jets rise to the ceiling before mid-room: a message, no outline
  Separate = 5,  // two free jets that die out before mid-room
  Falls = 8,     // the jets fall to the floor before mid-room
};

OppositeCoolingCase DecideOppositeCooling(const WallNozzleJet& jet);

// Sets the flags 3, 4, 5 and 8 to 0 and then the flag of `c` (none for 0); the others are left.
void SetOppositeCoolingCase(nozzle::NozzleJetCases& cases, int c);

// The outlines of the case the flags hold, in the target's cold pen: both jets of the meeting
// pair (flag 3), dying out (5) or falling to the floor (8); nothing for flag 4, whose case only
// has a message. The window's drawing and the printed wall section both run it.
void DrawOppositeCoolingOutlines(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const WallNozzleJet& jet, const nozzle::NozzleJetCases& cases);

// The window's drawing and velocity routines keep their legacy names, which the grille's and
// the other nozzle windows' routines share: each family's namespace keeps them apart.

// The section drawing of the results window's tab "Воздухораспределение" for the cold pair:
// the frame (no outlet-velocity check), the decision into `cases`, then the outlines of both
// jets in the cold pen, the right-hand one mirrored. Returns the message to show: the frame's
// (the four flags cleared) or kCeilingStrikeMessage in the ceiling case, which draws no jet.
std::optional<platform::FailedCheck> Calculate_Cooling_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               nozzle::NozzleJetCases& cases);

// The velocities, m/s, at the upper boundary of the occupied zone (vH1) and at the floor (vH2),
// decided by the probe at 0.1 m/s alone. Returns 1, writing neither, when the jets rise to the
// ceiling before mid-room and still reach it; 0 otherwise: for a pair that meets, the falling
// stream (or the jet where the meeting point is not above the zone); for one that does not
// reach mid-room, the jet's own axis. Reads no flag and not the allowed velocity.
int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::wall_nozzle
