#pragma once
// The two passes of a slot diffuser's jet along the ceiling, from its slot towards a wall or
// towards the jet it meets: the inner side and the outer edge, each a polyline that begins
// with a move to the slot and has a point every 0.05 m of path.

#include "design/slot/slot_jet_blocks.h"

namespace mur5::slot {

// Where the points along the ceiling lie: s = 0.05 k for k = 1, 2, … (the ceiling modes), or
// from `first` on with `step` added to the 32-bit path at each point (the unequal sides).
struct CeilingSteps {
  bool summed = false;
  float first = 0.05f, step = 0.05f;
};
inline constexpr CeilingSteps kEveryStep{};
inline constexpr CeilingSteps kCentimetresFromFive{true, 0.05f, 0.01f};

// What a pass leaves for the lines after it.
struct CeilingPass {
  float lastUm = 0;        // um at the last step of the pass (0 when it had none)
  float s = 0, depth = 0;  // path and depth of the last point drawn (0, 0 when none was)
  Pixel last;              // that point, or the slot when none was drawn
};

// The inner side from the slot `slot` m from the left wall in `direction` (−1 to the left, +1
// to the right), for s ≤ limit on `steps`: a line to (slot + direction · s, W) wherever um > va.
CeilingPass InnerSidePass(JetSketch& sketch, const CeilingJet& jet, double slot, int direction,
                          float limit, const CeilingSteps& steps = kEveryStep);

// The outer edge the same way: a line to (slot + direction · s, ye) wherever um ≥ va.
CeilingPass OuterEdgePass(JetSketch& sketch, const CeilingJet& jet, double slot, int direction,
                          float limit, const CeilingSteps& steps = kEveryStep);

}  // namespace mur5::slot
