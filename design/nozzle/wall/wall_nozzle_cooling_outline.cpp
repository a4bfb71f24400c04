#include "design/nozzle/wall/wall_nozzle_cooling_outline.h"

#include <cmath>

#include "design/nozzle/wall/wall_nozzle_outline.h"
#include "design/section/distance_walk.h"
#include "design/section/separation_point.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using section::Envelope;
using section::JetMarch;
using section::Trajectory;
using section::WallBranch;
using section::WallJet;

using platform::D;
using platform::F;

// The outline of one case: the jet, its model and where it draws.
struct Drawing {
  const WallNozzleJet& j;
  const CoolingModel& m;
  WallOutline o;

  double H(float y) const { return D(j.Hn) + y; }  // room height of a trace height
  Trajectory Corrected() const { return AttachedAxis(j, m.apex, m.c); }
};

// Back from `turn` along `axis` while x > xa, drawing the upper edge that the lower-edge
// formula gives with the backward direction; with `floorPending`, the first such point is
// reached from the floor below it.
void BackToAttachment(Drawing& g, Trajectory axis, const TracePoint& turn, float xa,
                      bool floorPending) {
  JetMarch m = g.j.March(axis);
  StartBackFrom(m, turn);
  while (m.x > xa) {
    m.Back();
    if (m.v >= g.j.allowedVelocity) {
      const Envelope e = m.EdgesAt(g.j.allowedVelocity);
      const double hu = g.H(e.yLower);
      if (hu > 0 && hu < g.j.height && e.xLower > xa) {
        if (floorPending) {
          g.o.To(e.xLower, 0);
          floorPending = false;
        }
        g.o.To(e.xLower, hu);
      }
      if (hu > g.j.height) g.o.To(m.x, g.j.height);
    }
    m.BackAdvance();
  }
}

void DrawAttached(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  // The upper edge along the plain axis up to the ceiling or the opposite wall.
  float xa = 0;
  g.o.UpperStart();
  JetMarch m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (m.v >= va) {
      const Envelope e = m.EdgesAt(va);
      if (e.xUpper >= j.length || g.H(e.yUpper) >= j.height) {
        stop = true;
      } else {
        g.o.To(e.xUpper, g.H(e.yUpper));
      }
      if (g.H(e.yUpper) < j.height) xa = e.xUpper;
    } else {
      g.o.ToJet(m.x, m.y);
    }
  }
  // The lower edge along the corrected axis.
  const JetArrival& a = g.m.arrival;
  const WallJet layer = LayerOf(a, WallBranch::Onward, va);
  bool floorReached = false;
  float lastXl = 0, lastH = 0, X = 0, Xj = 0, Q = 0;
  TracePoint turn;
  g.o.LowerStart();
  m = j.March(g.Corrected());
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    const float xl = e.xLower;
    const double hl = g.H(e.yLower);
    if (g.m.reachesWall) {
      Q = 0;
      if (D(m.x) > D(j.length) - 2.1 && xl < j.length && hl < j.height && DegreesOf(a.phiW) < 45) {
        X = F(D(a.I) - hl);
        const float u = LayerSpeed(layer, X);
        if (X > 0.1f && u >= va) Q = OuterDepthAt(layer, X, u);
      }
      if (D(j.length) - Q > xl && hl > 0 && hl < j.height) {
        g.o.To(xl, hl);
        lastXl = xl;
        lastH = F(hl);
        if (X > 0.1f) Xj = X;
      } else {
        stop = true;
      }
      if (D(j.length) - Q > xl && hl < 0.05) floorReached = true;
    } else {
      if (xl < j.length && hl > 0 && hl < j.height) {
        g.o.To(xl, hl);
        lastXl = xl;
        turn = PointOf(m);
      } else {
        stop = true;
      }
      if (xl < j.length && hl < 0) floorReached = true;
    }
  }
  if (!g.m.reachesWall) {
    if (floorReached) g.o.To(lastXl, 0);
    BackToAttachment(g, g.Corrected(), turn, xa, floorReached);
    g.o.To(xa, j.height);
    return;
  }
  // The lower part at the opposite wall: to the floor, or down the wall as a layer.
  if (floorReached) {
    g.o.To(lastXl, 0);
    g.o.To(j.length, 0);
    if (a.I > 0) g.o.To(j.length, a.I);
  } else if (Q > 0) {
    g.o.WallLayer(layer, PlainLayer(layer), Xj, a.I, Xj, a.I, -1);
  } else {
    g.o.To(j.length, lastH);
  }
  // The upper part: where the upper edge along the corrected axis meets the opposite wall.
  m = j.March(g.Corrected());
  turn = {};
  for (; m.v >= va; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    const double hu = g.H(e.yUpper);
    if (e.xUpper < j.length && hu < j.height) turn = PointOf(m);
    if (e.xUpper > j.length && hu < D(j.height) - 0.5) {
      g.o.To(j.length, hu);
      BackToAttachment(g, g.Corrected(), turn, xa, false);
      g.o.To(xa, j.height);
      return;
    }
    if (e.xUpper > j.length && hu > D(j.height) - 0.5) {
      if (a.I > 0) g.o.To(j.length, j.height);
      g.o.To(xa, j.height);
      return;
    }
  }
}

