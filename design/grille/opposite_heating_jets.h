#pragma once
// The warm jets from opposite walls (supply warmer than the room, Grille_SupplyMode 1): each jet
// the mirror image of the other, classified by where its axis goes before the middle of the
// room (the floor, the ceiling or neither, where the jets meet and their air falls), and the
// velocities at the edge of the occupied zone and at the floor.

#include "design/grille/grille_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/canvas.h"

namespace mur5::grille {

// The picture's classification: clears flags 1, 3 and 4 of `cases`; sets 1 when the axis drops
// below the floor before the middle, 4 when it reaches the ceiling there (both may be set), 3
// when neither. The other flags are left as they are.
void ClassifyOppositeHeatingJets(const GrilleJet& jet, GrilleJetCases& cases);

// Draws the cases `cases` holds with the target's warm pen, mapped with `frame`: the floor case
// (flag 1), each jet's upper edge dotted from the lowest point of its axis, or the meeting case
// (flag 3). The ceiling case alone draws nothing. Dotted stretches show the silver brush in their
// gaps. The pen's clip is dropped after them.
void DrawOppositeHeatingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const GrilleJet& jet, const GrilleJetCases& cases);

// vH1 and vH2, m/s. kJetVelocitiesCeiling when the axis reaches the ceiling before the middle
// (the callers leave the lines out); otherwise kJetVelocitiesFound. Both are always written, 0
// where the jet gives no value. A design that JetInputCheck refuses gives kJetVelocitiesRefused
// with both 0.
int Calculate_Heating_OppJets_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::grille
