#pragma once
// The results text of the wall nozzle window "Сопла" (one wall, Nozzle_Mode 0, or opposite
// walls, 1), built from the shared nozzle pieces (nozzle_results_text.h) with the walls' own
// head and velocity routines; and the velocity routine of the design, which the window's
// report calls as well.

#include <string>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::wall_nozzle {

// The jet velocities at the occupied zone (vH1) and at the floor (vH2), m/s, of the design's
// jet: the cooling or heating routine of one wall or of opposite walls, by dT and the mode;
// their status (0: values valid). Another mode gives 1 and no values.
int WallJetVelocities(const ProjectState& s, float& vH1, float& vH2);

// The text of "Результаты": the type and size, the supply ("Одна стена" or "Противоположные
// стены"), the jet angle, the criteria and outlet lines, the velocities when their routine
// gives them, then the pressure drop and the sound blocks by the mounting with the listener at
// the nozzle wall (x = 0). A product database or table that cannot be read is the error.
platform::Result<std::string> WallNozzleResultText(
    const ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::wall_nozzle
