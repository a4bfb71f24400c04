#include "design/section/zone_crossing.h"

#include <algorithm>
#include <cmath>

#include "design/section/march_pass.h"

namespace mur5::section {

EdgeCrossing CrossingOfEdge(const JetMarch& march, double outletHeight, double edge,
                            double farWall) {
  EdgeCrossing c;
  bool first = true;
  double lowest = 0;
  ForEachPoint(march, Above(0.1), [&](const JetMarch& m) {
    const double y = outletHeight + m.Y();
    const bool above = y >= edge;
    if (above || first) c.v = m.Velocity();
    if (first) {
      c.fromStart = y <= edge;
      c.start = c.fromStart ? m.Velocity() : m.ProfileVelocity(y - edge);
    }
    const bool inRoom = m.X() < farWall;
    if (!above) {
      if (inRoom) c.nearest = c.v;
      return false;
    }
    if (inRoom && (first || y < lowest)) {
      lowest = y;
      c.nearest = m.ProfileVelocity(y - edge);
    }
    first = false;
    return true;
  });
  return c;
}

float EdgeCrossingVelocity(const JetMarch& march, double outletHeight, double edge) {
  return CrossingOfEdge(march, outletHeight, edge, 0).v;
}

void KeepZoneVelocity(float& vH1, float vH2, const EdgeCrossing& crossing, bool warm) {
  if (crossing.fromStart) vH1 = crossing.v;
  vH1 = std::max(vH1, crossing.start);
  if (warm || !(vH1 > 0)) vH1 = std::max(vH1, crossing.nearest);
  if (vH2 > 0 && !(vH1 > 0)) vH1 = crossing.v;
  if (warm && vH2 > 0) vH1 = std::max(vH1, vH2);
}

void KeepZoneVelocity(float& vH1, float vH2, float crossing, bool warm) {
  KeepZoneVelocity(vH1, vH2, EdgeCrossing{crossing, false}, warm);
}

}  // namespace mur5::section
