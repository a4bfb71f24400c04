#pragma once
// The results text of the ceiling nozzle window "Сопла" (Nozzle_Mode 2): the wall window's text
// with the supply "Потолок", the ceiling's velocity routines (the cold jet's only where the
// drawing found it landing), the warm jet's vertical throw after them, and the room sound heard
// under the nozzle row.

#include <string>

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"

namespace mur5::ceiling_nozzle {

// The jet velocities at the occupied zone (vH1) and at the floor (vH2), m/s, that the text and
// the report show, and their status (0: shown): the warm jet's routine, or the cold jet's when
// the cooling drawing left Nozzle_CeilingJetCase2 = 1 (a cold jet that does not land has none).
int CeilingJetVelocities(const ProjectState& s, const NozzleJetCases& cases, float& vH1,
                         float& vH2);

// The vertical throw h1 and the maximum throw h1max, m below the ceiling, each with its value
// while it lies above the floor ("h1 = %1.1fм") and as "h1 > %1.1fм" of the room height from
// the floor on.
std::string ThrowLines(float h1, float h1max, float roomHeight);

}  // namespace mur5::ceiling_nozzle
