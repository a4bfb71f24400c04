#pragma once
// The warm jets from two opposite ducts (Nozzle_Mode 4, supply warmer than the room). As for
// the cold pair only the first duct's jet is traced; the second's is its mirror image about
// Jet_MiddleX. Before the middle line the pair sinks below the floor (flag 1: a message, no
// outline of its own), rises to the ceiling (4: outlines up to the ceiling) or neither (3: the
// jets meet at the middle and the merged flow sinks, held back by its buoyancy); flags 1 and 4
// can both be set, and then the ceiling outlines are drawn after the message.

#include "design/nozzle/duct/duct_nozzle_cooling.h"
#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"

namespace mur5::duct_nozzle {

// The decision pass (while v ≥ 0.1, every step tested, the one that slows below 0.1 included):
// does the axis sink below the floor, or reach the ceiling, strictly before Jet_MiddleX?
struct OppositeHeatingReach {
  bool floor = false, ceiling = false;
};
OppositeHeatingReach TraceOppositeHeatingReach(const DuctJet& jet);

// Sets flags 1 (floor), 3 (neither) and 4 (ceiling); the caller has cleared them.
void SetOppositeHeatingCase(const OppositeHeatingReach& reach, nozzle::NozzleJetCases& cases);

// The drawing (Calculate_Heating_OppJets): the opening with both ducts (no outlet-velocity
// check), the decision into flags 1, 3, 4 (the others untouched) and the outlines of the case in
// the target's warm pen; flag 1 returns the floor message, with the ceiling outlines drawn when
// flag 4 holds too.
std::optional<platform::FailedCheck> Calculate_Heating_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               nozzle::NozzleJetCases& cases);

// The jet part alone for the case that `cases` holds (flags 3, 4) on a frame already drawn.
void DrawOppositeHeatingJets(section::SectionTarget& target, const section::SectionFrame& frame,
                             const DuctJet& jet, const nozzle::NozzleJetCases& cases);

// vH1 and vH2, m/s (Calculate_Heating_OppJets_vel): kDuctJetVelocitiesFloor when the pair sinks
// below the floor before the middle (outputs untouched), kDuctJetVelocitiesNone without a jet
// (outputs 0); otherwise kDuctJetVelocitiesFound with the merged flow's velocities when the
// jets meet, and 0 for both when they rise to the ceiling.
int Calculate_Heating_OppJets_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::duct_nozzle
