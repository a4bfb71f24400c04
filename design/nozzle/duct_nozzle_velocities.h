#pragma once
// The jet velocities of the duct nozzle design: the velocity routine that the supply and the
// mode choose, for the results text and the report alike.

#include "design/project/project_state.h"

namespace mur5::duct_nozzle {

// vH1 at the occupied zone and vH2 at the floor, m/s: the cooling or heating routine of one
// duct (Nozzle_Mode 3) or of opposite ducts (4), heating when the supply is warmer than the
// room; their status (0: values valid). Another mode gives 1 and no values.
int DuctJetVelocities(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::duct_nozzle
