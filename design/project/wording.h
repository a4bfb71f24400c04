#pragma once
// How the design program words what the platform shows: Russian, input messages captioned
// "Информация " with the information icon.

#include "platform/core/program_wording.h"

namespace mur5 {

platform::ProgramWording Wording();

}  // namespace mur5
