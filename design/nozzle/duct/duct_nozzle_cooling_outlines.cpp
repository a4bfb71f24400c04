// The outlines of the one-duct cooling cases: each case's preparation, then its outline in the
// target's cold pen, every point through the frame's mapping.
#include <cmath>
#include <optional>

#include "design/nozzle/duct/duct_nozzle_cooling.h"
#include "design/nozzle/duct/duct_nozzle_outline.h"
#include "platform/core/numbers.h"

namespace mur5::duct_nozzle {
namespace {

using section::JetMarch;
using section::Trajectory;
using section::WallBranch;
using section::WallJet;

// The way back along the upper side of an attached jet from `from` to the ceiling point xCeil:
// at each point with v ≥ va the backward edge; `floorFirst` draws down to the floor before the
// first of them; `ceilingElse` sends every point that is not drawn to the ceiling above it,
// otherwise only points above the ceiling.
void BackUnderCeiling(DuctOutline& o, Trajectory t, const section::JetMarch::Point& from,
                      double xCeil, bool floorFirst, bool ceilingElse) {
  bool pendingFloor = floorFirst;
  const auto beyondCeilingX = [&](const JetMarch& m) { return m.RoomX() > xCeil; };
  o.WalkBack(t, from, beyondCeilingX, [&](const JetMarch& m, const DuctOutline::Edges& e) {
    const double xe = e.xl, ye = e.yl;
    const bool under = ceilingElse ? ye < o.H : ye > 0 && ye < o.H;
    if (under && xe > xCeil) {
      if (pendingFloor) o.ToFloor(xe);
      pendingFloor = false;
      o.ToEdge(xe, ye);
    } else if (ceilingElse || ye > o.H) {
      o.ToCeiling(m.RoomX());
    }
  });
  o.ToCeiling(xCeil);
}

// Flag 2, the upper edge on the free curve up to the ceiling, at the slow point the axis.
// Returns x_ceil, the last upper edge under the ceiling (the outlet's x while there is none).
double AttachedUpperEdge(DuctOutline& o) {
  const DuctJet& j = o.j;
  double xCeil = j.xo();
  o.FromOutletTo(1);
  const float va = j.allowedVelocity;
  section::ForEachPoint(j.March(), section::AtLeast(va), [&](const JetMarch& m) {
    if (!(m.Velocity() >= va)) {
      o.ToAxis(m);
      return true;
    }
    const DuctOutline::Edges e = o.RoomEdges(m.EdgesAt(va));
    const bool inside = e.xu < o.L && e.yu < o.H;
    if (inside) o.ToEdge(e.xu, e.yu);
    if (e.yu < o.H) xCeil = e.xu;
    return inside;
  });
  return xCeil;
}

// What the lower edge of the attached jet left: the last edge point drawn (the lip while
// none), whether it landed on the floor, the last wall-jet thickness and its start, and the
// axis point of the last edge drawn (jets that do not reach the far wall).
struct AttachedLower {
  double xl = 0, yl = 0;
  bool onFloor = false;
  double Q = 0;
  float wStart = 0;
  std::optional<section::JetMarch::Point> axis;
};

AttachedLower AttachedLowerEdge(DuctOutline& o, Trajectory attached, const DuctJetImpact& im,
                                const WallJet& down) {
  const DuctJet& j = o.j;
  const double L = o.L, H = o.H;
  AttachedLower r;
  r.xl = j.start.Jet_LipPoints[0].x;
  r.yl = j.start.Jet_LipPoints[0].y;
  o.FromOutletTo(0);
  o.WalkEdges(attached, [&](const JetMarch& m, const DuctOutline::Edges& e) {
    const double xl = e.xl, yl = e.yl;
    if (!im.AxisReachesWall) {
      if (xl < L && yl < 0) r.onFloor = true;
      if (!(xl < L && yl > 0 && yl < H)) return false;
      o.ToEdge(xl, yl);
      r.axis = m.Snapshot();
      r.xl = xl;
      return true;
    }
    r.Q = 0;
    double X = 0;
    if (platform::AbsDegrees(im.thetaW) < 45 && m.RoomX() > L - 2.1 && xl < L && yl < H) {
      X = static_cast<double>(im.K) - yl;
      float fP = 0;
      if (X > 0.1) r.Q = o.Thickness(down, X, fP);
    }
    if (L - r.Q > xl && yl < 0.05) r.onFloor = true;
    if (!(L - r.Q > xl && yl > 0 && yl < H)) return false;
    o.ToEdge(xl, yl);
    r.xl = xl;
    r.yl = yl;
    if (X > 0.1) r.wStart = static_cast<float>(X);
    return true;
  });
  return r;
}

// Flag 2, where the upper edge of the attached jet meets the far wall: below its top 0.5 m the
// outline comes back under the ceiling, in it along the ceiling.
void AttachedUpperAtWall(DuctOutline& o, Trajectory attached, const DuctJetImpact& im,
                         double xCeil) {
  bool markA = false, markB = false;
  double yuWall = 0;
  std::optional<section::JetMarch::Point> axis;
  o.WalkEdges(attached, [&](const JetMarch& m, const DuctOutline::Edges& e) {
    if (e.xu < o.L && e.yu < o.H) axis = m.Snapshot();
    if (e.xu > o.L) {
      yuWall = e.yu;
      markA = e.yu < o.H - 0.5;
      markB = e.yu > o.H - 0.5;
    }
    return !markA && !markB;
  });
  if (markA) {
    o.ToWall(yuWall);
    if (axis)
      BackUnderCeiling(o, attached, *axis, xCeil, false, true);
    else
      o.ToCeiling(xCeil);
  } else if (markB) {
    if (im.K > 0) o.ToWall(o.H);
    o.ToCeiling(xCeil);
  }
}

// Flag 2: the jet attached to the ceiling, with its wall jet down the far wall.
void AttachedJet(DuctOutline& o) {
  const DuctJet& j = o.j;
  const Trajectory attached = DuctCeilingCurve(j).trajectory;
  const DuctJetImpact im = ImpactPass(j, attached, true, ImpactRule::BeforeWall);
  const WallJet down = j.Layer(im.vw, im.b, im.thetaW, WallBranch::Onward);
  const double xCeil = AttachedUpperEdge(o);
  const AttachedLower lower = AttachedLowerEdge(o, attached, im, down);
  if (!im.AxisReachesWall) {
    // Down to the floor where the lower edge landed, back along the upper side.
    if (lower.onFloor) o.ToFloor(lower.xl);
    if (lower.axis)
      BackUnderCeiling(o, attached, *lower.axis, xCeil, lower.onFloor, false);
    else
      o.ToCeiling(xCeil);
    return;
  }
  if (!lower.onFloor) {
    if (lower.Q > 0)
      o.FarWallJet(down, im.K, lower.wStart, im.K, lower.wStart, false);
    else
      o.ToWall(lower.yl);
  } else {
    o.ToFloor(lower.xl);
    o.ToFloor(o.L);
    if (im.K > 0) o.ToWall(im.K);
  }
  AttachedUpperAtWall(o, attached, im, xCeil);
}

// The approach of an edge to the far wall: the wall-jet thickness Q at the edge's distance X
// from the impact height; a layer faster than 1.5 vw whose outer boundary lies beyond the edge
// gets no wall jet from there on.
struct WallApproach {
  double Q = 0, X = 0;
  bool cancelled = false;
};

void Approach(DuctOutline& o, const WallJet& wall, const DuctJetImpact& im, double X, double xEdge,
              WallApproach& a) {
  float fP = 0;
  a.X = X;
  a.Q = o.Thickness(wall, X, fP);
  if (fP > 1.5 * im.vw && o.L - a.Q < xEdge) {
    a.Q = 0;
    a.cancelled = true;
  }
}

// One edge of the free jet to the far wall: to each edge point before the wall-jet zone
// (lower edge: above the floor); at the first in it, or on the wall when the layer there is
// too slow, to the wall and down (or up) to the impact height. The upper edge approaches the
// wall within 45° of the horizontal, the lower within 57°.
WallApproach FreeEdgeToWall(DuctOutline& o, const DuctJetImpact& im, const WallJet& wall,
                            bool upper, float& wStart) {
  const double maxDegrees = upper ? 45 : 57;
  WallApproach a;
  o.FromOutletTo(upper ? 1 : 0);
  o.WalkEdges(o.Free(), [&](const JetMarch& m, const DuctOutline::Edges& e) {
    const double x = upper ? e.xu : e.xl, y = upper ? e.yu : e.yl;
    const double X = upper ? y - im.K : static_cast<double>(im.K) - y;
    a.Q = 0;
    if (platform::AbsDegrees(im.thetaW) < maxDegrees && m.RoomX() > o.L - 2 && !a.cancelled &&
        X > 0) {
      Approach(o, wall, im, X, x, a);
    }
    if (o.L - a.Q > x && (upper || y > 0)) {
      o.ToEdge(x, y);
      wStart = static_cast<float>(a.X);
      return true;
    }
    if (a.Q == 0) {
      o.ToWall(y);
      o.ToWall(im.K);
    }
    return false;
  });
  return a;
}

// Flag 3: the free jet to the far wall, with wall jets up and down it.
void FreeJetToWall(DuctOutline& o) {
  const DuctJet& j = o.j;
  const DuctJetImpact im = ImpactPass(j, o.Free(), false, ImpactRule::BeforeWall);
  const WallJet up = j.Layer(im.vw, im.b, im.thetaW, WallBranch::Back);
  const WallJet down = j.Layer(im.vw, im.b, im.thetaW, WallBranch::Onward);
  float wStart = 0;
  if (FreeEdgeToWall(o, im, up, true, wStart).Q > 0 && platform::AbsDegrees(im.thetaW) < 45) {
    o.FarWallJet(up, im.K, wStart, o.H - im.K, wStart, true);
    o.ToWall(im.K);
  }
  wStart = 0;
  // Down the wall and back along the inner boundary to the impact height.
  if (FreeEdgeToWall(o, im, down, false, wStart).Q > 0) {
    o.FarWallJet(down, im.K, wStart, im.K, 0, false);
  }
}

// Flag 7: the lower edge on the floor; the upper edge with a wall jet up the far wall when the
// axis passes it.
void LowerEdgeOnFloor(DuctOutline& o) {
  const DuctJet& j = o.j;
  const double L = o.L;
  const DuctJetImpact im = ImpactPass(j, o.Free(), true, ImpactRule::PastWall);
  const WallJet up = j.Layer(im.vw, im.b, im.thetaW, WallBranch::Back);
  auto toWallFoot = [&] { o.ToWall(im.K > 0 ? im.K : 0.0f); };
  // The upper edge, with the wall jet up the wall where the axis passes it.
  o.FromOutletTo(1);
  WallApproach a;
  float wStart = 0;
  bool stopped = false;
  double lastXu = j.start.Jet_LipPoints[1].x;
  o.WalkEdges(o.Free(), [&](const JetMarch& m, const DuctOutline::Edges& e) {
    lastXu = e.xu;
    a.Q = 0;
    if (im.AxisPassesWall && platform::AbsDegrees(im.thetaW) < 40 && m.RoomX() > L - 2.2 &&
        !a.cancelled) {
      Approach(o, up, im, e.yu - im.K, e.xu, a);
    }
    if (L - a.Q > e.xu && e.yu > 0) {
      o.ToEdge(e.xu, e.yu);
      wStart = static_cast<float>(a.X);
      return true;
    }
    if (a.Q == 0) {
      o.ToWall(e.yu);
      toWallFoot();
    }
    stopped = true;
    return false;
  });
  const double xFloor = lastXu;
  if (!stopped) o.ToFloor(lastXu);
  if (im.AxisPassesWall && a.Q > 0 && platform::AbsDegrees(im.thetaW) < 40) {
    o.FarWallJet(up, im.K, wStart, o.H - im.K, wStart, true);
    toWallFoot();
  }
  // The lower edge down to the floor, then along it.
  o.FromOutletTo(0);
  double lastXl = j.start.Jet_LipPoints[0].x;
  o.WalkEdges(o.Free(), [&](const JetMarch&, const DuctOutline::Edges& e) {
    lastXl = e.xl;
    if (!(e.yl > 0)) return false;
    o.ToEdge(e.xl, e.yl);
    return true;
  });
  o.ToFloor(lastXl);
  if (im.AxisPassesWall) {
    o.ToFloor(L);
    if (im.K > 0) o.ToWall(im.K);
  } else {
    o.ToFloor(xFloor);
  }
}

// Flag 8: both edges down to the floor and along it to the last axis point above the floor.
void BothEdgesOnFloor(DuctOutline& o) {
  const DuctJetImpact im = ImpactPass(o.j, o.Free(), true, ImpactRule::AboveFloor);
  for (const bool upper : {true, false}) {
    o.FromOutletTo(upper ? 1 : 0);
    o.WalkEdges(o.Free(), [&](const JetMarch&, const DuctOutline::Edges& e) {
      const double x = upper ? e.xu : e.xl, y = upper ? e.yu : e.yl;
      if ((!upper || x < o.L) && y > 0) {
        o.ToEdge(x, y);
        return true;
      }
      o.ToFloor(x);
      o.ToFloor(im.xFloor);
      return false;
    });
  }
}

}  // namespace

void DrawDuctCoolingJet(section::SectionTarget& target, const section::SectionFrame& frame,
                        const DuctJet& jet, const nozzle::NozzleJetCases& cases) {
  if (RefusalOf(jet, false, true) != DuctJetRefusal::None) return;
  DuctOutline o(target, frame, jet, target.pens.cold);
  if (cases.Nozzle_DuctJetCase2) AttachedJet(o);
  if (cases.Nozzle_DuctJetCase3) FreeJetToWall(o);
  if (cases.Nozzle_DuctJetCase5) DyingJet(o);
  if (cases.Nozzle_DuctJetCase7) LowerEdgeOnFloor(o);
  if (cases.Nozzle_DuctJetCase8) BothEdgesOnFloor(o);
}

}  // namespace mur5::duct_nozzle
