#include "design/nozzle/wall/wall_nozzle_heating_outline.h"

#include <cmath>
#include <optional>

#include "design/nozzle/wall/wall_nozzle_outline.h"
#include "design/section/distance_walk.h"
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
void BackToFloorAttachment(Drawing& g, const TracePoint& turn, float xa, bool ceilingPending,
                           bool atWall) {
  JetMarch m = g.j.March(g.Corrected());
  StartBackFrom(m, turn);
  while (m.x > xa) {
    m.Back();
    if (m.v >= g.j.allowedVelocity) {
      const Envelope e = m.EdgesAt(g.j.allowedVelocity);
      const double zl = g.H(e.yUpper);
      if (atWall) {
        if (zl > 0 && e.xUpper > xa) {
          g.o.To(e.xUpper, zl);
        } else {
          g.o.To(m.x, 0);
        }
      } else if (zl > 0 && zl < g.j.height && e.xUpper > xa) {
        if (ceilingPending) {
          g.o.To(e.xUpper, 0);
          ceilingPending = false;
        }
        g.o.To(e.xUpper, zl);
      }
      if (!atWall && zl < 0) g.o.To(m.x, 0);
    }
    m.BackAdvance();
  }
  g.o.To(xa, 0);
}

void DrawAttachedFloor(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  // The lower edge along the plain axis down to the floor.
  float xa = 0;
  g.o.LowerStart();
  JetMarch m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (m.v >= va) {
      const Envelope e = m.EdgesAt(va);
      const double zl = g.H(e.yLower);
      if (e.xLower < j.length && zl > 0) {
        g.o.To(e.xLower, zl);
      } else {
        stop = true;
      }
      if (zl > 0) xa = e.xLower;
    } else {
      g.o.ToJet(m.x, m.y);
    }
  }
  // The upper edge along the corrected axis.
  const WallJet up = LayerOf(g.I(), kUp, va);
  bool atCeiling = false;
  float xc = 0, tS = 0, X = 0, Q = 0;
  TracePoint turn;
  g.o.UpperStart();
  m = j.March(g.Corrected());
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    const float xu = e.xUpper;
    const double zu = g.H(e.yUpper);
    if (g.m.reachesWall) {
      if (DegreesOf(g.I().phiW) < 60 && D(m.x) > D(j.length) - 2 && xu < j.length) {
        X = F(zu - g.zI());
        const float u = LayerSpeed(up, X);
        if (X > 0.1f && u >= va) Q = OuterDepthAt(up, X, u);
      } else {
        Q = 0;
      }
      if (D(j.length) - Q > xu && zu < j.height) {
        g.o.To(xu, zu);
        xc = xu;
        if (X > 0.1f) tS = X;
      } else {
        stop = true;
      }
      if (D(j.length) - Q > xu && zu > j.height) atCeiling = true;
    } else {
      if (xu < j.length && zu < j.height) {
        g.o.To(xu, zu);
        xc = xu;
      }
      if (xu >= j.length) {
        stop = true;
      } else {
        turn = PointOf(m);
      }
      if (xu < j.length && zu > j.height) atCeiling = true;
    }
  }
  if (!g.m.reachesWall) {
    if (atCeiling) g.o.To(xc, 0);
    BackToFloorAttachment(g, turn, xa, atCeiling, false);
    return;
  }
  // The upper part at the opposite wall.
  if (!atCeiling) {
    g.UpTheWall(up, tS, tS);
  } else {
    g.o.To(xc, j.height);
    g.o.To(j.length, j.height);
    if (g.zI() > 0 && g.zI() < j.height) g.o.To(j.length, g.zI());
  }
  // The lower part: where the lower edge along the corrected axis meets the opposite wall.
  m = j.March(g.Corrected());
  turn = {};
  for (; m.v >= va; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    const double zl = g.H(e.yLower);
    if (e.xLower < j.length && zl > 0) turn = PointOf(m);
    if (e.xLower > j.length && zl > 0.5) {
      g.o.To(j.length, zl);
      BackToFloorAttachment(g, turn, xa, false, true);
      return;
    }
    if (e.xLower > j.length && zl < 0.5) {
      g.o.To(j.length, 0);
      g.o.To(xa, 0);
      return;
    }
  }
}

void DrawFarWall(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const double deg = DegreesOf(g.I().phiW);
  const float vI = g.I().vw;
  // The upper edge, and the layer up the wall.
  const WallJet up = LayerOf(g.I(), kUp, va);
  bool atCeiling = false;
  float X = 0, Q = 0, tS = 0, xc = 0;
  g.o.UpperStart();
  JetMarch m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    const double zu = g.H(e.yUpper);
    Q = 0;
    if (deg < 57 && D(m.x) > D(j.length) - 3.7) {
      X = F(zu - g.zI());
      const float u = LayerSpeed(up, X);
      if (X > 0 && u >= va && D(u) < 1.5 * vI) Q = OuterDepthAt(up, X, u);
    }
    if (D(j.length) - Q > e.xUpper && zu < j.height) {
      g.o.To(e.xUpper, zu);
      tS = X;
      xc = e.xUpper;
    } else {
      if (Q == 0) {
        g.o.To(j.length, zu);
        g.o.To(j.length, g.zI());
      }
      stop = true;
    }
    if (D(j.length) - Q > e.xUpper && zu > j.height) atCeiling = true;
  }
  if (atCeiling) {
    g.o.To(xc, j.height);
    g.o.To(j.length, j.height);
    g.o.To(j.length, g.zI());
  } else if (Q > 0) {
    g.UpTheWall(up, tS, 0);
  }
  // The lower edge, and the layer down the wall.
  const WallJet down = LayerOf(g.I(), kDown, va);
  float tD = 0;
  X = 0;
  g.o.LowerStart();
  m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    const double zl = g.H(e.yLower);
    Q = 0;
    if (deg < 40 && D(m.x) > D(j.length) - 2) {
      X = F(g.zI() - zl);
      const float u = LayerSpeed(down, X);
      if (X > 0 && u >= va && D(u) < 1.5 * vI) Q = OuterDepthAt(down, X, u);
    }
    if (D(j.length) - Q > e.xLower) {
      g.o.To(e.xLower, zl);
      tD = X;
    } else {
      if (Q == 0) {
        g.o.To(j.length, zl);
        g.o.To(j.length, g.zI());
      }
      stop = true;
    }
  }
  if (Q > 0 && deg < 40) {
    g.DownTheWall(down, tD);
    g.o.To(j.length, g.zI());
  }
}

