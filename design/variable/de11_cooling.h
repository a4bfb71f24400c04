#pragma once
// Cooling throw h1 (m) of one DE-11 or ZA-11VA diffuser, looked up in two stages in the size's
// tables of UB11c.sqlite (de11_tables.h), each stage interpolated between its grid points in
// both keys:
//   stage 1, kind 1: rows by dtz = Supply_TemperatureK − (Room_Temperature + 273) at 0, −2, −5,
//     −10, −15 K (the band −2 < dtz ≤ 0 is row 0 …, the last −15 ≤ dtz ≤ −10), fields by
//     q = Room_AllowedVelocity / veff at 0.03, 0.04, …, 0.10, 0.12, 0.15 → s;
//   stage 2, kind 2: rows by s at 1, 1.5, 2, …, 5, 6, …, 10, 12, 15, 20, 25, 30, fields by the
//     blade angle at 30, 35, 40, 45, 50° → h1.
// Bands are closed at their lower key (for dtz: at the key nearer 0) and the last band of each
// grid also at its top. Every key is checked before a table is opened, a later check
// overwriting the status of an earlier one; s is checked after stage 1. An empty cell reads as
// 0. The searches take H1 = VarDiffuser_MountHeight − Room_OccupiedZoneHeight and accept an
// angle whose throw h ≤ H1, trying whole degrees from 50° down to 30° (the throws rise with
// the angle); they run for either type, whose tables are the same. Outputs are written only with
// kVarFound; kVarNoData and kVarUnknownSize as in variable_status.h.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable {

// Statuses of the cooling throw.
inline constexpr int kCoolDtzOutside = 1;       // dtz below −15 K (or above 0 K)
inline constexpr int kCoolRatioLow = 2;         // q below 0.03: outlet velocity too high
inline constexpr int kCoolRatioHigh = 3;        // q above 0.15: outlet velocity too low
inline constexpr int kCoolAngleOutside = 4;     // blade angle above 50° (or below 30°)
inline constexpr int kCoolNoAngle = 4;          // the searches: no angle 50° … 30° within H1
inline constexpr int kCoolStageOneOutside = 5;  // s above 30 (or below 1)

// The throw at the blade angle `angle` (°). Statuses 1 … 5 in the order dtz, q, angle.
platform::Result<int> Diffuser_Cooling(const ProjectState& s, float angle, float& h1,
                                       const lookup::TableSource& tables = lookup::KeptTables());

// The jet attached to the ceiling: the 30° field of stage 2 alone, times 1.417, whatever the
// blade angle. Statuses 1, 2 (q outside 0.03 … 0.15, on either side), 5.
platform::Result<int> Diffuser_Cooling_Ceileff(
    const ProjectState& s, float& h1, const lookup::TableSource& tables = lookup::KeptTables());

// The largest whole angle from 50° down to 30° whose throw h ≤ H1, with that throw. Statuses 1,
// 2, 3, 5 (before any angle is tried), kCoolNoAngle.
platform::Result<int> Diffuser_Cooling_Auto(
    const ProjectState& s, float& angle, float& h1,
    const lookup::TableSource& tables = lookup::KeptTables());

// The search of Diffuser_Cooling_Auto at the given dtz (K, at most 0) in place of the design's.
// Statuses 1, 2 (q outside 0.03 … 0.15, on either side), 5, kCoolNoAngle.
platform::Result<int> Diffuser_Cooling_Fdtz(
    const ProjectState& s, float dtz, float& angle, float& h1,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable
