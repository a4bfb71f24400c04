#pragma once
// The sound of a variable diffuser installation, once the base sound power level of one
// diffuser is known: what the DE-11 and the VA-8 routines share.

#include <string>

#include "design/lookup/band.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"

namespace mur5::variable {

// Reads the octave levels relative to `baseLevel` from fields 0 … 7 of `table` in
// `<base>.sqlite` at `key` in `band` (an empty cell 0; interpolated in the routine's `form`),
// then: LW(b) = baseLevel + relative(b) +
// Criteria_SoundIncrease (none below 0) and LWA; the levels Lp(b), LpA and NR that all
// diffusers of the placement (VarDiffuser_X1 + i · dl, VarDiffuser_X3 + j · db, at Room_Height)
// give at the listener (x, y, z; m) through the room sound chain, with the ceiling directivity
// at f · √area. kVarFound with the outputs; kVarNoData when the table ends before the band's
// rows; kVarListenerAtSource with lw and lwa alone for a listener at a diffuser; `noLevel` when
// no finite level can be formed otherwise (outputs untouched).
platform::Result<int> InstallationSound(const ProjectState& s, const lookup::TableSource& tables,
                                        const std::string& base, const std::string& table,
                                        const lookup::Band& band, float key,
                                        lookup::Interpolation form, float baseLevel, float area,
                                        float x, float y, float z, int noLevel,
                                        sound::BandValues& lw, float& lwa, sound::BandValues& lp,
                                        float& lpa, int& nr);

}  // namespace mur5::variable
