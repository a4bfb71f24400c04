#pragma once
// The cold jets from two opposite ducts (Nozzle_Mode 4, supply not warmer than the room). Both
// ducts carry the same nozzles at the same height, so the second duct's jet is the mirror
// image of the first's about Jet_MiddleX: only the first is traced. The pair fades out before
// it meets (flag 5), meets at the middle line and sinks together (3), rises to the ceiling
// before the middle (4: a message, no jet) or sinks to the floor before it (8).

#include "design/nozzle/duct/duct_nozzle_cooling.h"
#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/nozzle/duct/duct_nozzle_opposite_jets.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/meeting_flow.h"
#include "design/section/section_target.h"

namespace mur5::duct_nozzle {

// The first decision pass (while v ≥ 0.1): does the axis pass Jet_MiddleX above the floor, and
// does it reach the ceiling before it?
struct OppositeReach {
  bool middle = false, ceiling = false;
};
OppositeReach TraceOppositeReach(const DuctJet& jet);

// The fading pass (while v ≥ va): does the jet slow to va on its own side above the floor?
bool OppositeJetsFade(const DuctJet& jet);

// Sets exactly one of flags 3, 4, 5 and 8 (the caller has cleared them).
void SetOppositeCoolingCase(const OppositeReach& reach, bool fading, nozzle::NozzleJetCases& cases);

// The drawing (Calculate_Cooling_OppJets): the opening of the section with both ducts, the
// decision into flags 3, 4, 5, 8 and the outlines of the case in the target's cold pen; the
// ceiling case draws no jet and returns the message.
std::optional<platform::FailedCheck> Calculate_Cooling_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               nozzle::NozzleJetCases& cases);

// The jet part alone for the case that `cases` holds (flags 3, 5, 8) on a frame already drawn:
// the window's drawing and the printed section both run it.
void DrawOppositeCoolingJets(section::SectionTarget& target, const section::SectionFrame& frame,
                             const DuctJet& jet, const nozzle::NozzleJetCases& cases);

// vH1 and vH2, m/s (Calculate_Cooling_OppJets_vel): kDuctJetVelocitiesCeiling when the jets
// pass the middle and reach the ceiling before it (outputs untouched), kDuctJetVelocitiesNone
// without a jet (outputs 0), otherwise kDuctJetVelocitiesFound.
int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::duct_nozzle
