#include "design/nozzle/wall/wall_nozzle_heating_outline.h"

#include <cmath>
#include <optional>

#include "design/nozzle/wall/wall_nozzle_outline.h"
#include "design/section/distance_walk.h"
#include "design/section/march_pass.h"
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

// A warm jet's layers on the opposite wall: P = S + T for the one running up the wall, P = S − T
// for the one running down it.
constexpr WallBranch kUp = WallBranch::Onward;
constexpr WallBranch kDown = WallBranch::Back;

struct Drawing {
  const WallNozzleJet& j;
  const HeatingModel& m;
  WallOutline o;

  double H(float y) const { return D(j.Hn) + y; }
  Trajectory Corrected() const { return AttachedAxis(j, m.lowest, m.c, BendSurface::Floor); }
  const JetArrival& I() const { return m.impingement; }
  float zI() const { return m.impingement.I; }

  // The layer up the wall from t0, back to t1, and down the wall from t0.
  void UpTheWall(const WallJet& up, float t0, float t1) {
    o.WallLayer(up, PlainLayer(up), t0, F(D(j.height) - zI()), t1, zI(), +1);
  }
  void DownTheWall(const WallJet& down, float t0) {
    o.WallLayer(down, PlainLayer(down), t0, zI(), t0, zI(), -1);
  }
};

// Back from `turn` along the corrected axis while x > xa, drawing the jet's lower edge (the
// upper-edge formula with the backward direction) and the floor where the edge lies below it;
// `atWall` (the jet that reached the opposite wall high up) takes the floor wherever the edge
// is not above it beyond xa. With `ceilingPending`, the first point is reached along the floor
// below it.
void BackToFloorAttachment(Drawing& g, const JetMarch::Point& turn, float xa, bool ceilingPending,
                           bool atWall) {
  const WallNozzleJet& j = g.j;
  const auto beyondAttachment = [xa](const JetMarch& m) { return m.X() > xa; };
  section::ForEachEnvelopeBack(j.March(g.Corrected()), turn, j.allowedVelocity, beyondAttachment,
                               [&](const JetMarch& m, const Envelope& e) {
                                 const double zl = g.H(e.yUpper);
                                 if (atWall) {
                                   if (zl > 0 && e.xUpper > xa) {
                                     g.o.pen.LineTo(e.xUpper, zl);
                                   } else {
                                     g.o.pen.LineTo(m.X(), 0);
                                   }
                                 } else if (zl > 0 && zl < j.height && e.xUpper > xa) {
                                   if (ceilingPending) {
                                     g.o.pen.LineTo(e.xUpper, 0);
                                     ceilingPending = false;
                                   }
                                   g.o.pen.LineTo(e.xUpper, zl);
                                 }
                                 if (!atWall && zl < 0) g.o.pen.LineTo(m.X(), 0);
                               });
  g.o.pen.LineTo(xa, 0);
}

// The lower edge of a jet attached to the floor along the plain axis down to the floor, ending
// on the axis point where the velocity falls below va. Returns xa, the last x of the edge above
// the floor, where the jet attaches.
float LowerEdgeToFloor(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  float xa = 0;
  g.o.LowerStart();
  ForEachPoint(j.March(), AtLeast(va), [&](const JetMarch& m) {
    if (!(m.Velocity() >= va)) {
      g.o.ToJet(m.X(), m.Y());
      return true;
    }
    const Envelope e = m.EdgesAt(va);
    const double zl = g.H(e.yLower);
    const bool inRoom = e.xLower < j.length && zl > 0;
    if (inRoom) g.o.pen.LineTo(e.xLower, zl);
    if (zl > 0) xa = e.xLower;
    return inRoom;
  });
  return xa;
}

// What the upper edge along the corrected axis leaves for the rest of the outline.
struct UpperEdge {
  bool atCeiling = false;
  float xc = 0;  // the last x drawn
  // A jet that reaches the opposite wall: the height along the wall of the last point within
  // 2 m of it, the last such height above 0.1 m, and the layer's depth there (0: none).
  float X = 0, tS = 0, Q = 0;
  JetMarch::Point turn;  // a jet that does not: the trace point of its last point short of it
};

