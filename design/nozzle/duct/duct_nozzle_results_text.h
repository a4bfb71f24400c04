#pragma once
// The results text of the duct nozzle window "Сопла" (one duct, Nozzle_Mode 3, or opposite
// ducts, 4), built from the shared nozzle pieces (nozzle_results_text.h) with the ducts' own
// head, installation angle and velocity routines; the velocity routine of the design, which
// the window's report calls as well; and the duct velocity class the window opens with.

#include <string>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::duct_nozzle {

// The jet velocities at the occupied zone (vH1) and at the floor (vH2), m/s, of the design's
// jet: the cooling or heating routine of one duct or of opposite ducts, by dT and the mode;
// their status (0: values valid). Another mode gives 1 and no values.
int DuctJetVelocities(const ProjectState& s, float& vH1, float& vH2);

// "Тип сопла : %s   Размер : %s" of the type and size into `line`; 1 and no line for a type
// or size index outside the tables (only an edited project file holds one).
int DuctNozzleSizeLine(const ProjectState& s, std::string& line);

// Nozzle_DuctVelocity and Nozzle_DuctVelocityClass of the design's air flow and duct, as the
// nozzle tab sets them: the window recomputes them when it opens, so that a flow changed after
// the duct was chosen gives no stale class (and no wrong pressure drop or sound power). A mode
// without a duct, or a duct without a diameter, keeps both.
void StoreDuctVelocityClass(ProjectState& s);

// The text of "Результаты": the type and size (kNozzleSizeUnknownLine outside the tables), the
// supply ("Один воздуховод" or
// "Противоположные воздуховоды"), the installation and jet angles, the criteria and outlet
// lines, the velocities when their routine gives them, then the pressure drop and the sound
// blocks of the perpendicular mounting with the listener under the first duct (x = Nozzle_X1).
// Another mode shows neither the supply line nor the velocities. A product database or table
// that cannot be read is the error.
platform::Result<std::string> DuctNozzleResultText(
    const ProjectState& s, const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::duct_nozzle
