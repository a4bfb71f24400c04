#include "design/section/attached_curve.h"

#include <cmath>

namespace mur5::section {
namespace {

// The far edge at `limit` (the lower one, or the upper one with `upper`) of the last point of
// the pass while v ≥ limit, m above the floor; the outlet height when no point is that fast.
double LastFarEdge(JetMarch m, float outletY, double limit, bool upper) {
  double edge = outletY;
  while (m.v >= limit) {
    m.Step();
    if (m.v >= limit) {
      const Envelope e = m.EdgesAt(limit);
      edge = static_cast<double>(outletY) + (upper ? e.yUpper : e.yLower);
    }
    m.Advance();
  }
  return edge;
}

// The first point with v ≥ limit whose direction has turned: θ ≤ 0 for a rising jet (`rising`),
// θ ≥ 0 for a falling one.
JetApex FindTurn(JetMarch m, double limit, bool rising) {
  JetApex turn;
  while (m.v >= limit && !turn.found) {
    m.Step();
    if (m.v >= limit) {
      const Envelope e = m.EdgesAt(limit);
      if (rising ? e.theta <= 0 : e.theta >= 0) turn = {true, m.y, e.r};
    }
    m.Advance();
  }
  return turn;
}

// The exponent search for the gap `gap` at the turning point; `outside(h)` tells whether the
// far edge at the height h lies beyond the surface.
template <class Outside>
CeilingCurve SearchExponent(const JetMarch& base, const JetApex& turn, bool aimed, double gap,
                            float outletY, double limit, bool upper, Outside outside) {
  CeilingCurve curve;
  curve.trajectory = base.PlainTrajectory();
  if (!aimed || !turn.found || !(gap > 0) || !(turn.r > 0)) return curve;
  const double g = gap / turn.r;
  const Trajectory plain = base.PlainTrajectory();
  auto attachedWith = [&](float n) { return Trajectory{std::pow(g, static_cast<double>(n)), plain.ar}; };
  float n = 0.15f;
  // Where lowering n cannot move the edge back, one pass with the first exponent decides.
  const bool searchable = g < 1 && plain.ar != 0;
  for (int step = 0;; ++step) {
    if (!outside(LastFarEdge(base.Restarted(attachedWith(n)), outletY, limit, upper))) {
      curve.trajectory = attachedWith(n);
      curve.exponent = n;
      curve.attached = true;
      return curve;
    }
    if (!searchable || step == kCeilingExponentSteps) return curve;
    n = static_cast<float>(n - 0.01);
  }
}

}  // namespace

JetApex FindApex(JetMarch m, float angle, double limit) {
  if (!(angle > 0)) return {};
  return FindTurn(m, limit, true);
}

JetApex FindLowestPoint(JetMarch m, float angle, double limit) {
  if (!(angle < 0)) return {};
  return FindTurn(m, limit, false);
}

CeilingCurve CeilingExponent(const JetMarch& base, const JetApex& apex, float angle,
                             float outletY, float ceiling, double limit) {
  const double gap = static_cast<double>(ceiling) - outletY - apex.y;
  return SearchExponent(base, apex, angle > 0, gap, outletY, limit, false,
                        [&](double h) { return h > ceiling; });
}

CeilingCurve FloorExponent(const JetMarch& base, const JetApex& lowest, float angle,
                           float outletY, double limit) {
  const double gap = static_cast<double>(outletY) + lowest.y;
  return SearchExponent(base, lowest, angle < 0, gap, outletY, limit, true,
                        [](double h) { return h < 0; });
}

}  // namespace mur5::section
