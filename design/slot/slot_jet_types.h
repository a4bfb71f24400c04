#pragma once
// The jet-type picture of each discharge mode of the linear slot diffusers.

#include <optional>

#include "design/terminal/jet_type_picture.h"

namespace mur5::slot {

// The picture of SlotDiffuser_Mode 0..8 (modes 2 and 8 share one); nothing for another mode.
std::optional<terminal::JetTypePicture> SlotJetTypePicture(int mode);

}  // namespace mur5::slot
