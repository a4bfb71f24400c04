#pragma once
// Total pressure drop of one nozzle, Pa, for the two mountings (Nozzle_Mounting): axial (0) by
// the dynamic pressure of the outlet jet, perpendicular on the side of a supply duct (1) from
// the table "GY4_dpt" of GY4dpt.sqlite: rows at the outlet velocities 7, 8, 9, 10, 12, 14, 16,
// 20, 25 and 30 m/s, fields the duct velocity classes 0 … 5 (vk = 1, 2, 3, 5, 7, 10 m/s), an
// empty cell read as 0 Pa. The wall and ceiling windows choose by the mounting; the duct window
// always takes the perpendicular routine.
//
// The outlet velocity veff = 0.001 · Nozzle_FlowPerNozzle / Nozzle_OutletArea (m/s, 32-bit) is
// the one the result texts show. dpt is written only with status 0 (nozzle_data_status.h).

#include <optional>

#include "design/lookup/band.h"
#include "design/lookup/table_source.h"
#include "design/nozzle/nozzle_data_status.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::nozzle {

// Both nozzle tables, "GY4_dpt" and "GY4_lw", are interpolated between two rows as a + (b − a) ·
// (key − G) / w, the difference times the key's offset first.
inline constexpr lookup::Interpolation kNozzleInterpolation = lookup::Interpolation::ProductFirst;

// veff of the design, m/s; nothing without an outlet area (a type or size outside the tables
// stores none).
std::optional<float> OutletVelocity(const ProjectState& s);

// The outlet velocities of "GY4_dpt", m/s: 7 … 30.
NozzleKeyRange BranchDptVelocityRange();

// dpt = 1.2 · veff² / 2: any flow gives a value; status 1 only without an outlet area.
int Nozzle_Axial_dpt(const ProjectState& s, float& dpt);

// dpt from "GY4_dpt", linear in veff between two rows. Status 1, before the table is opened,
// for veff outside 7 … 30 m/s (both ends inside), no outlet area or a class outside 0 … 5; 2
// for a table with fewer rows or fields than it needs. A missing database or table is the
// error.
platform::Result<int> Nozzle_Branch_dpt(const ProjectState& s, float& dpt,
                                        const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::nozzle
