#pragma once
// Product look-ups of the variable diffuser tab (plain C++ over ProjectState).
//
// Diffuser_MinimumDistance: the smallest centre distance between DE-11
// diffusers, from table "UB11mind" of UB11mind.sqlite: 16 rows by outlet
// velocity (kMinimumDistanceVelocityGrid, m/s), 9 columns by size index (125 to
// 800). The outlet velocity is VarDiffuser_FlowPerDiffuser /
// area(VarDiffuser_SizeIndex) × 0.001 m/s.
//
// Diffuser_AngleBlades: the blade angle that the thermostat of a ZA-11VA sets,
// from table "UB11nx" of UB11nx.sqlite: 21 rows by supply temperature 20 … 30
// °C in steps of 0.5, 5 columns by washer count 0 … 4. The temperature is
// brought into the washer count's range first, and the angle never lies below
// VarDiffuser_InitialAngle.
//
// Diffuser_Placement_vH1: the air velocity between VA-8 diffusers at the height
// of the occupied zone, in two stages from HM8vh1.sqlite: table "HM8<size>_10"
// by flow per diffuser (rows, the size's own grid) and the smaller spacing (9
// columns, 2 … 8 m) gives a value d (limited to 0.5 … 4.5); table
// "HM8<size>_11" by H1 = mounting height − occupied-zone height (5 rows, 1 … 5
// m, H1 limited to them) and d (9 columns, 0.5 … 4.5) gives vH1, times 1.417
// when the jet is attached to the ceiling.
//
// All read the band's row and the next one (half-open bands: a key on a grid
// value has weight 0 for the next row) and interpolate linearly, v(i) +
// (v(i + 1) − v(i)) · (key − g(i)) / width with the product formed before the
// division; an empty cell reads as 0. Nothing is written to the out-parameter
// unless the status is kVarLookupFound. A missing database or table is the
// error, naming the file and the table.

#include <array>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable {

inline constexpr int kVarLookupFound = 0;
inline constexpr int kVarLookupOutside = 1;  // key outside the grid, or size/washer index outside
                                             // the product's range (nothing opened)
inline constexpr int kVarLookupShortTable = 2;  // the table ends before a row or column it needs

inline constexpr std::array<double, 16> kMinimumDistanceVelocityGrid = {
    0.5, 0.7, 0.9, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};

// Nominal outlet areas of the DE-11 sizes (m², by size index 0 … 8: 125 … 800
// mm).
inline constexpr std::array<double, 9> kDe11OutletArea = {
    0.01227, 0.02011, 0.03142, 0.04909, 0.07793, 0.12566, 0.19635, 0.31172, 0.50265};

// Lowest supply temperature (°C) the thermostat works at, by washer count 0
// … 4.
inline constexpr std::array<float, 5> kThermostatLowestTemperature = {20.0f, 21.5f, 22.5f, 23.0f,
                                                                      23.5f};
inline constexpr int kThermostatWasherCounts = 5;

// Status kVarLookupFound, kVarLookupOutside (velocity below 0.5 or from 10 m/s
// on, or a size index outside 0 … 8) or kVarLookupShortTable.
platform::Result<int> Diffuser_MinimumDistance(
    const ProjectState& s, float& distance,
    const lookup::TableSource& tables = lookup::KeptTables());

// Grids of the VA-8 velocity tables (HM8vh1.sqlite, HM8vl.sqlite): the flows of the sizes 425,
// 600, 775 and 1050 (l/s), the spacings or paths of stage 1 (m), and for vH1 the heights H1 (m)
// and the stage-1 values of stage 2.
inline constexpr std::array<double, 6> kVa8FlowGrid425 = {100, 150, 200, 250, 300, 400};
inline constexpr std::array<double, 7> kVa8FlowGrid600 = {200, 300, 400, 500, 600, 700, 800};
inline constexpr std::array<double, 7> kVa8FlowGrid775 = {300, 400, 500, 700, 900, 1100, 1300};
inline constexpr std::array<double, 8> kVa8FlowGrid1050 = {500,  700,  900,  1100,
                                                           1300, 1500, 1700, 1900};
inline constexpr std::array<double, 9> kVa8SpacingGrid = {2.0, 2.5, 3.0, 3.5, 4.0,
                                                          5.0, 6.0, 7.0, 8.0};
inline constexpr std::array<double, 5> kVa8HeightGrid = {1, 2, 3, 4, 5};
inline constexpr std::array<double, 9> kVa8StageOneGrid = {0.5, 1.0, 1.5, 2.0, 2.5,
                                                           3.0, 3.5, 4.0, 4.5};

inline constexpr int kVarPlacementFlowOutside = 1;     // flow outside the size's grid, or a
                                                       // size index outside 0 … 3
inline constexpr int kVarPlacementSpacingOutside = 2;  // the smaller spacing outside 2 … 8 m
inline constexpr int kVarPlacementNoData = 3;          // an empty or missing cell in either stage

// VA-8 (size index 0 … 3: 425, 600, 775, 1050), the candidate's spacings along
// the room length and width (m). Status kVarLookupFound writes vH1 (m/s); the
// others write nothing.
platform::Result<int> Diffuser_Placement_vH1(
    const ProjectState& s, float& vH1, float spacingLength, float spacingWidth,
    const lookup::TableSource& tables = lookup::KeptTables());

// Status kVarLookupFound; kVarLookupOutside for a washer count outside 0 … 4
// (nothing opened); kVarLookupShortTable. Callers pass VarDiffuser_BladeAngle
// itself as `angle`.
platform::Result<int> Diffuser_AngleBlades(
    const ProjectState& s, float& angle, const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable
