#pragma once
// The results text of the ceiling nozzle window "Сопла" (Nozzle_Mode 2): the wall window's text
// with the supply "Потолок", the ceiling's velocity routines (the cold jet's only where the
// drawing found it landing), the warm jet's vertical throw after them, and the room sound heard
// under the nozzle row.

#include <string>

#include "design/lookup/table_source.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::ceiling_nozzle {

// The jet velocities at the occupied zone (vH1) and at the floor (vH2), m/s, that the text and
// the report show, and their status (0: shown): the warm jet's routine, or the cold jet's when
// the cooling drawing left Nozzle_CeilingJetCase2 = 1 (a cold jet that does not land has none).
int CeilingJetVelocities(const ProjectState& s, const nozzle::NozzleJetCases& cases, float& vH1,
                         float& vH2);

// The vertical throw h1 and the maximum throw h1max, m below the ceiling, each with its value
// while it lies above the floor ("h1 = %1.1fм") and as "h1 > %1.1fм" of the room height from
// the floor on.
std::string ThrowLines(float h1, float h1max, float roomHeight);

// The text of "Результаты": the wall window's text (nozzle_results_text.h) with the supply
// "Потолок", the velocities of CeilingJetVelocities, for warm supply the throw lines after
// them (when Calculate_Heating_maxthrow gives a throw, whatever the velocities did), and the
// room sound heard under the nozzle row (x = Nozzle_X1). A product database or table that
// cannot be read is the error.
platform::Result<std::string> CeilingNozzleResultText(
    const ProjectState& s, const nozzle::NozzleJetCases& cases,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::ceiling_nozzle