void DrawFarWall(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const JetArrival& a = g.m.arrival;
  const double deg = DegreesOf(a.phiW);
  // The upper edge, and the branch of the layer that runs up the wall.
  const WallJet up = LayerOf(a, WallBranch::Back, va);
  bool near = false;
  float X = 0, Xu = 0, Q = 0;
  g.o.UpperStart();
  JetMarch m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    Q = 0;
    if (deg < 45 && D(m.x) > D(j.length) - 5 && !near) {
      X = F(g.H(e.yUpper) - a.I);
      const float u = LayerSpeed(up, X);
      if (u >= va) {
        Q = OuterDepthAt(up, X, u);
        if (D(u) > 1.5 * a.vw && D(e.xUpper) > D(j.length) - Q) {
          Q = 0;
          near = true;
        }
      }
    }
    if (D(j.length) - Q > e.xUpper) {
      g.o.ToJet(e.xUpper, e.yUpper);
      Xu = X;
    } else {
      if (Q == 0) {
        g.o.ToJet(j.length, e.yUpper);
        g.o.To(j.length, a.I);
      }
      stop = true;
    }
  }
  if (Q > 0 && Xu > 0.001f && deg < 45) {
    g.o.WallLayer(up, PlainLayer(up), Xu, F(D(j.height) - a.I), Xu, a.I, +1);
    g.o.To(j.length, a.I);
  }
  // The lower edge, and the layer that runs down the wall.
  const WallJet down = LayerOf(a, WallBranch::Onward, va);
  bool floorReached = false;
  near = false;
  float lastXl = 0, Xl = 0;
  X = 0;
  g.o.LowerStart();
  m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    const double hl = g.H(e.yLower);
    Q = 0;
    if (deg < 57 && D(m.x) > D(j.length) - 2 && !near) {
      X = F(D(a.I) - hl);
      const float u = LayerSpeed(down, X);
      if (X > 0 && u >= va) {
        Q = OuterDepthAt(down, X, u);
        if (D(u) > 1.5 * a.vw && D(e.xLower) > D(j.length) - Q) {
          Q = 0;
          near = true;
        }
      }
    }
    if (D(j.length) - Q > e.xLower && hl > 0) {
      g.o.To(e.xLower, hl);
      lastXl = e.xLower;
      Xl = X;
    } else {
      if (Q == 0) {
        g.o.To(j.length, hl);
        g.o.To(j.length, a.I);
      }
      stop = true;
    }
    if (D(j.length) - Q > e.xLower && hl < 0) floorReached = true;
  }
  if (floorReached) {
    g.o.To(lastXl, 0);
    g.o.To(j.length, 0);
    g.o.To(j.length, a.I);
  } else if (Q > 0) {
    g.o.WallLayer(down, PlainLayer(down), Xl, a.I, 0, a.I, -1);
  }
}

