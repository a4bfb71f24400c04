#include "design/nozzle/wall/wall_nozzle_cooling_outline.h"

#include <cmath>

#include "design/nozzle/wall/wall_nozzle_outline.h"
#include "design/section/distance_walk.h"
#include "design/section/march_pass.h"
#include "design/section/separation_point.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using section::AtLeast;
using section::Envelope;
using section::ForEachEnvelope;
using section::ForEachPoint;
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

// The angle ψ = x / 3 at x on an arc of 3 m.
float ArcAngle(float x) { return F(D(x) / 3); }

// Back from `turn` along `axis` while x > xa, drawing the upper edge that the lower-edge
// formula gives with the backward direction; with `floorPending`, the first such point is
// reached from the floor below it.
void BackToAttachment(Drawing& g, Trajectory axis, const JetMarch::Point& turn, float xa,
                      bool floorPending) {
  const WallNozzleJet& j = g.j;
  const auto beyondAttachment = [xa](const JetMarch& m) { return m.X() > xa; };
  section::ForEachEnvelopeBack(j.March(axis), turn, j.allowedVelocity, beyondAttachment,
                               [&](const JetMarch& m, const Envelope& e) {
                                 const double hu = g.H(e.yLower);
                                 if (hu > 0 && hu < j.height && e.xLower > xa) {
                                   if (floorPending) {
                                     g.o.pen.LineTo(e.xLower, 0);
                                     floorPending = false;
                                   }
                                   g.o.pen.LineTo(e.xLower, hu);
                                 }
                                 if (hu > j.height) g.o.pen.LineTo(m.X(), j.height);
                               });
}

// The upper edge of an attached jet along the plain axis up to the ceiling or the opposite
// wall, ending on the axis point where the velocity falls below va. Returns xa, the last x of
// the edge below the ceiling, where the jet attaches.
float UpperEdgeToCeiling(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  float xa = 0;
  g.o.UpperStart();
  ForEachPoint(j.March(), AtLeast(va), [&](const JetMarch& m) {
    if (!(m.Velocity() >= va)) {
      g.o.ToJet(m.X(), m.Y());
      return true;
    }
    const Envelope e = m.EdgesAt(va);
    const bool inRoom = !(e.xUpper >= j.length || g.H(e.yUpper) >= j.height);
    if (inRoom) g.o.pen.LineTo(e.xUpper, g.H(e.yUpper));
    if (g.H(e.yUpper) < j.height) xa = e.xUpper;
    return inRoom;
  });
  return xa;
}

// What the lower edge along the corrected axis leaves for the rest of the outline.
struct LowerEdge {
  bool floorReached = false;
  float lastXl = 0, lastH = 0;  // its last point drawn
  // A jet that reaches the opposite wall: the depth along the wall of the last point within
  // 2.1 m of it, the last such depth above 0.1 m, and the layer's depth there (0: none).
  float X = 0, Xj = 0, Q = 0;
  JetMarch::Point turn;  // a jet that does not: the trace point of its last point drawn
};

// The lower edge of a jet that reaches the opposite wall, until it meets the layer that runs
// down the wall, the floor or the ceiling.
LowerEdge LowerEdgeToWall(Drawing& g, const WallJet& layer) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const JetArrival& a = g.m.arrival;
  LowerEdge r;
  g.o.LowerStart();
  ForEachEnvelope(j.March(g.Corrected()), va, AtLeast(va),
                  [&](const JetMarch& m, const Envelope& e) {
                    const float xl = e.xLower;
                    const double hl = g.H(e.yLower);
                    r.Q = 0;
                    if (D(m.X()) > D(j.length) - 2.1 && xl < j.length && hl < j.height &&
                        platform::AbsDegrees(a.phiW) < 45) {
                      r.X = F(D(a.I) - hl);
                      const float u = LayerSpeed(layer, r.X);
                      if (r.X > 0.1f && u >= va) r.Q = OuterDepthAt(layer, r.X, u);
                    }
                    const bool drawn = D(j.length) - r.Q > xl && hl > 0 && hl < j.height;
                    if (drawn) {
                      g.o.pen.LineTo(xl, hl);
                      r.lastXl = xl;
                      r.lastH = F(hl);
                      if (r.X > 0.1f) r.Xj = r.X;
                    }
                    if (D(j.length) - r.Q > xl && hl < 0.05) r.floorReached = true;
                    return drawn;
                  });
  return r;
}

