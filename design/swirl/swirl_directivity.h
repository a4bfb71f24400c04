#pragma once
// The automatic selection's name for the ceiling directivity of the swirl diffusers: the same
// steps as every ceiling diffuser (design/sound/ceiling_directivity.h).

#include "design/sound/ceiling_directivity.h"

namespace mur5::swirl {

inline float AutoSelect_smerni_faktor_strop(float x) { return sound::smerni_faktor_strop(x); }

}  // namespace mur5::swirl
