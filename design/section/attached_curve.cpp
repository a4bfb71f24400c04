#include "design/section/attached_curve.h"

#include <cmath>

namespace mur5::section {
namespace {

// The lower edge at `limit` of the last point of the pass while v ≥ limit, m above the floor;
// the outlet height when no point is that fast.
double LastLowerEdge(JetMarch m, float outletY, double limit) {
  double edge = outletY;
  while (m.v >= limit) {
    m.Step();
    if (m.v >= limit) edge = static_cast<double>(outletY) + m.EdgesAt(limit).yLower;
    m.Advance();
  }
  return edge;
}

}  // namespace

JetApex FindApex(JetMarch m, float angle, double limit) {
  JetApex apex;
  if (!(angle > 0)) return apex;
  while (m.v >= limit && !apex.found) {
    m.Step();
    if (m.v >= limit) {
      const Envelope e = m.EdgesAt(limit);
      if (e.theta <= 0) apex = {true, m.y, e.r};
    }
    m.Advance();
  }
  return apex;
}

CeilingCurve CeilingExponent(const JetMarch& base, const JetApex& apex, float angle,
                             float outletY, float ceiling, double limit) {
  CeilingCurve curve;
  curve.trajectory = base.PlainTrajectory();
  const double gap = static_cast<double>(ceiling) - outletY - apex.y;
  if (!(angle > 0) || !apex.found || !(gap > 0) || !(apex.r > 0)) return curve;
  const double g = gap / apex.r;
  const Trajectory plain = base.PlainTrajectory();
  auto attachedWith = [&](float n) { return Trajectory{std::pow(g, static_cast<double>(n)), plain.ar}; };
  float n = 0.15f;
  // Where lowering n cannot bring the edge down, one pass with the first exponent decides.
  const bool searchable = g < 1 && plain.ar != 0;
  for (int step = 0;; ++step) {
    if (!(LastLowerEdge(base.Restarted(attachedWith(n)), outletY, limit) > ceiling)) {
      curve.trajectory = attachedWith(n);
      curve.exponent = n;
      curve.attached = true;
      return curve;
    }
    if (!searchable || step == kCeilingExponentSteps) return curve;
    n = static_cast<float>(n - 0.01);
  }
}

}  // namespace mur5::section
