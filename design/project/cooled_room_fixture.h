#pragma once
// Test fixture shared by the check tests of every terminal family: the room and its criteria
// that each family's passing design starts from, so that a family's fixture only adds its own
// terminals.

#include "design/project/project_state.h"

namespace mur5 {

// A room `length` × `width` × `height` m at 22 °C cooled by supply air at 16 °C, with an
// allowed velocity of 0.2 m/s and an allowed sound level of 35 dB(A) in the occupied zone.
ProjectState CooledRoomWithCriteria(float length, float width, float height);

}  // namespace mur5
