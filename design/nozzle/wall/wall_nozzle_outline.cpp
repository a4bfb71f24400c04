#include "design/nozzle/wall/wall_nozzle_outline.h"

#include <cmath>
#include <optional>

#include "design/section/distance_walk.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using platform::D;

}  // namespace

TracePoint PointOf(const section::JetMarch& m) { return {m.x, m.y, m.s}; }

LayerSpeedAt PlainLayer(const section::WallJet& layer) {
  return [&layer](float t) { return LayerSpeed(layer, t); };
}

void StartBackFrom(section::JetMarch& m, const TracePoint& p) {
  m.x = p.x;
  m.y = p.y;
  m.s = p.s;
  m.StartBack();
}

void WallOutline::Move(double x, double h) {
  if (!std::isfinite(x) || !std::isfinite(h)) return;
  m_canvas.MoveTo(X(x), m_frame.Y(h));
}

void WallOutline::To(double x, double h) {
  if (!std::isfinite(x) || !std::isfinite(h)) return;
  m_canvas.LineTo(X(x), m_frame.Y(h));
}

void WallOutline::UpperStart() {
  Move(0, m_jet.Hn);
  To(0, D(m_jet.Hn) + m_jet.d / 2.0);
}

void WallOutline::LowerStart() {
  Move(0, m_jet.Hn);
  To(0, D(m_jet.Hn) - m_jet.d / 2.0);
}

void WallOutline::DiesOut() { DiesOut(m_jet.length); }

void WallOutline::DiesOut(double upTo) {
  const WallNozzleJet& j = m_jet;
  std::optional<TracePoint> end;
  UpperStart();
  section::JetMarch m = j.March();
  for (; m.v >= j.allowedVelocity; m.Advance()) {
    m.Step();
    if (!(m.v >= j.allowedVelocity)) continue;
    const section::Envelope e = m.EdgesAt(j.allowedVelocity);
    if (e.xUpper < upTo) {
      ToJet(e.xUpper, e.yUpper);
      end = PointOf(m);
    }
  }
  if (end) ToJet(end->x, end->y);
  m = j.March();
  if (end) StartBackFrom(m, *end);
  for (; end && m.x >= j.Xs(); m.BackAdvance()) {
    m.Back();
    if (m.v >= j.allowedVelocity) {
      const section::Envelope e = m.EdgesAt(j.allowedVelocity);
      ToJet(e.xUpper, e.yUpper);
    }
  }
  To(0, D(j.Hn) - j.d / 2.0);
  To(0, j.Hn);
}

void WallOutline::WallLayer(const section::WallJet& layer, const LayerSpeedAt& u, float from,
                            float to, float back, float base, int sign) {
  const double L = m_jet.length, va = m_jet.allowedVelocity;
  float last = 0;
  for (section::DistanceWalk w(from, 0.01); w.On() && w.t <= to; w.Next()) {
    const float t = w.t;
    const float ut = u(t);
    if (ut >= va) {
      To(L - OuterDepthAt(layer, t, ut), D(base) + sign * D(t));
      last = t;
    }
  }
  for (section::DistanceWalk w(last, -0.01); w.On() && w.t > back; w.Next()) {
    const float t = w.t;
    const float ut = u(t);
    if (ut >= va) To(L - InnerEdgeAt(layer, t, ut), D(base) + sign * D(t));
  }
}

}  // namespace mur5::wall_nozzle
