#pragma once
// Pressure drop and sound of one DE-11 or ZA-11VA diffuser at VarDiffuser_FlowPerDiffuser V
// and VarDiffuser_BladeAngle a, from the size's tables (de11_tables.h):
//   UB11dpt.sqlite kind 7, total pressure drop (Pa), and UB11lp.sqlite kind 8, base sound
//     power level Lb (dB): rows by the size's flow knots, fields by a at 30, 35, 40, 45, 50, 60,
//     90°; interpolated in a within each row, then between the rows in V;
//   UB11lp.sqlite kind 9, octave corrections C (dB): rows by veff at 1, 3, 5, 8, 12 m/s, fields
//     by the bands 63 … 8000 Hz; interpolated in veff.
// Bands are closed at their lower knot and the last one also at its top. An empty cell reads as
// 0. All keys are checked before a table is opened; outputs are written only with kVarFound.
// kVarNoData and kVarUnknownSize as in variable_status.h.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"

namespace mur5::variable {

inline constexpr int kSoundFlowOutside = 1;      // V below the first or above the last knot
inline constexpr int kSoundVelocityOutside = 2;  // veff outside 1 … 12 m/s
// No finite room level: the listener at a diffuser (an occupied zone as high as the room), a
// room without volume. Without it the NR search would never end.
inline constexpr int kSoundNoLevel = 3;
inline constexpr int kSoundAngleOutside = 4;  // a outside 30 … 90°

// The total pressure drop dpt, Pa. Statuses kSoundFlowOutside, kSoundAngleOutside.
platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables = lookup::KeptTables());

// LW(b) = Lb + C(b) + Criteria_SoundIncrease (none below 0) and its LWA; the levels Lp(b), LpA
// and NR that all diffusers of the placement (VarDiffuser_X1 + i · dl, VarDiffuser_X3 + j · db,
// at Room_Height) give at the listener (x, y, z; m) through the room sound chain with the
// ceiling directivity at f · √Aeff. Statuses kSoundFlowOutside, kSoundVelocityOutside,
// kSoundAngleOutside (in this order), kSoundNoLevel.
platform::Result<int> Diffuser_Lp(const ProjectState& s, sound::BandValues& lw, float& lwa,
                                  sound::BandValues& lp, float& lpa, int& nr, float x, float y,
                                  float z,
                                  const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable
