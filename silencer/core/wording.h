#pragma once
// How the silencer program words what the platform shows: English, input messages captioned
// "Calculation" with the warning icon; a refused edit is emptied.

#include "platform/core/program_wording.h"

namespace rq {

platform::ProgramWording Wording();

}  // namespace rq
