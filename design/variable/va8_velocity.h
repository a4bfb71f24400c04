#pragma once
// The cooling velocities of the VA-8 (va8_tables.h), each a look-up in two stages at
// VarDiffuser_FlowPerDiffuser V over the size's velocity flows:
//   Diffuser_Cooling_vH1, between the diffusers at H1 below them (HM8vh1.sqlite): stage 1,
//     kind 10, rows by V, fields by the spacing VarDiffuser_db at 2, 2.5, 3, 3.5, 4, 5, 6, 7,
//     8 m → u; stage 2, kind 11, rows by H1 = VarDiffuser_MountHeight − Room_OccupiedZoneHeight
//     at 1 … 5 m, fields by u at 0.5, 1.0, …, 4.5 → vH1; H1 and u are brought into their grids.
//     With one row of diffusers (VarDiffuser_nb 1) the spacing across is that along the room:
//     once V is in range VarDiffuser_db becomes VarDiffuser_dl in the project, whatever follows.
//   Diffuser_Cooling_vL, in the jet at the wall after the path L (HM8vl.sqlite): stage 1, kind
//     5, rows by V, fields by L = min(X1 … X4) + Room_Height − Room_OccupiedZoneHeight over the
//     spacing grid → u, which must lie within 1 … 5; stage 2, kind 6, rows by the spacing
//     (VarDiffuser_dl with one row, else VarDiffuser_db) brought into 2 … 5 m, fields by u at
//     1, 1.5, 2, 2.5, 3, 3.5, 4, 5 → vL.
// The checks run in the order of the statuses; every key is checked before the table that it
// reads is opened. Outputs are written only with kVarFound.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable::va8 {

inline constexpr int kVelocityFlowOutside = 1;      // V outside the size's velocity flows
inline constexpr int kVelocityDistanceOutside = 2;  // spacing (vH1) or path L (vL) outside 2 … 8 m
inline constexpr int kVelocityNoData = 3;           // an empty or missing cell in either stage
inline constexpr int kVelocityStageOneOutside = 4;  // vL: u outside 1 … 5
// kVarUnknownSize (variable_status.h) for a size index outside 0 … 3, nothing written.

// vH1 at the spacing across the room Va8AcrossSpacing(s).
platform::Result<int> Diffuser_Cooling_vH1(
    const ProjectState& s, float& vH1, const lookup::TableSource& tables = lookup::KeptTables());

// The spacing across the room that vH1 is read at: VarDiffuser_db, or for one row of diffusers
// the spacing along it, VarDiffuser_dl.
float Va8AcrossSpacing(const ProjectState& s);
// Does the results text store that spacing in VarDiffuser_db after a vH1 of `status`? Once the
// routine has found the flow in its tables it does, as the legacy routine did.
bool Va8StoresAcrossSpacing(int status);

platform::Result<int> Diffuser_Cooling_vL(const ProjectState& s, float& vL,
                                          const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable::va8
