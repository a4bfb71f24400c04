/*
 * Follows a jet's march to the zone's edge, keeps the axis velocity there and the profile's at the
 * start, then corrects a routine's vH1 with them.
 */
#include "design/section/zone_crossing.h"

#include <algorithm>

#include "design/section/march_pass.h"

namespace mur5::section {

EdgeCrossing CrossingOfEdge(const JetMarch& march, double outletHeight, double edge) {
  EdgeCrossing c;
  bool first = true;
  ForEachPoint(march, Above(0.1), [&](const JetMarch& m) {
    const double y = outletHeight + m.Y();
    const bool above = y >= edge;
    // Each point at or above the edge overwrites v; a first point below it still sets v, so v
    // holds a march velocity once one point is visited.
    if (above || first) c.v = m.Velocity();
    if (first) {
      c.fromStart = y <= edge;
      c.start = c.fromStart ? m.Velocity() : m.ProfileVelocity(y - edge);
    }
    first = false;
    return above;
  });
  return c;
}

float EdgeCrossingVelocity(const JetMarch& march, double outletHeight, double edge) {
  return CrossingOfEdge(march, outletHeight, edge).v;
}

void KeepZoneVelocity(float& vH1, float vH2, const EdgeCrossing& crossing, bool warm) {
  if (crossing.fromStart) vH1 = crossing.v;
  vH1 = std::max(vH1, crossing.start);
  if (vH2 > 0 && !(vH1 > 0)) vH1 = crossing.v;
  // Comes last to raise a velocity just filled in: vH1 0, vH2 0.3, crossing 0.25 gives 0.25, then
  // 0.3.
  if (warm && vH2 > 0) vH1 = std::max(vH1, vH2);
}

void KeepZoneVelocity(float& vH1, float vH2, float crossing, bool warm) {
  KeepZoneVelocity(vH1, vH2, EdgeCrossing{crossing, false}, warm);
}

}  // namespace mur5::section
