#pragma once
// The cold jet from one wall (supply not warmer than the room, Grille_SupplyMode 0): the jet
// case of the picture, which the drawing records in GrilleJetCases, and the velocities of the
// jet at the edge of the occupied zone and at the floor, which the result text and the report
// show. The two classify the same jet independently: the picture by the edges of the region
// faster than Room_AllowedVelocity, the velocities by the jet axis down to 0.1 m/s.

#include "design/grille/grille_jet_cases.h"
#include "design/grille/plain_pass.h"
#include "design/project/project_state.h"

namespace mur5::grille {

// The picture's classification: clears flags 1, 2, 3, 4, 5, 6, 8 and 9 of `cases` and sets at
// most one of them; flag 7 is left as it is.
void ClassifyCoolingJet(const GrilleJet& jet, GrilleJetCases& cases);
// The same with the jet's pass made already (CoolingPassOf(jet)).
void ClassifyCoolingJet(const GrilleJet& jet, const CoolingPlainPass& pass, GrilleJetCases& cases);

// vH1 (at the height Room_OccupiedZoneHeight) and vH2 (at the floor), m/s. Returns
// kJetVelocitiesFound with both written; 0 where the jet does not reach that height or no case
// applies (the callers show "< 0.10"). A design that JetInputCheck refuses gives
// kJetVelocitiesRefused with both 0.
int Calculate_Cooling_vel(const ProjectState& s, float& vH1, float& vH2);
// The same for the jet of a design that JetInputCheck accepts, with its pass made already
// (CoolingPassOf(jet)); always kJetVelocitiesFound.
int CoolingVelocities(const GrilleJet& jet, const CoolingPlainPass& pass, float& vH1, float& vH2);

}  // namespace mur5::grille
