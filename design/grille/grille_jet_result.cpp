#include "design/grille/grille_jet_result.h"

#include "design/grille/cooling_jet.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/heating_jet.h"
#include "design/grille/opposite_cooling_jets.h"
#include "design/grille/opposite_heating_jets.h"

namespace mur5::grille {

GrilleJetResult ComputeGrilleJetResult(const ProjectState& s) {
  GrilleJetResult r;
  const bool heating = IsHeatingDesign(s);
  if (s.Grille_SupplyMode == 1) {
    r.velocityStatus = heating ? Calculate_Heating_OppJets_vel(s, r.vH1, r.vH2)
                               : Calculate_Cooling_OppJets_vel(s, r.vH1, r.vH2);
    return r;
  }
  if (s.Grille_SupplyMode != 0) return r;
  if (JetInputCheck(s)) {
    r.velocityStatus = kJetVelocitiesRefused;
    return r;
  }
  const GrilleJet jet = MakeGrilleJet(s);
  if (heating) {
    r.heating = HeatingPassOf(jet);
    r.velocityStatus = HeatingVelocities(jet, *r.heating, r.vH1, r.vH2);
  } else {
    r.cooling = CoolingPassOf(jet);
    r.velocityStatus = CoolingVelocities(jet, *r.cooling, r.vH1, r.vH2);
  }
  return r;
}

}  // namespace mur5::grille
