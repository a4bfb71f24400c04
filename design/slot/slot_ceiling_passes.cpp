#include "design/slot/slot_ceiling_passes.h"

#include "design/section/distance_walk.h"

namespace mur5::slot {
namespace {

// Visits the paths s ≤ limit of `steps` with um(s); the point `depthAt` gives is drawn where
// `drawn` holds for um. A summed path that no longer grows ends the pass.
template <class Drawn, class DepthAt>
CeilingPass Pass(JetSketch& sketch, const CeilingJet& jet, double slot, int direction, float limit,
                 const CeilingSteps& steps, Drawn&& drawn, DepthAt&& depthAt) {
  CeilingPass pass;
  pass.last = sketch.At(slot, 0);
  sketch.MoveTo(pass.last);
  float summed = steps.first;
  long long before = 0;
  for (section::GridWalk w(1, kStep, sketch.walks); w.On(); w.Next()) {
    float s = static_cast<float>(w.At());
    if (steps.summed) {
      if (w.k > 1) {
        // A coarse step of the walk adds as many steps to the path at once.
        const long long stride = w.k - before;
        const float next =
            stride == 1 ? summed + steps.step
                        : static_cast<float>(summed + static_cast<double>(stride) * steps.step);
        if (!(next > summed)) break;
        summed = next;
      }
      s = summed;
    }
    before = w.k;
    if (!(s <= limit)) break;
    const float um = jet.Um(s);
    pass.lastUm = um;
    if (!drawn(um)) continue;
    const float depth = depthAt(s, um);
    pass.last = sketch.At(slot + direction * static_cast<double>(s), depth);
    pass.s = s;
    pass.depth = depth;
    sketch.LineTo(pass.last);
  }
  return pass;
}

}  // namespace

CeilingPass InnerSidePass(JetSketch& sketch, const CeilingJet& jet, double slot, int direction,
                          float limit, const CeilingSteps& steps) {
  return Pass(
      sketch, jet, slot, direction, limit, steps, [&](float um) { return um > jet.va; },
      [&](float s, float um) { return jet.InnerSide(s, um); });
}

CeilingPass OuterEdgePass(JetSketch& sketch, const CeilingJet& jet, double slot, int direction,
                          float limit, const CeilingSteps& steps) {
  return Pass(
      sketch, jet, slot, direction, limit, steps, [&](float um) { return um >= jet.va; },
      [&](float s, float um) { return jet.OuterEdge(s, um); });
}

}  // namespace mur5::slot