// The lower edge of a jet that turns back short of the opposite wall, while it lies in the room.
LowerEdge LowerEdgeToTurn(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  LowerEdge r;
  g.o.LowerStart();
  ForEachEnvelope(j.March(g.Corrected()), va, AtLeast(va),
                  [&](const JetMarch& m, const Envelope& e) {
                    const float xl = e.xLower;
                    const double hl = g.H(e.yLower);
                    const bool drawn = xl < j.length && hl > 0 && hl < j.height;
                    if (drawn) {
                      g.o.pen.LineTo(xl, hl);
                      r.lastXl = xl;
                      r.turn = m.Snapshot();
                    }
                    if (xl < j.length && hl < 0) r.floorReached = true;
                    return drawn;
                  });
  return r;
}

// The lower part of an attached jet at the opposite wall: to the floor, or down the wall as a
// layer, or across to the wall.
void LowerPartAtWall(Drawing& g, const LowerEdge& lower, const WallJet& layer) {
  const WallNozzleJet& j = g.j;
  const JetArrival& a = g.m.arrival;
  if (lower.floorReached) {
    g.o.pen.LineTo(lower.lastXl, 0);
    g.o.pen.LineTo(j.length, 0);
    if (a.I > 0) g.o.pen.LineTo(j.length, a.I);
  } else if (lower.Q > 0) {
    g.o.WallLayer(layer, PlainLayer(layer), lower.Xj, a.I, lower.Xj, a.I, -1);
  } else {
    g.o.pen.LineTo(j.length, lower.lastH);
  }
}

// The upper part of an attached jet at the opposite wall: where the upper edge along the
// corrected axis meets the wall, then back to the attachment at xa.
void UpperPartAtWall(Drawing& g, float xa) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const JetArrival& a = g.m.arrival;
  JetMarch::Point turn;
  ForEachEnvelope(j.March(g.Corrected()), va, AtLeast(va),
                  [&](const JetMarch& m, const Envelope& e) {
                    const double hu = g.H(e.yUpper);
                    if (e.xUpper < j.length && hu < j.height) turn = m.Snapshot();
                    if (e.xUpper > j.length && hu < D(j.height) - 0.5) {
                      g.o.pen.LineTo(j.length, hu);
                      BackToAttachment(g, g.Corrected(), turn, xa, false);
                      g.o.pen.LineTo(xa, j.height);
                      return false;
                    }
                    if (e.xUpper > j.length && hu > D(j.height) - 0.5) {
                      if (a.I > 0) g.o.pen.LineTo(j.length, j.height);
                      g.o.pen.LineTo(xa, j.height);
                      return false;
                    }
                    return true;
                  });
}

void DrawAttached(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float xa = UpperEdgeToCeiling(g);
  if (!g.m.reachesWall) {
    const LowerEdge lower = LowerEdgeToTurn(g);
    if (lower.floorReached) g.o.pen.LineTo(lower.lastXl, 0);
    BackToAttachment(g, g.Corrected(), lower.turn, xa, lower.floorReached);
    g.o.pen.LineTo(xa, j.height);
    return;
  }
  const WallJet layer = LayerOf(g.m.arrival, WallBranch::Onward, j.allowedVelocity);
  LowerPartAtWall(g, LowerEdgeToWall(g, layer), layer);
  UpperPartAtWall(g, xa);
}

// The upper edge of a free jet that strikes the opposite wall and, where it meets the wall at
// under 45°, the branch of the layer that runs up the wall.
void FarWallUpper(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const JetArrival& a = g.m.arrival;
  const double deg = platform::AbsDegrees(a.phiW);
  const WallJet up = LayerOf(a, WallBranch::Back, va);
  bool near = false;
  float X = 0, Xu = 0, Q = 0;
  g.o.UpperStart();
  ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
    Q = 0;
    if (deg < 45 && D(m.X()) > D(j.length) - 5 && !near) {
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
      return true;
    }
    if (Q == 0) {
      g.o.ToJet(j.length, e.yUpper);
      g.o.pen.LineTo(j.length, a.I);
    }
    return false;
  });
  if (Q > 0 && Xu > 0.001f && deg < 45) {
    g.o.WallLayer(up, PlainLayer(up), Xu, F(D(j.height) - a.I), Xu, a.I, +1);
    g.o.pen.LineTo(j.length, a.I);
  }
}

