#pragma once
// The warm jet of nozzles in one wall: the decision of its case (the flags
// Nozzle_WallJetCase1, 2, 3, 5, 7 and 8), the values each case's outline is drawn from, the
// section drawing of the results window (frame | check | decision | outline) and the jet's
// velocities at the occupied zone and the floor. The outline itself is
// wall_nozzle_heating_outline.h, which the printed wall section runs on its page as well.

#include <optional>

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/wall/wall_nozzle_jet.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::wall_nozzle {

// The cases of the warm jet from one wall, each numbered as its flag.
enum class WallHeatingCase {
  None = 0,            // an edge combination no case names: the frame only
  StrikesFloor = 1,    // the jet strikes the floor and does not attach; a message, no outline
  AttachedFloor = 2,   // the jet attaches to the floor and rises again
  FarWall = 3,         // a free jet that reaches the opposite wall
  DiesOut = 5,         // a free jet that dies out in the room
  AlongCeiling = 7,    // the jet's upper edge runs along the ceiling
  StrikesCeiling = 8,  // the jet strikes the ceiling and spreads under it
};

WallHeatingCase DecideHeating(const WallNozzleJet& jet);

// What the outline of a case is drawn from, computed before any line is drawn. The impingement
// (ImpingementPoint) is an arrival record: vI, hI, φI and zI (cases 2, 3, 7) as its I, or xI
// (case 8).
struct HeatingModel {
  Apex lowest;      // AttachedFloor: the lowest point and
  float c = 0.15f;  // the exponent of the corrected axis
  JetArrival impingement;
  float xI = 0;              // StrikesCeiling: where the axis meets the ceiling, m
  bool reachesWall = false;  // AttachedFloor, AlongCeiling
};
HeatingModel HeatingModelOf(const WallNozzleJet& jet, WallHeatingCase c);

// Sets the heating flags 1, 2, 3, 5, 7 and 8 to 0 and then the flag of `c`; flags 4 and 6 are
// left.
void SetWallHeatingCase(nozzle::NozzleJetCases& cases, WallHeatingCase c);
// The case the flags hold, for the print.
WallHeatingCase WallHeatingCaseOf(const nozzle::NozzleJetCases& cases);

// The window's drawing and velocity routines keep their legacy names, which the grille's and
// the other nozzle windows' routines share: each family's namespace keeps them apart.

// The section drawing of the results window's tab "Воздухораспределение" for a warm jet from
// one wall: the frame and its outlet-velocity check (3 and 30 m/s), the decision into `cases`,
// then the outline of the case in the target's warm pen. Returns the message to show: the
// frame's (a failed check leaves the frame drawn and the heating flags cleared) or
// nozzle::kFloorStrikeMessage in case 1, which draws no jet.
std::optional<platform::FailedCheck> Calculate_Heating(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases);

// The jet velocities, m/s, at the upper boundary of the occupied zone (vH1) and at the floor
// (vH2), both set to 0 first. Returns 1 when the jet axis reaches the floor inside the room
// before the ceiling or the opposite wall: no velocities; 0 otherwise. The situation is the
// jet's own: attached to the floor and reaching the wall (the axis velocities), a free jet
// striking the wall (its layer down the wall), or one meeting the ceiling (the jet's profile at
// its lowest point). A value the jet cannot give (a layer without a positive P or with a
// negative root, a distance of 0 or less) stays 0. Reads neither the flags nor the allowed
// velocity, and makes no outlet-velocity check.
int Calculate_Heating_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::wall_nozzle
