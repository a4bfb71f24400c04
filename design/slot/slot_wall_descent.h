#pragma once
// The descent of a slot diffuser's ceiling jet down its side wall after the corner: the outer
// edge in steps of 0.01 m of depth below the corner, sped up by the jet's negative buoyancy,
// and the closing lines along the wall.

#include "design/slot/slot_corner.h"

namespace mur5::slot {

// From the end of the existing corner `corner` (path H = d + π/2 · R, um(H) = I): the edge ye
// at the velocity u = um(path) + the buoyant gain at the depth K below the corner (with the
// temperature ratio tq, once 2.83 · √(0.25 K / b) > 1), a line to (ye from the wall, R + K)
// for each step while u ≥ va and K ≤ the room height, drawing no point below the floor; then a
// line to the wall at the last depth drawn (R when none was) and up the wall to the depth R.
void WallDescent(JetSketch& sketch, const CeilingJet& jet, const Corner& corner, float tq);

}  // namespace mur5::slot
