/*
 * Traces one edge of a jet point by point, then joins up the outline with closing strokes.
 * TraceEdge asks a step callback for each centre-line point, draws the edge points within the
 * place's limits and records how the pass ended. CloseUpper and CloseLower choose their strokes
 * from that record and continue from the pen's position, so each has to follow its own pass
 * directly. InclinedJet supplies one such callback.
 */
#include "design/slot/slot_edge_pass.h"

#include <cmath>

#include "design/section/plane_jet.h"
#include "platform/core/numbers.h"

namespace mur5::slot {
namespace {

void LineTo(platform::Canvas& c, double x, double y) { c.LineTo(x, y); }

// The axis end, when the last edge point was drawn.
void ToAxisEnd(platform::Canvas& c, const JetPlace& p, const EdgePass& pass) {
  if (pass.lastInside) LineTo(c, p.Px(pass.axisEnd.x), p.Py(pass.axisEnd.y));
}

bool EndedAbove(const EdgePass& pass) { return pass.last && pass.last->y > 0; }

}  // namespace

EdgePass TraceEdge(platform::Canvas& canvas, section::WalkBudget& walks, const JetPlace& place,
                   long long k0, double length, float v0, float va,
                   const std::function<EdgeStep(long long)>& step) {
  return TraceEdge([&](const JetPoint& e) { LineTo(canvas, place.Px(e.x), place.Py(e.y)); }, walks,
                   place, k0, length, v0, va, step);
}

EdgePass TraceEdge(const std::function<void(const JetPoint&)>& draw, section::WalkBudget& walks,
                   const JetPlace& place, long long k0, double length, float v0, float va,
                   const std::function<EdgeStep(long long)>& step) {
  EdgePass pass;
  float v = v0;
  // This tests the velocity of the step before, so the step that falls below va still runs and
  // leaves its axis point in axisEnd for the closing line.
  for (section::GridWalk w(k0, length, walks); w.On() && v >= va; w.Next()) {
    const EdgeStep s = step(w.k);
    v = s.v;
    pass.axisEnd = s.axis;
    // Without an edge point, lastInside keeps its value, so a pass that fades out in view can
    // still close to the axis.
    if (!s.edge) continue;
    const JetPoint e = *s.edge;
    pass.last = e;
    pass.lastInside = false;
    // The negated comparisons also skip a NaN height. A point skipped here still counts as last,
    // which tells the closing that the jet ended above the outlet.
    if (!(e.y <= place.ceiling) || !(e.y >= place.floor)) continue;
    if (e.x <= place.bound) {
      draw(e);
      pass.drawn = e;
      pass.lastInside = true;
    } else {
      pass.crossed = true;
    }
  }
  return pass;
}

namespace {

constexpr double kSpread = 0.2;
constexpr float kTrajectorySpread = 0.2f;
constexpr double kProfile = 0.5;
// With b = 0.04 the core is 0.2 m long, 0.2 · 6.67 is about 1.33, and the pass starts at step 2.
constexpr double kFirstStep = 6.666666666666667;  // per m of core length b / 0.2

}  // namespace

InclinedJet::InclinedJet(const SlotJetStart& start, float va, double alphaDeg, double step,
                         double c)
    : m_start(start),
      m_va(va),
      m_alpha(alphaDeg * static_cast<double>(platform::kPi) / 180),
      m_step(step),
      m_c(c),
      m_k0(static_cast<long long>(std::ceil(static_cast<float>(start.b / kSpread) * kFirstStep))) {}

bool InclinedJet::Valid() const { return std::cos(m_alpha) > 0; }

EdgePass InclinedJet::Pass(platform::Canvas& canvas, section::WalkBudget& walks,
                           const JetPlace& place, int side) const {
  const SlotJetStart& j = m_start;
  const double coefficient = section::TrajectoryCoefficient(kTrajectorySpread);
  // Carried from step to step, so the steps must run once each in ascending order. The first chord
  // starts at the outlet, (0, 0).
  float s = 0, xp = 0, yp = 0;
  auto step = [&](long long k) {
    EdgeStep out;
    const auto x = static_cast<float>(static_cast<double>(k) * m_step);
    const auto y = static_cast<float>(section::PlaneJetHeight(x, m_alpha, coefficient, j.Ar, j.b));
    const double dx = static_cast<double>(x) - xp, dy = static_cast<double>(y) - yp;
    s = static_cast<float>(s + std::hypot(dx, dy));
    out.v = static_cast<float>(section::PlaneJetVelocity(m_c, j.v0, j.b, kSpread, s));
    out.axis = {x, y};
    double r = 0;
    if (out.v >= m_va && section::PlaneJetHalfWidth(kSpread, s, kProfile, out.v, m_va, r)) {
      // The edge lies at right angles to the chord: on a level chord θ is 0, giving (x, y + r) for
      // side +1 and (x, y − r) for side −1.
      const double theta = static_cast<float>(std::atan2(dy, dx));
      out.edge = JetPoint{static_cast<float>(x - side * r * std::sin(theta)),
                          static_cast<float>(y + side * r * std::cos(theta))};
    }
    xp = x;
    yp = y;
    return out;
  };
  return TraceEdge(canvas, walks, place, m_k0, m_step, j.v0, m_va, step);
}

void CloseUpper(platform::Canvas& c, const JetPlace& p, const EdgePass& upper) {
  if (!upper.drawn) return;
  ToAxisEnd(c, p, upper);
  const JetPoint q = *upper.drawn;
  if (upper.crossed) {
    LineTo(c, p.Px(p.bound), p.Py(q.y));
  } else if (EndedAbove(upper)) {
    LineTo(c, p.Px(q.x), p.frame.top);
  }
}

void CloseLower(platform::Canvas& c, const JetPlace& p, const EdgePass& upper,
                const EdgePass& lower) {
  if (!lower.drawn) return;
  ToAxisEnd(c, p, lower);
  const JetPoint q2 = *lower.drawn;
  const double top = p.frame.top;
  if (lower.crossed) {
    LineTo(c, p.Px(p.bound), p.Py(q2.y));
    if (!upper.drawn) return;
    // If both edges crossed, a stroke along the bound joins their heights; otherwise the outline
    // goes round by the corner of bound and ceiling.
    if (upper.crossed) {
      LineTo(c, p.Px(p.bound), p.Py(upper.drawn->y));
    } else {
      LineTo(c, p.Px(p.bound), top);
      LineTo(c, p.Px(upper.drawn->x), top);
    }
  } else if (EndedAbove(lower)) {
    LineTo(c, p.Px(q2.x), top);
    if (upper.drawn) LineTo(c, p.Px(upper.drawn->x), top);
  }
}

}  // namespace mur5::slot