// The lower edge of that jet, and the layer that runs down the wall or the way along the floor.
void FarWallLower(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const JetArrival& a = g.m.arrival;
  const double deg = platform::AbsDegrees(a.phiW);
  const WallJet down = LayerOf(a, WallBranch::Onward, va);
  bool floorReached = false, near = false;
  float lastXl = 0, Xl = 0, X = 0, Q = 0;
  g.o.LowerStart();
  ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
    const double hl = g.H(e.yLower);
    Q = 0;
    if (deg < 57 && D(m.X()) > D(j.length) - 2 && !near) {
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
    const bool beforeLayer = D(j.length) - Q > e.xLower;
    const bool drawn = beforeLayer && hl > 0;
    if (drawn) {
      g.o.pen.LineTo(e.xLower, hl);
      lastXl = e.xLower;
      Xl = X;
    } else if (Q == 0) {
      g.o.pen.LineTo(j.length, hl);
      g.o.pen.LineTo(j.length, a.I);
    }
    if (beforeLayer && hl < 0) floorReached = true;
    return drawn;
  });
  if (floorReached) {
    g.o.pen.LineTo(lastXl, 0);
    g.o.pen.LineTo(j.length, 0);
    g.o.pen.LineTo(j.length, a.I);
  } else if (Q > 0) {
    g.o.WallLayer(down, PlainLayer(down), Xl, a.I, 0, a.I, -1);
  }
}

void DrawFarWall(Drawing& g) {
  FarWallUpper(g);
  FarWallLower(g);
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

// The first arc of a layer under the ceiling, 3 m above the outlet (ψ = x / 3 on it), as far as
// ψ ≤ ψE: its upper edge below the ceiling. Returns xa, the last x drawn, where the layer's
// outline comes back along the ceiling.
float FirstArcUpper(Drawing& g) {
  const WallNozzleJet& j = g.j;
  float xa = 0;
  g.o.UpperStart();
  for (section::DistanceWalk w(j.Xs(), 0.01); w.On() && ArcAngle(w.t) <= g.m.psiE; w.Next()) {
    const float psi = ArcAngle(w.t);
    const double h = 3 * std::sin(D(psi));
    const double top = D(j.Hn) + 3 - 3 * std::cos(D(psi)) + CeilingLayerHalfWidth(j, h);
    if (CeilingLayerVelocity(j, h) >= j.allowedVelocity && top < j.height) {
      g.o.pen.LineTo(h, top);
      xa = w.t;
    }
  }
  return xa;
}

// The lower edge of the first arc, then of the second (3 m below the ceiling at xe) back up to
// the ceiling.
void ArcsLower(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  g.o.LowerStart();
  section::DistanceWalk out(j.Xs(), 0.01);
  for (; out.On() && ArcAngle(out.t) <= g.m.psiE; out.Next()) {
    const float psi = ArcAngle(out.t);
    const double h = 3 * std::sin(D(psi));
    if (CeilingLayerVelocity(j, h) >= va) {
      g.o.pen.LineTo(h, D(j.Hn) + 3 - 3 * std::cos(D(psi)) - CeilingLayerHalfWidth(j, h));
    }
  }
  for (section::DistanceWalk w(out.t, -0.01); w.On() && ArcAngle(w.t) >= 0; w.Next()) {
    const float psi = ArcAngle(w.t);
    const double r = D(g.m.xe) - 3 * std::sin(D(psi));
    if (CeilingLayerVelocity(j, r) >= va) {
      g.o.pen.LineTo(r, D(j.height) - 3 + 3 * std::cos(D(psi)) - CeilingLayerHalfWidth(j, r));
    }
  }
}

// The layer along the ceiling from xe while it is as fast as va and within the jet's reach,
// then back along the ceiling to xa.
void LayerDiesOut(Drawing& g, float xa) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  float xw = g.m.xe;
  float last = va;
  for (section::DistanceWalk w(g.m.xe, 0.01); w.On() && last >= va && w.t <= j.outlet.reach;
       w.Next()) {
    const float x = w.t;
    last = CeilingLayerVelocity(j, x);
    if (last >= va) {
      g.o.pen.LineTo(x, D(j.height) - CeilingLayerHalfWidth(j, x));
      xw = x;
    }
  }
  g.o.pen.LineTo(xw, j.height);
  g.o.pen.LineTo(xa, j.height);
}

