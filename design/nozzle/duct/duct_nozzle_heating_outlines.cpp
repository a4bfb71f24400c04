// The outlines of the one-duct heating cases: each case's preparation, then its outline in the
// target's warm pen, every point through the frame's mapping. A value that only some paths
// would set (a return point, the last point drawn, a start distance on the wall) starts
// undefined here and the lines that depend on it are left out.
#include <cmath>
#include <optional>

#include "design/nozzle/duct/duct_nozzle_heating.h"
#include "design/nozzle/duct/duct_nozzle_outline.h"
#include "platform/core/numbers.h"

namespace mur5::duct_nozzle {
namespace {

using section::Envelope;
using section::JetMarch;
using section::Trajectory;
using section::WallBranch;
using section::WallJet;

using platform::D;

// A warm jet's layers on the far wall: P = S + T up the wall, P = S − T down it.
constexpr WallBranch kUp = WallBranch::Onward;
constexpr WallBranch kDown = WallBranch::Back;

// The back walk from the return point `from` along `t` while the axis lies beyond xFloor,
// drawing the lower edge of the forward jet (the upper formula of the backward direction). In
// the room (`atWall` false) a point strictly between floor and ceiling and beyond xFloor is
// drawn, the first of them reached along the floor with `pendingFloor`, and a point below the
// floor sends the outline to the floor under the axis; at the far wall every point not drawn
// goes to the floor. Ends on the floor at xFloor.
void BackToFloor(DuctOutline& o, Trajectory t, const std::optional<section::JetMarch::Point>& from,
                 double xFloor, bool pendingFloor, bool atWall) {
  if (from) {
    const auto beyondFloorX = [&](const JetMarch& m) { return m.RoomX() > xFloor; };
    bool tryBounds = true;
    o.WalkBackPoints(t, *from, beyondFloorX, [&](const JetMarch& m) {
      if (atWall) {
        const DuctOutline::Edges e = o.EdgesOf(m);
        if (e.yu > 0 && e.xu > xFloor)
          o.ToEdge(e.xu, e.yu);
        else
          o.ToFloor(m.RoomX());
        return;
      }
      // In the room an edge at or above the ceiling draws nothing and one below the floor sends
      // the outline to the floor under the axis: the edge's bounds settle most such points. They
      // are tried again only after a point whose edge was not drawn.
      bool belowFloor = false;
      const std::optional<DuctOutline::Edges> e = o.EdgesUnless(
          m,
          [&](const DuctOutline::Box&, const DuctOutline::Box& edge) {
            belowFloor = edge.yMax < 0;
            return belowFloor || (edge.yMin >= o.H && edge.yMin >= 0);
          },
          tryBounds);
      if (!e) {
        if (belowFloor) o.ToFloor(m.RoomX());
        return;
      }
      const double px = e->xu, py = e->yu;
      tryBounds = !(py > 0 && py < o.H && px > xFloor);
      if (py > 0 && py < o.H && px > xFloor) {
        if (pendingFloor) o.ToFloor(px);
        pendingFloor = false;
        o.ToEdge(px, py);
      }
      if (py < 0) o.ToFloor(m.RoomX());
    });
  }
  o.ToFloor(xFloor);
}

// Flag 2, the lower edge on the plain curve down to the floor, at the slow point the axis.
// Returns Jet_FloorX, the last lower edge above the floor (the outlet's x while there is none).
double FloorLowerEdge(DuctOutline& o) {
  const DuctJet& j = o.j;
  double xFloor = j.xo();
  o.FromOutletTo(0);
  const float va = j.allowedVelocity;
  section::ForEachPoint(j.March(), section::AtLeast(va), [&](const JetMarch& m) {
    if (!(m.Velocity() >= va)) {
      o.ToAxis(m);
      return true;
    }
    const DuctOutline::Edges e = o.RoomEdges(m.EdgesAt(va));
    const bool inside = e.xl < o.L && e.yl > 0;
    if (inside) o.ToEdge(e.xl, e.yl);
    if (e.yl > 0) xFloor = e.xl;
    return inside;
  });
  return xFloor;
}

// What the upper edge of the floor-attached jet left.
struct FloorUpper {
  bool onCeiling = false;
  std::optional<double> lastX;                   // the last upper edge drawn
  std::optional<section::JetMarch::Point> turn;  // the return point (jets that stay in the room)
  float z0 = 0;                                  // where the wall jet up the wall starts
  double xw = 0;                                 // the wall offset of the last point
};

FloorUpper FloorUpperEdge(DuctOutline& o, Trajectory corrected, const DuctJetImpact& im,
                          const WallJet& up) {
  const DuctJet& j = o.j;
  const double L = o.L, H = o.H;
  FloorUpper r;
  double z = 0;
  bool tryBounds = true;
  o.FromOutletTo(1);
  o.WalkPoints(corrected, [&](const JetMarch& m) {
    if (!im.AxisReachesWall) {
      // Short of the far wall an upper edge above the ceiling only marks the ceiling: the edge's
      // bounds settle most such points. They are tried again only after a point whose edge was
      // not drawn.
      const std::optional<DuctOutline::Edges> e = o.EdgesUnless(
          m,
          [&](const DuctOutline::Box&, const DuctOutline::Box& edge) {
            return edge.xMax < L && edge.yMin > H;
          },
          tryBounds);
      if (!e) {
        r.onCeiling = true;
        r.turn = m.Snapshot();
        return true;
      }
      const double gx = e->xu, gy = e->yu;
      tryBounds = !(gx < L && gy < H);
      if (gx < L && gy < H) {
        o.ToEdge(gx, gy);
        r.lastX = gx;
      }
      if (gx < L && gy > H) r.onCeiling = true;
      if (gx >= L) return false;
      r.turn = m.Snapshot();
      return true;
    }
    const DuctOutline::Edges e = o.EdgesOf(m);
    const double gx = e.xu, gy = e.yu;
    if (platform::AbsDegrees(im.thetaW) < 60 && m.RoomX() > L - 2 && gx < L) {
      z = gy - im.K;
      float vw = 0;
      if (z > 0.1) {
        const double xw = o.Thickness(up, z, vw);
        if (vw >= j.allowedVelocity) r.xw = xw;
      }
    } else {
      r.xw = 0;
    }
    if (L - r.xw > gx && gy > H) r.onCeiling = true;
    if (!(L - r.xw > gx && gy < H)) return false;
    o.ToEdge(gx, gy);
    if (z > 0.1) r.z0 = static_cast<float>(z);
    r.lastX = gx;
    return true;
  });
  return r;
}

// Flag 2 at the far wall, the lower edge continuing on the far side: from where it reaches the
// wall high up back along the floor side, or, near the floor, along the floor.
void FloorLowerAtWall(DuctOutline& o, Trajectory corrected, double xFloor) {
  bool stopped = false, nearFloor = false;
  double lastY = 0;
  std::optional<section::JetMarch::Point> turn;
  o.WalkEdges(corrected, [&](const JetMarch& m, const DuctOutline::Edges& e) {
    lastY = e.yl;
    if (e.xl < o.L && e.yl > 0) turn = m.Snapshot();
    if (e.xl > o.L && e.yl > 0.5) stopped = true;
    if (e.xl > o.L && e.yl < 0.5) nearFloor = true;
    return !stopped && !nearFloor;
  });
  if (stopped) {
    o.ToWall(lastY);
    BackToFloor(o, corrected, turn, xFloor, false, true);
  } else if (nearFloor) {
    o.ToWall(0);
    o.ToFloor(xFloor);
  }
}

// Flag 2: the jet attached to the floor, with its wall jet up the far wall.
void FloorAttachedJet(DuctOutline& o) {
  const DuctJet& j = o.j;
  const Trajectory corrected = DuctFloorCurve(j).trajectory;
  const DuctJetImpact im = ImpactPass(j, corrected, true, ImpactRule::BeforeWall);
  const WallJet up = j.Layer(im.vw, im.b, im.thetaW, kUp);
  const double xFloor = FloorLowerEdge(o);
  const FloorUpper upper = FloorUpperEdge(o, corrected, im, up);
  if (!im.AxisReachesWall) {
    if (upper.onCeiling && upper.lastX) o.ToFloor(*upper.lastX);
    BackToFloor(o, corrected, upper.turn, xFloor, upper.onCeiling, false);
    return;
  }
  if (!upper.onCeiling) {
    o.FarWallJet(up, im.K, upper.z0, o.H - im.K, upper.z0, true);
  } else {
    if (upper.lastX) o.ToCeiling(*upper.lastX);
    o.ToCeiling(o.L);
    if (im.K > 0 && im.K < o.H) o.ToWall(im.K);
  }
  FloorLowerAtWall(o, corrected, xFloor);
}

// The wall offset of an edge in the zone before the far wall: the layer's outer boundary at the
// distance z along the wall, where the layer is at least va and slower than 1.5 times the jet's
// arrival; 0 otherwise.
double FreeWallOffset(const DuctOutline& o, const WallJet& layer, const DuctJetImpact& im,
                      double z) {
  if (!(z > 0)) return 0;
  float vw = 0;
  const double xw = o.Thickness(layer, z, vw);
  return vw >= o.j.allowedVelocity && 1.5 * im.vw > vw ? xw : 0;
}

// Flag 3: the free jet to the far wall, with wall jets up and down it.
void FreeJetToWall(DuctOutline& o) {
  const DuctJet& j = o.j;
  const double L = o.L, H = o.H;
  const DuctJetImpact im = ImpactPass(j, o.Free(), false, ImpactRule::BeforeWall);
  const WallJet up = j.Layer(im.vw, im.b, im.thetaW, kUp);
  const WallJet down = j.Layer(im.vw, im.b, im.thetaW, kDown);
  const double degrees = platform::AbsDegrees(im.thetaW);
  // The upper edge, and the wall jet up the wall.
  bool onCeiling = false;
  std::optional<double> lastX;
  double z = 0, xw = 0;
  float z0 = 0;
  o.FromOutletTo(1);
  o.WalkEdges(o.Free(), [&](const JetMarch& m, const DuctOutline::Edges& e) {
    xw = 0;
    if (degrees < 57 && m.RoomX() > L - 2) {
      z = e.yu - im.K;
      xw = FreeWallOffset(o, up, im, z);
    }
    if (L - xw > e.xu && e.yu > H) onCeiling = true;
    if (L - xw > e.xu && e.yu < H) {
      o.ToEdge(e.xu, e.yu);
      z0 = static_cast<float>(z);
      lastX = e.xu;
      return true;
    }
    if (xw == 0) {
      o.ToWall(e.yu);
      o.ToWall(im.K);
    }
    return false;
  });
  if (onCeiling) {
    if (lastX) o.ToCeiling(*lastX);
    o.ToCeiling(L);
    o.ToWall(im.K);
  } else if (xw > 0) {
    o.FarWallJet(up, im.K, z0, H - im.K, 0, true);
  }
  // The lower edge, and the wall jet down the wall.
  z = 0;
  xw = 0;
  float z1 = 0;
  o.FromOutletTo(0);
  o.WalkEdges(o.Free(), [&](const JetMarch& m, const DuctOutline::Edges& e) {
    xw = 0;
    if (degrees < 40 && m.RoomX() > L - 2) {
      z = static_cast<double>(im.K) - e.yl;
      xw = FreeWallOffset(o, down, im, z);
    }
    if (L - xw > e.xl) {
      o.ToEdge(e.xl, e.yl);
      z1 = static_cast<float>(z);
      return true;
    }
    if (xw == 0) {
      o.ToWall(e.yl);
      o.ToWall(im.K);
    }
    return false;
  });
  if (xw > 0 && degrees < 40) {
    o.FarWallJet(down, im.K, z1, im.K, z1, false);
    o.ToWall(im.K);
  }
}

// Flag 7: the upper edge along the ceiling; the lower edge with a wall jet down the far wall
// when the axis passes it.
void CeilingAttachedJet(DuctOutline& o) {
  const DuctJet& j = o.j;
  const double L = o.L, H = o.H;
  const DuctJetImpact im = ImpactPass(j, o.Free(), true, ImpactRule::PastWallFast);
  const WallJet down = j.Layer(im.vw, im.b, im.thetaW, kDown);
  const double degrees = platform::AbsDegrees(im.thetaW);
  auto toArrival = [&] { o.ToWall(im.K < H ? D(im.K) : H); };
  // The lower edge.
  bool stopped = false;
  double z = 0, xw = 0;
  float z1 = 0;
  std::optional<double> lastXl, endX;
  o.FromOutletTo(0);
  o.WalkEdges(o.Free(), [&](const JetMarch& m, const DuctOutline::Edges& e) {
    lastXl = e.xl;
    if (im.AxisPassesWall && degrees < 40 && m.RoomX() > L - 2.2) {
      z = static_cast<double>(im.K) - e.yl;
      if (z > 0) {
        float vw = 0;
        const double offset = o.Thickness(down, z, vw);
        if (vw >= j.allowedVelocity) xw = offset;
      }
    } else {
      xw = 0;
    }
    if (L - xw > e.xl && e.yl > 0) {
      o.ToEdge(e.xl, e.yl);
      z1 = static_cast<float>(z);
      return true;
    }
    if (xw == 0) {
      o.ToWall(e.yl);
      toArrival();
    }
    stopped = true;
    return false;
  });
  if (!stopped && lastXl) {
    o.ToCeiling(*lastXl);
    endX = lastXl;
  }
  if (im.AxisPassesWall && xw > 0 && degrees < 40) {
    o.FarWallJet(down, im.K, z1, im.K, z1, false);
    toArrival();
  }
  // The upper edge up to the ceiling.
  std::optional<double> lastXu;
  o.FromOutletTo(1);
  o.WalkEdges(o.Free(), [&](const JetMarch&, const DuctOutline::Edges& e) {
    lastXu = e.xu;
    if (!(e.yu < H)) return false;
    o.ToEdge(e.xu, e.yu);
    return true;
  });
  if (lastXu) o.ToCeiling(*lastXu);
  if (im.AxisPassesWall) {
    o.ToCeiling(L);
    if (im.K < H) o.ToWall(im.K);
  } else if (endX) {
    o.ToCeiling(*endX);
  }
}

// Flag 8: both edges up to the ceiling and along it to the last axis point below the ceiling.
void CeilingStrike(DuctOutline& o) {
  const double xCeiling = CeilingX(o.j);
  for (const bool upper : {false, true}) {
    o.FromOutletTo(upper ? 1 : 0);
    o.WalkEdges(o.Free(), [&](const JetMarch&, const DuctOutline::Edges& e) {
      const double x = upper ? e.xu : e.xl, y = upper ? e.yu : e.yl;
      if (y < o.H) {
        o.ToEdge(x, y);
        return true;
      }
      o.ToCeiling(x);
      o.ToCeiling(xCeiling);
      return false;
    });
  }
}

}  // namespace

void DrawDuctHeatingJet(section::SectionTarget& target, const section::SectionFrame& frame,
                        const DuctJet& jet, const nozzle::NozzleJetCases& cases) {
  if (RefusalOf(jet, false, true) != DuctJetRefusal::None) return;
  DuctOutline o(target, frame, jet, target.pens.warm);
  if (cases.Nozzle_DuctJetCase2) FloorAttachedJet(o);
  if (cases.Nozzle_DuctJetCase3) FreeJetToWall(o);
  if (cases.Nozzle_DuctJetCase5) DyingJet(o);
  if (cases.Nozzle_DuctJetCase7) CeilingAttachedJet(o);
  if (cases.Nozzle_DuctJetCase8) CeilingStrike(o);
}

}  // namespace mur5::duct_nozzle
