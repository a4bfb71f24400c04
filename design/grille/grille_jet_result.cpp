#include "design/grille/grille_jet_result.h"

#include "design/grille/cooling_jet.h"
#include "design/grille/grille_jet_pictures.h"
#include "design/grille/heating_jet.h"
#include "design/grille/opposite_cooling_jets.h"
#include "design/grille/opposite_heating_jets.h"
#include "design/section/zone_crossing.h"

namespace mur5::grille {

namespace {

// The velocities of the design's mode, and the pass of a jet from one wall.
GrilleJetResult ModeResult(const ProjectState& s, bool heating) {
  GrilleJetResult r;
  if (s.Grille_SupplyMode == 1) {
    r.velocityStatus = heating ? Calculate_Heating_OppJets_vel(s, r.vH1, r.vH2)
                               : Calculate_Cooling_OppJets_vel(s, r.vH1, r.vH2);
    if (!JetInputCheck(s)) {
      const GrilleJet jet = MakeGrilleJet(s);
      if (heating) {
        ClassifyOppositeHeatingJets(jet, r.cases);
      } else {
        ClassifyOppositeCoolingJets(jet, r.cases);
      }
    }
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
    ClassifyHeatingJet(*r.heating, r.cases);
  } else {
    r.cooling = CoolingPassOf(jet);
    r.velocityStatus = CoolingVelocities(jet, *r.cooling, r.vH1, r.vH2);
    ClassifyCoolingJet(jet, *r.cooling, r.cases);
  }
  return r;
}

}  // namespace

GrilleJetResult ComputeGrilleJetResult(const ProjectState& s) {
  const bool heating = IsHeatingDesign(s);
  GrilleJetResult r = ModeResult(s, heating);
  // A jet that reaches the floor crossed the zone's edge on its way: vH1 is never left at 0
  // beside a floor velocity (section/zone_crossing.h).
  if (r.velocityStatus == kJetVelocitiesFound) {
    const GrilleJet jet = MakeGrilleJet(s);
    section::KeepZoneVelocity(
        r.vH1, r.vH2, section::CrossingOfEdge(jet.March(), jet.Hm, jet.occupiedHeight), heating);
  }
  return r;
}

}  // namespace mur5::grille