// The layer along the ceiling that reaches the opposite wall and turns down it, then back
// along the ceiling to xa.
void LayerDownTheWall(Drawing& g, float xa) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const JetArrival a = CeilingArrival(j);
  const WallJet layer = LayerOf(a, WallBranch::Onward, va);
  const LayerSpeedAt u = [&](float t) { return CeilingLayerSpeed(j, layer, a, t); };
  float Q = 0, X = 0, Xj = 0;
  float last = va;
  for (section::DistanceWalk w(g.m.xe, 0.01); w.On() && last >= va && w.t <= j.outlet.reach;
       w.Next()) {
    const float x = w.t;
    last = CeilingLayerVelocity(j, x);
    const float b = CeilingLayerHalfWidth(j, x);
    if (D(x) > D(j.length) - 2) {
      X = b;
      const float ux = u(X);
      if (X > 0.1f && ux >= va && D(ux) < 1.5 * a.vw) Q = OuterDepthAt(layer, X, ux);
    }
    if (!(D(j.length) - Q > x)) break;
    g.o.pen.LineTo(x, D(j.height) - b);
    if (X > 0.1f) Xj = X;
  }
  if (Q == 0) {
    g.o.pen.LineTo(j.length, D(j.height) - Xj);
  } else {
    g.o.WallLayer(layer, u, Xj, j.height, Xj, j.height, -1);
  }
  g.o.pen.LineTo(j.length, j.height);
  g.o.pen.LineTo(xa, j.height);
}

void DrawCeiling(Drawing& g) {
  const float xa = FirstArcUpper(g);
  ArcsLower(g);
  if (g.m.reachesWall) {
    LayerDownTheWall(g, xa);
  } else {
    LayerDiesOut(g, xa);
  }
}

// The upper edge of a jet whose lower part reaches the floor, and where it meets the opposite
// wall at under 40°, the branch of the layer that runs up the wall. Returns the x where the
// edge comes down to the floor (0 where it ends otherwise).
float LowerPartUpper(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const JetArrival& a = g.m.arrival;
  const double deg = platform::AbsDegrees(a.phiW);
  const WallJet up = LayerOf(a, WallBranch::Back, va);
  const auto toArrival = [&] { g.o.pen.LineTo(j.length, a.I <= 0 ? 0.0 : D(a.I)); };
  bool near = false;
  float X = 0, Xu = 0, Q = 0, xu = 0, xf = 0;
  g.o.UpperStart();
  const section::PassEnd end =
      ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
        xu = e.xUpper;
        const double hu = g.H(e.yUpper);
        Q = 0;
        if (g.m.reachesWall && deg < 40 && D(m.X()) > D(j.length) - 2.2 && !near) {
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
          g.o.pen.LineTo(xu, hu);
          Xu = X;
          return true;
        }
        if (Q == 0) {
          g.o.pen.LineTo(j.length, hu);
          toArrival();
        }
        return false;
      });
  if (end != section::PassEnd::Stopped) {
    g.o.pen.LineTo(xu, 0);
    xf = xu;
  }
  if (g.m.reachesWall && Q > 0 && deg < 40) {
    g.o.WallLayer(up, PlainLayer(up), Xu, F(D(j.height) - a.I), Xu, a.I, +1);
    toArrival();
  }
  return xf;
}

void DrawLowerPart(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const float xf = LowerPartUpper(g);
  g.o.LowerStart();
  float xl = 0;
  ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch&, const Envelope& e) {
    xl = e.xLower;
    if (!(g.H(e.yLower) > 0)) return false;
    g.o.pen.LineTo(xl, g.H(e.yLower));
    return true;
  });
  g.o.pen.LineTo(xl, 0);
  if (g.m.reachesWall) {
    g.o.pen.LineTo(j.length, 0);
    if (g.m.arrival.I > 0) g.o.pen.LineTo(j.length, g.m.arrival.I);
  } else {
    g.o.pen.LineTo(xf, 0);
  }
}

void DrawFalls(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  for (const bool upper : {true, false}) {
    if (upper) {
      g.o.UpperStart();
    } else {
      g.o.LowerStart();
    }
    ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch&, const Envelope& e) {
      const float xe = upper ? e.xUpper : e.xLower;
      const double he = g.H(upper ? e.yUpper : e.yLower);
      if ((!upper || xe < j.length) && he > 0) {
        g.o.pen.LineTo(xe, he);
        return true;
      }
      g.o.pen.LineTo(xe, 0);
      g.o.pen.LineTo(g.m.xf, 0);
      return false;
    });
  }
}

}  // namespace

void DrawCoolingOutline(section::SectionTarget& target, const section::SectionFrame& frame,
                        const WallNozzleJet& jet, WallCoolingCase c, SeparationPlace place) {
  if (c == WallCoolingCase::None || c == WallCoolingCase::Strikes) return;
  const CoolingModel model = CoolingModelOf(jet, c);
  target.canvas.pen = target.pens.cold;
  Drawing g{jet, model, WallOutline(target, frame, jet)};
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
