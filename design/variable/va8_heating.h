#pragma once
// Heating throw h1 (m) of the VA-8 (va8_tables.h), from HM8h1.sqlite: one table per blade angle,
// kinds 1 … 4 at 45, 60, 75, 90°, rows by VarDiffuser_FlowPerDiffuser V over the size's throw
// flows (1050 up to 2100 l/s), fields by dT = Supply_TemperatureK − (Room_Temperature + 273)
// at 0, 5, 10, 15 K. The throw at an angle a is read in the tables of the angles around it
// (45 ≤ a < 60: kinds 1 and 2, 60 ≤ a < 75: 2 and 3, 75 ≤ a ≤ 90: 3 and 4) and interpolated
// between them in a. An empty cell reads as 0. The callers call these only while heating
// (dT > 0). Nothing is written into the project; outputs only with kVarFound.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable::va8 {

inline constexpr int kHeatingFlowOutside = 1;   // V outside the size's throw flows
inline constexpr int kHeatingDtOutside = 2;     // dT above 15 K (or below 0 K)
inline constexpr int kHeatingAngleOutside = 3;  // Diffuser_Heating: blade angle outside 45 … 90°
inline constexpr int kHeatingNoAngle = 3;       // Diffuser_Heating_Auto: no angle down to 45° fits
// kVarNoData when a table ends before a row or field, kVarUnknownSize (variable_status.h).

// The height a heating throw may take: VarDiffuser_MountHeight − Room_OccupiedZoneHeight, m,
// the exact difference (not rounded to a 32-bit value), as the throw is compared with it.
double HeatingHeight(const ProjectState& s);

// The throw at VarDiffuser_BladeAngle. All three keys are checked; the status is that of the
// last one that fails (angle before dT before V).
platform::Result<int> Diffuser_Heating(const ProjectState& s, float& h1,
                                       const lookup::TableSource& tables = lookup::KeptTables());

// The largest whole angle from 90° down to 45° whose throw h1 ≤ VarDiffuser_MountHeight −
// Room_OccupiedZoneHeight, with that throw. V and dT are checked first (dT's status winning),
// and then nothing is read.
platform::Result<int> Diffuser_Heating_Auto(
    const ProjectState& s, float& angle, float& h1,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable::va8
