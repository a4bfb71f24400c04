/*
 * Traces the outline in two runs from the slot, the inner side first, because the closing strokes
 * of the outer edge aim at points the inner run leaves behind. Within a run, each later stage
 * follows only if the one before ended faster than va.
 */
#include "design/slot/slot_corner_jet.h"

#include <algorithm>

#include "design/slot/slot_ceiling_passes.h"
#include "design/slot/slot_wall_descent.h"

namespace mur5::slot {

void CornerJet(JetSketch& sketch, const CeilingJet& jet, double slot, const Corner& corner,
               SlowEnd slowEnd, float tq, const CeilingSteps& steps) {
  const int direction = corner.wall.Direction();
  // Without a corner the straight run would pass the wall: it stops there.
  const float run = corner.Exists() ? corner.d : std::min(corner.d, corner.X);
  const CeilingPass inner = InnerSidePass(sketch, jet, slot, direction, run, steps);
  // The corner moves this copy on, while a slow end closes to inner.last on the ceiling.
  Pixel lastInner = inner.last;
  if (inner.lastUm > jet.va) InnerSideThroughCorner(sketch, jet, corner, lastInner);

  const CeilingPass outer = OuterEdgePass(sketch, jet, slot, direction, run, steps);
  if (!(outer.lastUm > jet.va)) {
    if (slowEnd == SlowEnd::CloseBack) sketch.LineTo(inner.last);
    return;
  }
  if (!corner.Exists() || !(OuterEdgeThroughCorner(sketch, jet, corner) > jet.va)) {
    sketch.LineTo(lastInner);
    return;
  }
  WallDescent(sketch, jet, corner, tq);
}

}  // namespace mur5::slot
