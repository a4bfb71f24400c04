#pragma once
// The product tables of the swirl diffusers: which database holds which kind of table, the
// table-name rule, the rows and columns each kind is keyed by, and the inputs that every swirl
// calculation forms the same way (flow key, H1, wall distance).
//
// One database per quantity, beside the program:
//   UBvh1  kinds 1 and 3 (first stage), 2 (second stage): velocity between the diffusers
//   UBvl   kinds 5 and 7: velocity near the wall
//   UBdt   kind 6: temperature ratio of the jet
//   UBdpt  kind 9: pressure drop
//   UBlp   kind 10: sound power per octave
// Every table is a plain matrix read by position from its first stored row and first field;
// the keys below are the program's, not columns of the table. Sizes that share a TableStem
// share every table.

#include <span>
#include <string>
#include <string_view>

#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"

namespace mur5::swirl {

// Statuses every swirl calculation shares; the other codes are each routine's own.
inline constexpr int kSwirlFound = 0;
inline constexpr int kSwirlFlowOutside = 1;  // the flow key lies outside the size's grid

// Table kinds.
inline constexpr int kSwirlSpacingStage = 1;       // UBvh1: spacing × flow, one row or wide
inline constexpr int kSwirlDropStage = 2;          // UBvh1: first-stage velocity × H1
inline constexpr int kSwirlFieldSpacingStage = 3;  // UBvh1: spacing × flow, a close field
inline constexpr int kSwirlWallFirstStage = 5;     // UBvl: path length × flow
inline constexpr int kSwirlTemperatureRatio = 6;   // UBdt: path length, column 0
inline constexpr int kSwirlWallSecondStage = 7;    // UBvl: first-stage velocity × spacing
inline constexpr int kSwirlPressureDrop = 9;       // UBdpt: flow, columns 0 … 2
inline constexpr int kSwirlSoundPower = 10;        // UBlp: flow, columns 0 … 7 (63 … 8000 Hz)

// The database base name of a kind ("UBdt"); empty for a kind no database holds.
std::string_view SwirlDatabase(int kind);

// TableStem + "_" + kind for RU-4, VA-7 and ZA-8 ("UB4400_6", "UB8300_8_10"), TableStem + kind
// for ZU-9 ("UB9600K6").
std::string SwirlTableName(const SwirlSize& size, int kind);

// The rows of the flow-keyed kinds 9 and 10: the size's FlowGrid, longer for VA-7 355
// (200 … 1200 m³/h) and VA-7 400 (300 … 1700 m³/h).
std::span<const double> SwirlRowFlowGrid(const SwirlSize& size);

// Rows of kinds 1 and 3: the spacing, 1.0 … 5.5 m in steps of 0.3 (16 rows).
std::span<const double> SwirlSpacingRows();
// Kind 2: rows, the first-stage velocity 0.10 … 0.70 m/s in steps of 0.02 (31 rows); columns,
// H1 0.8 … 2.4 m in steps of 0.2 (9 columns).
std::span<const double> SwirlFirstStageVelocityRows();
std::span<const double> SwirlH1Columns();
// Kind 6: the path length L, 1.6 … 6.0 m in steps of 0.2 (23 rows), every series.
std::span<const double> SwirlPathLengthRows();
inline constexpr double kSwirlPathLengthStep = 0.2;  // m
// Kind 5: the path length L, 1.6 … 6.0 m in steps of 0.2, ZA-8 0.5 … 6.0 m in steps of 0.5.
std::span<const double> SwirlWallDistanceRows(SwirlSeries series);
// Kind 7: rows, the first-stage velocity near the wall from 0.10 m/s in steps of 0.05 up to the
// series' limit (VA-7 0.70, the others 0.50 m/s); columns, the spacing 1.0 … 5.5 m in steps
// of 0.5 (10 columns).
std::span<const double> SwirlWallVelocityRows(SwirlSeries series);
std::span<const double> SwirlWallSpacingColumns();

// The flow key, m³/h, held as a 32-bit float: Diffuser_FlowPerDiffuser (l/s) × 3600 × 0.001.
float SwirlFlowKey(float flowPerDiffuser);
// H1 = Room_Height − Room_OccupiedZoneHeight, m: the drop from the ceiling to the top of the
// occupied zone.
float SwirlH1(const ProjectState& s);
// X, m: the smallest of Diffuser_X1 … Diffuser_X4, the distance to the nearest wall.
float SwirlWallDistance(const ProjectState& s);
// L = X + H1, m, held as a 32-bit float: the jet path along the ceiling to the nearest wall and
// down it.
float SwirlWallPathLength(const ProjectState& s);

}  // namespace mur5::swirl
