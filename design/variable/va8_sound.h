#pragma once
// Pressure drop and sound of the VA-8 (va8_tables.h) at VarDiffuser_FlowPerDiffuser V, from
// HM8lp.sqlite: kind 8, rows by V over the size's throw flows (1050 up to 2100 l/s), field 0
// the base sound power level L0 (dB), field 2 the pressure drop dpt (Pa); kind 9, rows by V
// over the size's spectrum flows (425: 100, 150, 200, 250, 300, 400; 600: 200, 350, 500, 700,
// 800; 775: 300, 600, 900, 1300; 1050: 500, 600, 800, 1300, 2000 l/s), fields 0 … 7 the octave
// levels R (dB) relative to L0. An empty cell reads as 0. Outputs only with kVarFound.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"

namespace mur5::variable::va8 {

inline constexpr int kSoundFlowOutside = 1;  // V outside the kind 8 or the kind 9 flows
// No finite room level: the listener at a diffuser, a room without volume.
inline constexpr int kSoundNoLevel = 2;
// kVarNoData when a table ends before a row or field, kVarUnknownSize (variable_status.h).

// The outlet area A (m²) of a size index 0 … 3, for the ceiling directivity at f · √A.
float Va8OutletArea(int sizeIndex);

// dpt, Pa. Status kSoundFlowOutside.
platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables = lookup::KeptTables());

// LW(b) = L0 + R(b) + Criteria_SoundIncrease (none below 0) and its LWA; the levels Lp(b), LpA
// and NR that all diffusers of the placement (VarDiffuser_X1 + i · dl, VarDiffuser_X3 + j · db,
// at Room_Height) give at the listener (x, y, z; m) through the room sound chain.
platform::Result<int> Diffuser_Lp(const ProjectState& s, sound::BandValues& lw, float& lwa,
                                  sound::BandValues& lp, float& lpa, int& nr, float x, float y,
                                  float z,
                                  const lookup::TableSource& tables = lookup::KeptTables());

// The outputs of Diffuser_Lp.
struct InstallationLevels {
  sound::BandValues lw{};
  float lwa = 0;
  sound::BandValues lp{};
  float lpa = 0;
  int nr = 0;
};

// Diffuser_Lp at the listener of the results page and the report: below the first diffuser
// (VarDiffuser_X1, VarDiffuser_X3) at the top of the occupied zone.
platform::Result<int> DesignSound(const ProjectState& s, InstallationLevels& out,
                                  const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable::va8
