#include "design/section/zone_crossing.h"

#include <algorithm>

#include "design/section/march_pass.h"

namespace mur5::section {

float EdgeCrossingVelocity(const JetMarch& march, double outletHeight, double edge) {
  float v = 0;
  bool first = true;
  ForEachPoint(march, Above(0.1), [&](const JetMarch& m) {
    const bool above = outletHeight + m.Y() >= edge;
    if (above || first) v = m.Velocity();
    first = false;
    return above;
  });
  return v;
}

void KeepZoneVelocity(float& vH1, float vH2, float crossing, bool warm) {
  if (!(vH2 > 0)) return;
  if (!(vH1 > 0)) vH1 = crossing;
  if (warm) vH1 = std::max(vH1, vH2);
}

}  // namespace mur5::section