// The upper edge of a jet that reaches the opposite wall, until it meets the layer that runs up
// the wall or the ceiling.
UpperEdge UpperEdgeToWall(Drawing& g, const WallJet& up) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  UpperEdge r;
  g.o.UpperStart();
  ForEachEnvelope(
      j.March(g.Corrected()), va, AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
        const float xu = e.xUpper;
        const double zu = g.H(e.yUpper);
        if (platform::AbsDegrees(g.I().phiW) < 60 && D(m.X()) > D(j.length) - 2 && xu < j.length) {
          r.X = F(zu - g.zI());
          const float u = LayerSpeed(up, r.X);
          if (r.X > 0.1f && u >= va) r.Q = OuterDepthAt(up, r.X, u);
        } else {
          r.Q = 0;
        }
        const bool drawn = D(j.length) - r.Q > xu && zu < j.height;
        if (drawn) {
          g.o.pen.LineTo(xu, zu);
          r.xc = xu;
          if (r.X > 0.1f) r.tS = r.X;
        }
        if (D(j.length) - r.Q > xu && zu > j.height) r.atCeiling = true;
        return drawn;
      });
  return r;
}

// The upper edge of a jet that turns back short of the opposite wall, as far as the wall.
UpperEdge UpperEdgeToTurn(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  UpperEdge r;
  g.o.UpperStart();
  ForEachEnvelope(j.March(g.Corrected()), va, AtLeast(va),
                  [&](const JetMarch& m, const Envelope& e) {
                    const float xu = e.xUpper;
                    const double zu = g.H(e.yUpper);
                    if (xu < j.length && zu < j.height) {
                      g.o.pen.LineTo(xu, zu);
                      r.xc = xu;
                    }
                    const bool beforeWall = !(xu >= j.length);
                    if (beforeWall) r.turn = m.Snapshot();
                    if (xu < j.length && zu > j.height) r.atCeiling = true;
                    return beforeWall;
                  });
  return r;
}

// The lower part of a floor-attached jet at the opposite wall: where the lower edge along the
// corrected axis meets the wall, then back to the attachment at xa.
void LowerPartAtWall(Drawing& g, float xa) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  JetMarch::Point turn;
  ForEachEnvelope(j.March(g.Corrected()), va, AtLeast(va),
                  [&](const JetMarch& m, const Envelope& e) {
                    const double zl = g.H(e.yLower);
                    if (e.xLower < j.length && zl > 0) turn = m.Snapshot();
                    if (e.xLower > j.length && zl > 0.5) {
                      g.o.pen.LineTo(j.length, zl);
                      BackToFloorAttachment(g, turn, xa, false, true);
                      return false;
                    }
                    if (e.xLower > j.length && zl < 0.5) {
                      g.o.pen.LineTo(j.length, 0);
                      g.o.pen.LineTo(xa, 0);
                      return false;
                    }
                    return true;
                  });
}

void DrawAttachedFloor(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float xa = LowerEdgeToFloor(g);
  if (!g.m.reachesWall) {
    const UpperEdge upper = UpperEdgeToTurn(g);
    if (upper.atCeiling) g.o.pen.LineTo(upper.xc, 0);
    BackToFloorAttachment(g, upper.turn, xa, upper.atCeiling, false);
    return;
  }
  const WallJet up = LayerOf(g.I(), kUp, j.allowedVelocity);
  const UpperEdge upper = UpperEdgeToWall(g, up);
  // The upper part at the opposite wall.
  if (!upper.atCeiling) {
    g.UpTheWall(up, upper.tS, upper.tS);
  } else {
    g.o.pen.LineTo(upper.xc, j.height);
    g.o.pen.LineTo(j.length, j.height);
    if (g.zI() > 0 && g.zI() < j.height) g.o.pen.LineTo(j.length, g.zI());
  }
  LowerPartAtWall(g, xa);
}

// The upper edge of a warm free jet that strikes the opposite wall, and the layer up the wall
// or along the ceiling.
void FarWallUpper(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const double deg = platform::AbsDegrees(g.I().phiW);
  const float vI = g.I().vw;
  const WallJet up = LayerOf(g.I(), kUp, va);
  bool atCeiling = false;
  float X = 0, Q = 0, tS = 0, xc = 0;
  g.o.UpperStart();
  ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
    const double zu = g.H(e.yUpper);
    Q = 0;
    if (deg < 57 && D(m.X()) > D(j.length) - 3.7) {
      X = F(zu - g.zI());
      const float u = LayerSpeed(up, X);
      if (X > 0 && u >= va && D(u) < 1.5 * vI) Q = OuterDepthAt(up, X, u);
    }
    const bool drawn = D(j.length) - Q > e.xUpper && zu < j.height;
    if (drawn) {
      g.o.pen.LineTo(e.xUpper, zu);
      tS = X;
      xc = e.xUpper;
    } else if (Q == 0) {
      g.o.pen.LineTo(j.length, zu);
      g.o.pen.LineTo(j.length, g.zI());
    }
    if (D(j.length) - Q > e.xUpper && zu > j.height) atCeiling = true;
    return drawn;
  });
  if (atCeiling) {
    g.o.pen.LineTo(xc, j.height);
    g.o.pen.LineTo(j.length, j.height);
    g.o.pen.LineTo(j.length, g.zI());
  } else if (Q > 0) {
    g.UpTheWall(up, tS, 0);
  }
}

