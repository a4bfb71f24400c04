#pragma once
// What the results command computes of one design's jet, once, for the picture, the text and the
// printed page of its window: the plain pass of the jet from one wall, which the picture
// classifies its case by, the case itself, which the page draws, and the velocities vH1 and vH2
// of the velocity routine, which the text and the page show. Nothing of it is kept between
// calls: the window holds the result of its design and hands it on.

#include <optional>

#include "design/grille/grille_jet_cases.h"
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
  // The case the design's section picture draws: the flags its classification sets, starting
  // from none (all 0 for a design that JetInputCheck refuses).
  GrilleJetCases cases;
};

// The result of `s`: the velocities exactly as Calculate_Cooling_vel, Calculate_Heating_vel,
// Calculate_Cooling_OppJets_vel or Calculate_Heating_OppJets_vel give them, the pass they were
// found from, and the case of the picture.
GrilleJetResult ComputeGrilleJetResult(const ProjectState& s);

}  // namespace mur5::grille
