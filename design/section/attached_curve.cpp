#include "design/section/attached_curve.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "design/section/march_pass.h"

namespace mur5::section {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool TowardsCeiling(BendSurface surface) { return surface == BendSurface::Ceiling; }

bool Aimed(float angle, BendSurface surface) {
  return TowardsCeiling(surface) ? angle > 0 : angle < 0;
}

// The far edge at `limit` (the lower one under the ceiling, the upper one over the floor) of
// the last point of the pass while v ≥ limit, m above the floor; the outlet height when no
// point is that fast.
double LastFarEdge(JetMarch m, float outletY, double limit, BendSurface surface) {
  // Only the last point's envelope counts: the pass keeps that point and takes its envelope alone.
  std::optional<JetMarch::Point> last;
  ForEachPoint(m, AtLeast(limit), [&](const JetMarch& p) {
    if (p.Velocity() >= limit) last = p.Snapshot();
  });
  if (!last) return outletY;
  m.Restore(*last);
  const Envelope e = m.EdgesAt(limit);
  return static_cast<double>(outletY) + (TowardsCeiling(surface) ? e.yLower : e.yUpper);
}

// Has the axis stopped rising (Ceiling: θ ≤ 0) or falling (Floor: θ ≥ 0) at p? θ is the 32-bit
// arc tangent of the last step (dy, dx). For a forward step (dx > 0) with dy = 0 it is ±0 and
// both hold; with |dy| ≥ 2^-100 dx its magnitude is at least about 2^-100, far above the
// smallest float, so θ is not 0 and has dy's sign. Only a flatter step, or one that is not
// forward and finite, needs θ itself.
bool Turned(const JetMarch& p, double limit, BendSurface surface) {
  const double dx = static_cast<double>(p.X()) - p.PreviousX();
  const double dy = static_cast<double>(p.Y()) - p.PreviousY();
  if (dx > 0 && dx < kInfinity && std::fabs(dy) < kInfinity) {
    if (dy == 0) return true;
    if (std::fabs(dy) >= dx * 0x1p-100) return TowardsCeiling(surface) ? dy < 0 : dy > 0;
  }
  const float theta = p.EdgesAt(limit).theta;
  return TowardsCeiling(surface) ? theta <= 0 : theta >= 0;
}

// The gap between the turning point and the surface, m.
double GapAtApex(const JetApex& apex, float outletY, float surfaceY, BendSurface surface) {
  return TowardsCeiling(surface)
             ? static_cast<double>(surfaceY) - outletY - apex.y
             : static_cast<double>(outletY) + apex.y - static_cast<double>(surfaceY);
}

}  // namespace

JetApex FindApex(JetMarch m, float angle, double limit, BendSurface surface) {
  JetApex apex;
  if (!Aimed(angle, surface)) return apex;
  ForEachPoint(std::move(m), AtLeast(limit), [&](const JetMarch& p) {
    if (!(p.Velocity() >= limit)) return true;
    if (Turned(p, limit, surface)) apex = {true, p.Y(), p.HalfWidth(limit)};
    return !apex.found;
  });
  return apex;
}

Trajectory BentAxis(const JetMarch& base, const JetApex& apex, float angle, float outletY,
                    float surfaceY, float n, BendSurface surface) {
  const Trajectory plain = base.PlainTrajectory();
  const double gap = GapAtApex(apex, outletY, surfaceY, surface);
  if (!Aimed(angle, surface) || !apex.found || !(gap > 0) || !(apex.r > 0)) return plain;
  return Trajectory{std::pow(gap / apex.r, static_cast<double>(n)), plain.ar};
}

CeilingCurve CeilingExponent(const JetMarch& base, const JetApex& apex, float angle, float outletY,
                             float surfaceY, double limit, const ExponentSearch& search) {
  CeilingCurve curve;
  curve.trajectory = base.PlainTrajectory();
  const double gap = GapAtApex(apex, outletY, surfaceY, search.surface);
  if (!Aimed(angle, search.surface) || !apex.found || !(gap > 0) || !(apex.r > 0)) return curve;
  auto bentWith = [&](float n) {
    return BentAxis(base, apex, angle, outletY, surfaceY, n, search.surface);
  };
  const auto beyond = [&](float n) {
    const double edge = LastFarEdge(base.Restarted(bentWith(n)), outletY, limit, search.surface);
    return TowardsCeiling(search.surface) ? edge > surfaceY : edge < surfaceY;
  };
  // Where lowering n cannot bring the edge back, one pass with the first exponent decides.
  const bool lowerable = search.onlyWhereItHelps ? gap / apex.r < 1 && curve.trajectory.ar != 0
                                                 : bentWith(0.15f).factor != 1;
  float n = 0.15f;
  bool settled = true;
  while (beyond(n)) {
    const float lower = static_cast<float>(n - 0.01);
    if (!lowerable || lower < search.lowest) {
      settled = false;
      break;
    }
    n = lower;
  }
  if (!settled && search.freeCurveAtEnd) return curve;
  curve.trajectory = bentWith(n);
  curve.exponent = n;
  curve.attached = true;
  return curve;
}

}  // namespace mur5::section
