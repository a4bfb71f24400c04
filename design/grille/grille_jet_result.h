#pragma once
// What the results command computes of one design's jet, once, for the picture and the text of
// its window: the plain pass of the jet from one wall, which the picture classifies its case by,
// and the velocities vH1 and vH2 of the velocity routine, which the text shows. Nothing of it is
// kept between calls: the caller holds the result of its design and hands it on.

#include <optional>

#include "design/grille/plain_pass.h"
#include "design/project/project_state.h"

namespace mur5::grille {

struct GrilleJetResult {
  // The pass of the cold or of the warm jet from one wall (supply mode 0), the one that the
  // design's supply selects; neither for opposite walls or a design that JetInputCheck refuses.
  std::optional<CoolingPlainPass> cooling;
  std::optional<HeatingPlainPass> heating;
  // The velocity routine of the design's supply mode: its status (-1: none for this supply
  // mode) and vH1, vH2 as Calculate_*_vel give them.
  int velocityStatus = -1;
  float vH1 = 0, vH2 = 0;
};

// The result of `s`: the velocities exactly as Calculate_Cooling_vel, Calculate_Heating_vel,
// Calculate_Cooling_OppJets_vel or Calculate_Heating_OppJets_vel give them, and the pass they
// were found from.
GrilleJetResult ComputeGrilleJetResult(const ProjectState& s);

}  // namespace mur5::grille
