#pragma once
// The sound of a variable diffuser installation, from the base level and the octave levels of
// one diffuser: what the DE-11 and the VA-8 routines share once their tables are read.

#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"

namespace mur5::variable {

struct InstallationSound {
  sound::BandValues lw{};  // dB, none below 0
  float lwa = 0;           // dB(A)
  sound::BandValues lp{};  // dB at the listener
  float lpa = 0;           // dB(A)
  int nr = 0;
};

// LW(b) = base + relative(b) + Criteria_SoundIncrease (a negative one taken as 0) and LWA; the
// levels that all diffusers of the placement (VarDiffuser_X1 + i · dl, VarDiffuser_X3 + j · db,
// at Room_Height) give at the listener (x, y, z; m) through the room sound chain, with the
// ceiling directivity at f · √area. False (out untouched) when no finite level can be formed.
bool DiffuserInstallationSound(const ProjectState& s, float base,
                               const sound::BandValues& relative, float area, float x, float y,
                               float z, InstallationSound& out);

}  // namespace mur5::variable