// The separation text of a cold layer that leaves the ceiling inside the room.
void DrawSeparationText(section::SectionTarget& t, const section::SectionFrame& f,
                        const WallNozzleJet& j, SeparationPlace place) {
  t.canvas.font.color = platform::colors::Maroon;
  const float dT = F(D(j.q.Ts) - j.q.Tr);
  if (!(dT < 0) || !(j.A > 0)) return;
  const float distance = section::SeparationDistance(4.1L, j.q.veff, j.A, dT);
  if (distance < j.length) {
    const double x =
        place == SeparationPlace::AfterFlowLabel ? section::AfterFlowLabel(t.canvas, f) : D(f.left);
    t.canvas.TextOut(x, D(f.top) + t.style.flowLabelDy, section::SeparationText(distance));
  }
}

void DrawCeiling(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const float psiE = g.m.psiE, xe = g.m.xe;
  const auto vc = [&j](double h) { return CeilingLayerVelocity(j, h); };
  const auto hw = [&j](double h) { return CeilingLayerHalfWidth(j, h); };
  // The first arc, 3 m above the outlet: its upper and lower edges; ψ = x / 3 on the arc.
  const auto arc = [](float x) { return F(D(x) / 3); };
  float xa = 0;
  g.o.UpperStart();
  for (section::DistanceWalk w(j.Xs(), 0.01); w.On() && arc(w.t) <= psiE; w.Next()) {
    const float psi = arc(w.t);
    const double h = 3 * std::sin(D(psi));
    const double top = D(j.Hn) + 3 - 3 * std::cos(D(psi)) + hw(h);
    if (vc(h) >= va && top < j.height) {
      g.o.To(h, top);
      xa = w.t;
    }
  }
  g.o.LowerStart();
  section::DistanceWalk out(j.Xs(), 0.01);
  for (; out.On() && arc(out.t) <= psiE; out.Next()) {
    const float psi = arc(out.t);
    const double h = 3 * std::sin(D(psi));
    if (vc(h) >= va) g.o.To(h, D(j.Hn) + 3 - 3 * std::cos(D(psi)) - hw(h));
  }
  // The second arc, 3 m below the ceiling at xe, back to the ceiling.
  for (section::DistanceWalk w(out.t, -0.01); w.On() && arc(w.t) >= 0; w.Next()) {
    const float psi = arc(w.t);
    const double r = D(xe) - 3 * std::sin(D(psi));
    if (vc(r) >= va) g.o.To(r, D(j.height) - 3 + 3 * std::cos(D(psi)) - hw(r));
  }
  const float reach = j.outlet.reach;
  if (!g.m.reachesWall) {
    float xw = xe;
    float last = va;
    for (section::DistanceWalk w(xe, 0.01); w.On() && last >= va && w.t <= reach; w.Next()) {
      const float x = w.t;
      last = vc(x);
      if (last >= va) {
        g.o.To(x, D(j.height) - hw(x));
        xw = x;
      }
    }
    g.o.To(xw, j.height);
    g.o.To(xa, j.height);
    return;
  }
  // The layer reaches the opposite wall and turns down it.
  const JetArrival a = CeilingArrival(j);
  const WallJet layer = LayerOf(a, WallBranch::Onward, va);
  const LayerSpeedAt u = [&](float t) { return CeilingLayerSpeed(j, layer, a, t); };
  float Q = 0, X = 0, Xj = 0;
  float last = va;
  for (section::DistanceWalk w(xe, 0.01); w.On() && last >= va && w.t <= reach; w.Next()) {
    const float x = w.t;
    last = vc(x);
    const float b = hw(x);
    if (D(x) > D(j.length) - 2) {
      X = b;
      const float ux = u(X);
      if (X > 0.1f && ux >= va && D(ux) < 1.5 * a.vw) Q = OuterDepthAt(layer, X, ux);
    }
    if (D(j.length) - Q > x) {
      g.o.To(x, D(j.height) - b);
      if (X > 0.1f) Xj = X;
    } else {
      break;
    }
  }
  if (Q == 0) {
    g.o.To(j.length, D(j.height) - Xj);
  } else {
    g.o.WallLayer(layer, u, Xj, j.height, Xj, j.height, -1);
  }
  g.o.To(j.length, j.height);
  g.o.To(xa, j.height);
}

