#include "design/slot/slot_ceiling_passes.h"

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
  for (long long k = 1;; ++k) {
    float s = static_cast<float>(kStep * static_cast<double>(k));
    if (steps.summed) {
      if (k > 1) {
        const float next = summed + steps.step;
        if (!(next > summed)) break;
        summed = next;
      }
      s = summed;
    }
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
