#pragma once
// The checks of the grille tab's inputs on the stored project, each returning the first check
// that fails (its message, worded as the program's input message, and the control to focus),
// nothing when all pass.

#include <optional>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5::grille {

// The stored jet angle Grille_JetAngle against what the type can blow: PN-6 only 0°, PN-7 only
// +15° or −15°; every other type takes any angle. Focus: the angle edit Edit98.
std::optional<platform::FailedCheck> JetAngleCheck(const ProjectState& s);

}  // namespace mur5::grille