void DrawLowerPart(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const JetArrival& a = g.m.arrival;
  const double deg = DegreesOf(a.phiW);
  const WallJet up = LayerOf(a, WallBranch::Back, va);
  const auto toArrival = [&] { g.o.To(j.length, a.I <= 0 ? 0.0 : D(a.I)); };
  bool near = false, stopped = false;
  float X = 0, Xu = 0, Q = 0, xu = 0, xf = 0;
  g.o.UpperStart();
  JetMarch m = j.March();
  for (; m.v >= va && !stopped; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    xu = e.xUpper;
    const double hu = g.H(e.yUpper);
    Q = 0;
    if (g.m.reachesWall && deg < 40 && D(m.x) > D(j.length) - 2.2 && !near) {
      X = F(hu - a.I);
      const float ux = LayerSpeed(up, X);
      if (ux >= va) {
        Q = OuterDepthAt(up, X, ux);
        if (D(ux) > 1.5 * a.vw && D(xu) > D(j.length) - Q) {
          Q = 0;
          near = true;
        }
      }
    }
    if (D(j.length) - Q > xu && hu > 0) {
      g.o.To(xu, hu);
      Xu = X;
    } else {
      if (Q == 0) {
        g.o.To(j.length, hu);
        toArrival();
      }
      stopped = true;
    }
  }
  if (!stopped) {
    g.o.To(xu, 0);
    xf = xu;
  }
  if (g.m.reachesWall && Q > 0 && deg < 40) {
    g.o.WallLayer(up, PlainLayer(up), Xu, F(D(j.height) - a.I), Xu, a.I, +1);
    toArrival();
  }
  g.o.LowerStart();
  float xl = 0;
  m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    xl = e.xLower;
    if (g.H(e.yLower) > 0) {
      g.o.To(xl, g.H(e.yLower));
    } else {
      stop = true;
    }
  }
  g.o.To(xl, 0);
  if (g.m.reachesWall) {
    g.o.To(j.length, 0);
    if (a.I > 0) g.o.To(j.length, a.I);
  } else {
    g.o.To(xf, 0);
  }
}

void DrawFalls(Drawing& g) {
  const WallNozzleJet& j = g.j;
  for (const bool upper : {true, false}) {
    if (upper) {
      g.o.UpperStart();
    } else {
      g.o.LowerStart();
    }
    JetMarch m = j.March();
    for (bool stop = false; m.v >= j.allowedVelocity && !stop; m.Advance()) {
      m.Step();
      if (!(m.v >= j.allowedVelocity)) continue;
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const float xe = upper ? e.xUpper : e.xLower;
      const double he = g.H(upper ? e.yUpper : e.yLower);
      if ((!upper || xe < j.length) && he > 0) {
        g.o.To(xe, he);
      } else {
        g.o.To(xe, 0);
        g.o.To(g.m.xf, 0);
        stop = true;
      }
    }
  }
}

}  // namespace

void DrawCoolingOutline(section::SectionTarget& target, const section::SectionFrame& frame,
                        const WallNozzleJet& jet, WallCoolingCase c, SeparationPlace place) {
  if (c == WallCoolingCase::None || c == WallCoolingCase::Strikes) return;
  const CoolingModel model = CoolingModelOf(jet, c);
  target.canvas.pen = target.pens.cold;
  Drawing g{jet, model, WallOutline(target.canvas, frame, jet)};
  switch (c) {
    case WallCoolingCase::Attached:
      DrawAttached(g);
      break;
    case WallCoolingCase::FarWall:
      DrawFarWall(g);
      break;
    case WallCoolingCase::DiesOut:
      g.o.DiesOut();
      break;
    case WallCoolingCase::Ceiling:
      DrawCeiling(g);
      DrawSeparationText(target, frame, jet, place);
      break;
    case WallCoolingCase::LowerPart:
      DrawLowerPart(g);
      break;
    case WallCoolingCase::Falls:
      DrawFalls(g);
      break;
    case WallCoolingCase::None:
    case WallCoolingCase::Strikes:
      break;
  }
}

}  // namespace mur5::wall_nozzle
