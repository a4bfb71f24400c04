/*
 * Traces the edges of a wall nozzle's jet as one running pen line, in metres from the nozzle wall
 * and above the floor. A start stroke places the pen at the outlet, and every later line continues
 * from where the last one ended, so the order of calls shapes the figure. DiesOut closes its own
 * outline at the outlet, while WallLayer goes on from the pen's present position.
 */
#include "design/nozzle/wall/wall_nozzle_outline.h"

#include <cmath>
#include <optional>

#include "design/section/distance_walk.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using platform::D;

}  // namespace

LayerSpeedAt PlainLayer(const section::WallJet& layer) {
  return [&layer](float t) { return LayerSpeed(layer, t); };
}

void WallOutline::UpperStart() {
  pen.MoveTo(0, m_jet.Hn);
  pen.LineTo(0, D(m_jet.Hn) + m_jet.d / 2.0);
}

void WallOutline::LowerStart() {
  pen.MoveTo(0, m_jet.Hn);
  pen.LineTo(0, D(m_jet.Hn) - m_jet.d / 2.0);
}

void WallOutline::DiesOut() { DiesOut(m_jet.length); }

void WallOutline::DiesOut(double upTo) {
  const WallNozzleJet& j = m_jet;
  const float va = j.allowedVelocity;
  // The last step whose upper edge lies short of `upTo`. The backward pass starts from this
  // snapshot, which joins the two edges at one axis point.
  std::optional<section::JetMarch::Point> end;
  UpperStart();
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const section::JetMarch& m, const section::Envelope& e) {
                             if (e.xUpper < upTo) {
                               ToJet(e.xUpper, e.yUpper);
                               end = m.Snapshot();
                             }
                           });
  if (end) {
    ToJet(end->x, end->y);
    const auto beforeStart = [&](const section::JetMarch& m) { return m.X() >= j.Xs(); };
    section::ForEachEnvelopeBack(
        j.March(), *end, va, beforeStart,
        [&](const section::JetMarch&, const section::Envelope& e) { ToJet(e.xUpper, e.yUpper); });
  }
  // Drawn even when no step qualified. With Hn = 2.5 and d = 0.2 the pen then goes 2.5, 2.6, 2.4
  // and back to 2.5, all at the wall.
  pen.LineTo(0, D(j.Hn) - j.d / 2.0);
  pen.LineTo(0, j.Hn);
}

void WallOutline::WallLayer(const section::WallJet& layer, const LayerSpeedAt& u, float from,
                            float to, float back, float base, int sign) {
  const double L = m_jet.length, va = m_jet.allowedVelocity;
  // Stays 0 if the layer is nowhere as fast as va; the way back then draws nothing for a `back` of
  // 0 or more.
  float last = 0;
  for (section::DistanceWalk w(from, 0.01, m_walks); w.On() && w.t <= to; w.Next()) {
    const float t = w.t;
    const float ut = u(t);
    if (ut >= va) {
      // `sign` turns the distance along the wall into a height: base 3, sign −1 and t = 0.5 give
      // 2.5 m. A slower step is skipped without ending the walk.
      pen.LineTo(L - OuterDepthAt(layer, t, ut), D(base) + sign * D(t));
      last = t;
    }
  }
  for (section::DistanceWalk w(last, -0.01, m_walks); w.On() && w.t > back; w.Next()) {
    const float t = w.t;
    const float ut = u(t);
    if (ut >= va) pen.LineTo(L - nozzle::InnerEdgeAt(layer, t, ut), D(base) + sign * D(t));
  }
}

}  // namespace mur5::wall_nozzle
