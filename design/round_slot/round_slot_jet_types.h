#pragma once
// The jet-type picture of each discharge mode of the round slot diffusers.

#include <optional>

#include "design/terminal/jet_type_picture.h"

namespace mur5::round_slot {

// The picture of DuctDiffuser_Mode 0..4; nothing for another mode.
std::optional<terminal::JetTypePicture> RoundSlotJetTypePicture(int mode);

}  // namespace mur5::round_slot
