#include "design/nozzle/wall_nozzle_outline.h"

#include <cmath>

namespace mur5::nozzle {
namespace {

double D(float v) { return static_cast<double>(v); }
float F(double v) { return static_cast<float>(v); }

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
  m_canvas.MoveTo(m_frame.X(x), m_frame.Y(h));
}

void WallOutline::To(double x, double h) {
  if (!std::isfinite(x) || !std::isfinite(h)) return;
  m_canvas.LineTo(m_frame.X(x), m_frame.Y(h));
}

void WallOutline::UpperStart() {
  Move(0, m_jet.Hn);
  To(0, D(m_jet.Hn) + m_jet.d / 2.0);
}

void WallOutline::LowerStart() {
  Move(0, m_jet.Hn);
  To(0, D(m_jet.Hn) - m_jet.d / 2.0);
}

void WallOutline::DiesOut() {
  const WallNozzleJet& j = m_jet;
  TracePoint end;
  UpperStart();
  section::JetMarch m = j.Trace();
  for (; m.v >= j.va; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const section::Envelope e = m.EdgesAt(j.va);
    if (e.xUpper < j.L) {
      ToJet(e.xUpper, e.yUpper);
      end = PointOf(m);
    }
  }
  ToJet(end.x, end.y);
  m = j.Trace();
  StartBackFrom(m, end);
  for (; m.x >= j.Xs(); m.BackAdvance()) {
    m.Back();
    if (m.v >= j.va) {
      const section::Envelope e = m.EdgesAt(j.va);
      ToJet(e.xUpper, e.yUpper);
    }
  }
  To(0, D(j.Hn) - j.d / 2.0);
  To(0, j.Hn);
}

void WallOutline::WallLayer(const section::WallJet& layer, const LayerSpeedAt& u, float from,
                            float to, float back, float base, int sign) {
  const double L = m_jet.L, va = m_jet.va;
  float last = 0;
  for (float t = from; t <= to; t = F(D(t) + 0.01)) {
    const float ut = u(t);
    if (ut >= va) {
      To(L - OuterDepthAt(layer, t, ut), D(base) + sign * D(t));
      last = t;
    }
  }
  for (float t = last; t > back; t = F(D(t) - 0.01)) {
    const float ut = u(t);
    if (ut >= va) To(L - InnerEdgeAt(layer, t, ut), D(base) + sign * D(t));
  }
}

}  // namespace mur5::nozzle