void DrawAlongCeiling(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const double deg = DegreesOf(g.I().phiW);
  const WallJet down = LayerOf(g.I(), kDown, va);
  const auto toArrival = [&] { g.o.To(j.length, g.zI() >= j.height ? D(j.height) : D(g.zI())); };
  bool stopped = false;
  float X = 0, Q = 0, tD = 0, xl = 0, xf = 0;
  g.o.LowerStart();
  JetMarch m = j.March();
  for (; m.v >= va && !stopped; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    xl = e.xLower;
    const double zl = g.H(e.yLower);
    if (g.m.reachesWall && deg < 40 && D(m.x) > D(j.length) - 2.2) {
      X = F(g.zI() - zl);
      const float u = LayerSpeed(down, X);
      if (X > 0 && u >= va) Q = OuterDepthAt(down, X, u);
    } else {
      Q = 0;
    }
    if (D(j.length) - Q > xl && zl > 0) {
      g.o.To(xl, zl);
      tD = X;
    } else {
      if (Q == 0) {
        g.o.To(j.length, zl);
        toArrival();
      }
      stopped = true;
    }
  }
  if (!stopped) {
    g.o.To(xl, j.height);
    xf = xl;
  }
  if (g.m.reachesWall && Q > 0 && deg < 40) {
    g.DownTheWall(down, tD);
    toArrival();
  }
  g.o.UpperStart();
  float xu = 0;
  m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    xu = e.xUpper;
    if (g.H(e.yUpper) >= j.height) {
      stop = true;
    } else {
      g.o.To(xu, g.H(e.yUpper));
    }
  }
  g.o.To(xu, j.height);
  if (g.m.reachesWall) {
    g.o.To(j.length, j.height);
    if (g.zI() < j.height) g.o.To(j.length, g.zI());
  } else {
    g.o.To(xf, j.height);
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
      g.o.To(D(xI) + t, D(j.height) - layer.Depth(t, um));
      last = t;
    }
  }
  for (section::DistanceWalk w(last, -0.01); w.On() && w.t > t0; w.Next()) {
    const float t = w.t;
    const float um = layer.Speed(t);
    if (um >= j.allowedVelocity) g.o.To(D(xI) + t, D(j.height) - layer.InnerDepth(t, um));
  }
}

void DrawStrikesCeiling(Drawing& g) {
  const WallNozzleJet& j = g.j;
  const float va = j.allowedVelocity;
  const float xI = g.m.xI;
  const bool steep = DegreesOf(g.I().phiW) > 45;
  const CeilingLayer layer(g.I(), va);
  float Q = 0, tD = 0;
  std::optional<float> xf;  // the last lower-edge point drawn
  g.o.LowerStart();
  JetMarch m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    const double zl = g.H(e.yLower);
    const float X = F(D(e.xLower) - xI);
    if (steep && g.H(m.y) > D(j.height) - 0.4) {
      if (X > 0) {
        const float um = layer.Speed(X);
        if (um >= va) Q = layer.Depth(X, um);
      } else {
        Q = 0;
      }
    } else {
      Q = 0;
    }
    if (D(j.height) - Q > zl && e.xLower < j.length) {
      g.o.To(e.xLower, zl);
      tD = X > 0 ? X : 0.01f;
      xf = e.xLower;
    }
    if (zl < Q) stop = true;
  }
  if (steep) {
    AlongTheCeiling(g, layer, tD);
  } else if (xf) {
    g.o.To(*xf, j.height);
  }
  g.o.To(xI, j.height);
  g.o.UpperStart();
  m = j.March();
  for (bool stop = false; m.v >= va && !stop; m.Advance()) {
    m.Step();
    if (!(m.v >= va)) continue;
    const Envelope e = m.EdgesAt(va);
    if (g.H(e.yUpper) < j.height) {
      g.o.To(e.xUpper, g.H(e.yUpper));
    } else {
      g.o.To(e.xUpper, j.height);
      g.o.To(xI, j.height);
      stop = true;
    }
  }
}

}  // namespace

void DrawCeilingStrike(section::SectionTarget& target, const section::SectionFrame& frame,
                       const WallNozzleJet& jet, bool mirrored) {
  const HeatingModel model = HeatingModelOf(jet, WallHeatingCase::StrikesCeiling);
  Drawing g{jet, model, WallOutline(target.canvas, frame, jet, mirrored)};
  DrawStrikesCeiling(g);
}

void DrawHeatingOutline(section::SectionTarget& target, const section::SectionFrame& frame,
                        const WallNozzleJet& jet, WallHeatingCase c) {
  if (c == WallHeatingCase::None || c == WallHeatingCase::StrikesFloor) return;
  const HeatingModel model = HeatingModelOf(jet, c);
  target.canvas.pen = target.pens.warm;
  Drawing g{jet, model, WallOutline(target.canvas, frame, jet)};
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