// The lower edge of that jet, and the layer down the wall.
void FarWallLower(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const double deg = platform::AbsDegrees(g.I().phiW);
  const float vI = g.I().vw;
  const WallJet down = LayerOf(g.I(), kDown, va);
  float tD = 0, X = 0, Q = 0;
  g.o.LowerStart();
  ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
    const double zl = g.H(e.yLower);
    Q = 0;
    if (deg < 40 && D(m.X()) > D(j.length) - 2) {
      X = F(g.zI() - zl);
      const float u = LayerSpeed(down, X);
      if (X > 0 && u >= va && D(u) < 1.5 * vI) Q = OuterDepthAt(down, X, u);
    }
    if (D(j.length) - Q > e.xLower) {
      g.o.pen.LineTo(e.xLower, zl);
      tD = X;
      return true;
    }
    if (Q == 0) {
      g.o.pen.LineTo(j.length, zl);
      g.o.pen.LineTo(j.length, g.zI());
    }
    return false;
  });
  if (Q > 0 && deg < 40) {
    g.DownTheWall(down, tD);
    g.o.pen.LineTo(j.length, g.zI());
  }
}

void DrawFarWall(Drawing& g) {
  FarWallUpper(g);
  FarWallLower(g);
}

// The lower edge of a warm jet that rises along the ceiling, and where it meets the opposite
// wall at under 40°, the layer down the wall. Returns the x where the edge comes up to the
// ceiling (0 where it ends otherwise).
float AlongCeilingLower(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const double deg = platform::AbsDegrees(g.I().phiW);
  const WallJet down = LayerOf(g.I(), kDown, va);
  const auto toArrival = [&] {
    g.o.pen.LineTo(j.length, g.zI() >= j.height ? D(j.height) : D(g.zI()));
  };
  float X = 0, Q = 0, tD = 0, xl = 0, xf = 0;
  g.o.LowerStart();
  const section::PassEnd end =
      ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch& m, const Envelope& e) {
        xl = e.xLower;
        const double zl = g.H(e.yLower);
        if (g.m.reachesWall && deg < 40 && D(m.X()) > D(j.length) - 2.2) {
          X = F(g.zI() - zl);
          const float u = LayerSpeed(down, X);
          if (X > 0 && u >= va) Q = OuterDepthAt(down, X, u);
        } else {
          Q = 0;
        }
        if (D(j.length) - Q > xl && zl > 0) {
          g.o.pen.LineTo(xl, zl);
          tD = X;
          return true;
        }
        if (Q == 0) {
          g.o.pen.LineTo(j.length, zl);
          toArrival();
        }
        return false;
      });
  if (end != section::PassEnd::Stopped) {
    g.o.pen.LineTo(xl, j.height);
    xf = xl;
  }
  if (g.m.reachesWall && Q > 0 && deg < 40) {
    g.DownTheWall(down, tD);
    toArrival();
  }
  return xf;
}

void DrawAlongCeiling(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const float xf = AlongCeilingLower(g);
  g.o.UpperStart();
  float xu = 0;
  ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch&, const Envelope& e) {
    xu = e.xUpper;
    if (g.H(e.yUpper) >= j.height) return false;
    g.o.pen.LineTo(xu, g.H(e.yUpper));
    return true;
  });
  g.o.pen.LineTo(xu, j.height);
  if (g.m.reachesWall) {
    g.o.pen.LineTo(j.length, j.height);
    if (g.zI() < j.height) g.o.pen.LineTo(j.length, g.zI());
  } else {
    g.o.pen.LineTo(xf, j.height);
  }
}

// The layer along the ceiling from t0: out along its depth while t ≤ L − xI, back along its
// inner depth while t > t0.
void AlongTheCeiling(Drawing& g, const CeilingLayer& layer, float t0) {
  const WallNozzleJet& j = g.j;
  const float xI = g.m.xI;
  float last = 0;
  for (section::DistanceWalk w(t0, 0.01); w.On() && D(w.t) <= D(j.length) - xI; w.Next()) {
    const float t = w.t;
    const float um = layer.Speed(t);
    if (um >= j.allowedVelocity) {
      g.o.pen.LineTo(D(xI) + t, D(j.height) - layer.Depth(t, um));
      last = t;
    }
  }
  for (section::DistanceWalk w(last, -0.01); w.On() && w.t > t0; w.Next()) {
    const float t = w.t;
    const float um = layer.Speed(t);
    if (um >= j.allowedVelocity) g.o.pen.LineTo(D(xI) + t, D(j.height) - layer.InnerDepth(t, um));
  }
}

// Is the lower edge of the point at half-width r, or at any half-width up to r, sure to lie on
// or above the floor and either beyond the opposite wall or on or above the ceiling? Such an edge
// neither ends the lower edge's pass nor is drawn, where the layer under the ceiling adds no
// depth. Its coordinates are the axis coordinates plus or minus r times a sine or a cosine,
// rounded; as |sin|, |cos| ≤ 1 and every rounding is monotone, the same sums with r itself, or
// with anything larger, bound them.
bool LowerEdgeIdle(const Drawing& g, const JetMarch& m, double r) {
  const double a = std::abs(r);
  const double zl = g.H(F(D(m.Y()) - a));
  return zl >= 0 && (zl >= g.j.height || F(D(m.X()) - a) >= g.j.length);
}

void DrawStrikesCeiling(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const float xI = g.m.xI;
  const bool steep = platform::AbsDegrees(g.I().phiW) > 45;
  const CeilingLayer layer(g.I(), va);
  float Q = 0, tD = 0;
  std::optional<float> xf;  // the last lower-edge point drawn
  g.o.LowerStart();
  ForEachPoint(j.March(), AtLeast(va), [&](const JetMarch& m) {
    if (!(m.Velocity() >= va)) return true;
    // Where the layer's depth does not count, a point whose edge a bound of the half-width (no
    // logarithm), or the half-width itself (no direction), shows idle needs no envelope.
    const bool layerDepth = steep && g.H(m.Y()) > D(j.height) - 0.4;
    if (!layerDepth && LowerEdgeIdle(g, m, m.HalfWidthBound(va))) {
      Q = 0;
      return true;
    }
    const float r = m.HalfWidth(va);
    if (!layerDepth && LowerEdgeIdle(g, m, r)) {
      Q = 0;
      return true;
    }
    const Envelope e = m.EdgesWith(r);
    const double zl = g.H(e.yLower);
    const float X = F(D(e.xLower) - xI);
    if (layerDepth && X > 0) {
      const float um = layer.Speed(X);
      if (um >= va) Q = layer.Depth(X, um);  // else the depth of the point before
    } else {
      Q = 0;
    }
    if (D(j.height) - Q > zl && e.xLower < j.length) {
      g.o.pen.LineTo(e.xLower, zl);
      tD = X > 0 ? X : 0.01f;
      xf = e.xLower;
    }
    return !(zl < Q);
  });
  if (steep) {
    AlongTheCeiling(g, layer, tD);
  } else if (xf) {
    g.o.pen.LineTo(*xf, j.height);
  }
  g.o.pen.LineTo(xI, j.height);
  g.o.UpperStart();
  ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch&, const Envelope& e) {
    if (g.H(e.yUpper) < j.height) {
      g.o.pen.LineTo(e.xUpper, g.H(e.yUpper));
      return true;
    }
    g.o.pen.LineTo(e.xUpper, j.height);
    g.o.pen.LineTo(xI, j.height);
    return false;
  });
}

}  // namespace

void DrawCeilingStrikes(section::SectionTarget& target, const section::SectionFrame& frame,
                        const WallNozzleJet& jet) {
  // Both jets are the same jet, one of them mirrored: one model serves both.
  const HeatingModel model = HeatingModelOf(jet, WallHeatingCase::StrikesCeiling);
  for (const bool mirrored : {false, true}) {
    Drawing g{jet, model, WallOutline(target, frame, jet, mirrored)};
    DrawStrikesCeiling(g);
  }
}

void DrawHeatingOutline(section::SectionTarget& target, const section::SectionFrame& frame,
                        const WallNozzleJet& jet, WallHeatingCase c) {
  if (c == WallHeatingCase::None || c == WallHeatingCase::StrikesFloor) return;
  const HeatingModel model = HeatingModelOf(jet, c);
  target.canvas.pen = target.pens.warm;
  Drawing g{jet, model, WallOutline(target, frame, jet)};
  switch (c) {
    case WallHeatingCase::AttachedFloor:
      DrawAttachedFloor(g);
      break;
    case WallHeatingCase::FarWall:
      DrawFarWall(g);
      break;
    case WallHeatingCase::DiesOut:
      g.o.DiesOut();
      break;
    case WallHeatingCase::AlongCeiling:
      DrawAlongCeiling(g);
      break;
    case WallHeatingCase::StrikesCeiling:
      DrawStrikesCeiling(g);
      break;
    case WallHeatingCase::None:
    case WallHeatingCase::StrikesFloor:
      break;
  }
}

}  // namespace mur5::wall_nozzle
