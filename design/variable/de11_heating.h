#pragma once
// Heating throw h1 (m) of one DE-11 or ZA-11VA diffuser, the two-stage look-up of the cooling
// throw (de11_cooling.h) on the size's tables of UB11h.sqlite:
//   stage 1, kind 3: rows by dtz = Supply_TemperatureK − (Room_Temperature + 273) at 0, 5, 10,
//     15 K, fields by the outlet velocity veff at 1.5, 2.0, …, 5.0 m/s → s;
//   stage 2, kind 4: rows by s at 0, 1, …, 10, fields by the blade angle at 45, 50, 60, 70,
//     90° → h1.
// Bands are closed at their lower key and the last band of each grid also at its top. Keys are
// checked in the order dtz, veff, angle before a table is opened, a later check overwriting the
// status of an earlier one. An empty cell reads as 0. The searches accept an angle whose throw
// h ≤ H1 = VarDiffuser_MountHeight − Room_OccupiedZoneHeight, trying whole degrees from 90° down
// to 45°; they run for either type, whose tables are the same. Outputs are written only with
// kVarFound (and kHeatNoAngle of Diffuser_Heating_Auto); kVarNoData and kVarUnknownSize as in
// variable_status.h.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable {

// Statuses of the heating throw.
inline constexpr int kHeatDtzOutside = 1;       // dtz above 15 K (or below 0 K)
inline constexpr int kHeatVelocityLow = 2;      // veff below 1.5 m/s
inline constexpr int kHeatVelocityHigh = 3;     // veff above 5 m/s
inline constexpr int kHeatAngleOutside = 4;     // blade angle below 45° (or above 90°)
inline constexpr int kHeatStageOneOutside = 5;  // s outside 0 … 10: no row of stage 2

// The throw at the blade angle `angle` (°). Statuses 1 … 5.
platform::Result<int> Diffuser_Heating(const ProjectState& s, float angle, float& h1,
                                       const lookup::TableSource& tables = lookup::KeptTables());

// The largest whole angle from 90° down to 45° whose throw h ≤ H1, with that throw. Statuses
// 1, 2, 3, 5 before any angle is tried; kHeatNoAngle when even 45° throws further, which writes
// 45° and the throw there.
inline constexpr int kHeatNoAngle = 4;
platform::Result<int> Diffuser_Heating_Auto(
    const ProjectState& s, float& angle, float& h1,
    const lookup::TableSource& tables = lookup::KeptTables());

// The search of Diffuser_Heating_Auto at the given dtz (K) in place of the design's. Statuses
// 1, 2 (veff outside 1.5 … 5 m/s, on either side), 5, and kHeatFdtzNoAngle when no angle down
// to 45° gives h ≤ H1 (nothing written).
inline constexpr int kHeatFdtzNoAngle = 3;
platform::Result<int> Diffuser_Heating_Fdtz(
    const ProjectState& s, float dtz, float& angle, float& h1,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable
