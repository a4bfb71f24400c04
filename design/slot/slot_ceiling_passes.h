#pragma once
// The two passes of a slot diffuser's jet along the ceiling, from its slot towards a wall or
// towards the jet it meets: the inner side and the outer edge, each a polyline that begins
// with a move to the slot and has a point every 0.05 m of path.

#include "design/slot/slot_jet_blocks.h"

namespace mur5::slotjet {

// What a pass leaves for the lines after it.
struct CeilingPass {
  float lastUm = 0;        // um at the last step of the pass (0 when it had none)
  float s = 0, depth = 0;  // path and depth of the last point drawn (0, 0 when none was)
  Pixel last;              // that point, or the slot when none was drawn
};

// The inner side from the slot `slot` m from the left wall in `direction` (−1 to the left, +1
// to the right), for s = 0.05 k ≤ limit: a line to (slot + direction · s, W) wherever um > va.
CeilingPass InnerSidePass(JetSketch& sketch, const CeilingJet& jet, double slot, int direction,
                          float limit);

// The outer edge the same way: a line to (slot + direction · s, ye) wherever um ≥ va.
CeilingPass OuterEdgePass(JetSketch& sketch, const CeilingJet& jet, double slot, int direction,
                          float limit);

}  // namespace mur5::slotjet
