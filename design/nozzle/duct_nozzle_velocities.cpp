/*
 * Computes no velocity itself: it picks one of four jet routines by warm or cold supply and by
 * duct mode, and passes that routine's status straight back.
 */
#include "design/nozzle/duct_nozzle_velocities.h"

#include "design/nozzle/duct_nozzle_cooling.h"
#include "design/nozzle/duct_nozzle_heating.h"
#include "design/nozzle/duct_nozzle_opposite_cooling.h"
#include "design/nozzle/duct_nozzle_opposite_heating.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"

namespace mur5::duct_nozzle {

int DuctJetVelocities(const ProjectState& s, float& vH1, float& vH2) {
  const bool heating = nozzle::IsHeatingSupply(s);
  switch (s.Nozzle_Mode) {
    case kNozzleOneDuct:
      return heating ? Calculate_Heating_vel(s, vH1, vH2) : Calculate_Cooling_vel(s, vH1, vH2);
    case kNozzleTwoDucts:
      return heating ? Calculate_Heating_OppJets_vel(s, vH1, vH2)
                     : Calculate_Cooling_OppJets_vel(s, vH1, vH2);
    // Wall and ceiling modes end here too; vH1 and vH2 keep whatever the caller put in them.
    default:
      return 1;
  }
}

}  // namespace mur5::duct_nozzle
