// The outlines of the one-duct cooling cases: each case's preparation, then its outline in the
// target's cold pen, every point through the frame's mapping.
#include <cmath>

#include "design/nozzle/duct_nozzle_cooling.h"

namespace mur5::duct_nozzle {
namespace {

using section::Envelope;
using section::JetMarch;
using section::Trajectory;
using section::WallBranch;
using section::WallJet;

double Add(float a, float b) { return static_cast<double>(a) + b; }
double Degrees(float radians) { return std::fabs(static_cast<double>(radians)) * 180 / section::kPi; }

// One outline of the duct's jet: the pen, the jet and the room.
class Outline {
 public:
  Outline(section::SectionTarget& t, const section::SectionFrame& f, const DuctJet& jet)
      : pen(t, f, t.pens.cold), j(jet), L(jet.L), H(jet.Hroom) {}

  JetPen pen;
  const DuctJet& j;
  const double L, H;

  // From the outlet to the first (lower) or second (upper) lip.
  void FromOutletTo(int lip) {
    pen.Start(j.xo(), j.yo());
    pen.To(j.start.Jet_LipPoints[lip].x, j.start.Jet_LipPoints[lip].y);
  }
  void ToEdge(double x, double z) { pen.To(x, z); }
  void ToAxis(const JetMarch& m) { pen.To(m.RoomX(), m.RoomY()); }
  void ToFloor(double x) { pen.To(x, 0); }
  void ToCeiling(double x) { pen.To(x, H); }
  void ToWall(double z) { pen.To(L, z); }

  // The wall-jet thickness Q at the edge distance X along the wall from the impact height, for
  // the layer `wall`: 0 where the layer is slower than va there (and for X ≤ 0, which the layer
  // never reaches). `fP` gets the layer's velocity.
  double Thickness(const WallJet& wall, double X, float& fP) const {
    fP = X > 0 ? wall.U(static_cast<float>(X)) : 0;
    return fP >= j.va ? wall.OuterDepth(static_cast<float>(X), fP, section::kNozzleInverse0937) : 0;
  }

  // The wall jet along the far wall from the impact height K: outward along its outer boundary
  // for w from `from` while w ≤ `until`, then back along its inner boundary while w > `backTo`;
  // `up` runs it up the wall (heights K + w), otherwise down (K − w).
  void FarWallJet(const WallJet& wall, float K, float from, double until, double backTo, bool up) {
    const int cap = static_cast<int>(std::fmin((std::fabs(until - from) + H) / 0.01, 1e6)) + 2;
    auto height = [&](float w) { return up ? Add(K, w) : static_cast<double>(K) - w; };
    float wEnd = from;
    float w = from;
    for (int i = 0; i < cap && w <= until; ++i) {
      const float u = wall.U(w);
      if (u >= j.va) {
        pen.To(L - wall.OuterDepth(w, u, section::kNozzleInverse0937), height(w));
        wEnd = w;
      }
      w = static_cast<float>(w + 0.01);
    }
    w = wEnd;
    for (int i = 0; i < cap && w > backTo; ++i) {
      const float u = wall.U(w);
      if (u >= j.va) {
        pen.To(L - wall.InnerBoundary(w, u, 1, section::kNozzleLayerProfile), height(w));
      }
      w = static_cast<float>(w - 0.01);
    }
  }
};

// The way back along the upper side of an attached jet from `from` to the ceiling point xCeil:
// at each point with v ≥ va the backward edge; `floorFirst` draws down to the floor before the
// first of them; `ceilingElse` sends every point that is not drawn to the ceiling above it,
// otherwise only points above the ceiling.
void BackUnderCeiling(Outline& o, Trajectory t, const TracePoint& from, double xCeil,
                      bool floorFirst, bool ceilingElse) {
  const DuctJet& j = o.j;
  JetMarch m = MarchBackFrom(j, t, from);
  bool pendingFloor = floorFirst;
  for (int i = WalkSteps(j); i > 0 && m.RoomX() > xCeil; --i) {
    m.Back();
    if (m.v >= j.va) {
      const Envelope e = m.EdgesAt(j.va);
      const double xe = Add(j.xo(), e.xLower), ye = Add(j.yo(), e.yLower);
      const bool under = ceilingElse ? ye < o.H : ye > 0 && ye < o.H;
      if (under && xe > xCeil) {
        if (pendingFloor) o.ToFloor(xe);
        pendingFloor = false;
        o.ToEdge(xe, ye);
      } else if (ceilingElse || ye > o.H) {
        o.ToCeiling(m.RoomX());
      }
    }
    m.BackAdvance();
  }
  o.ToCeiling(xCeil);
}

// Flag 2: the jet attached to the ceiling.
void AttachedJet(Outline& o) {
  const DuctJet& j = o.j;
  const double L = o.L, H = o.H;
  const Trajectory attached = DuctCeilingCurve(j).trajectory;
  const DuctJetImpact im = ImpactPass(j, attached, true, ImpactRule::BeforeWall);
  const WallJet down = j.Layer(im.vw, im.b, im.thetaW, WallBranch::Onward);
  // 1. The upper edge on the free curve up to the ceiling; xCeil is the outlet's until an
  // edge point lies under the ceiling.
  double xCeil = j.xo();
  o.FromOutletTo(1);
  JetMarch m = j.March();
  for (bool stopped = false; m.v >= j.va && !stopped; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) {
      o.ToAxis(m);
      continue;
    }
    const Envelope e = m.EdgesAt(j.va);
    const double xu = Add(j.xo(), e.xUpper), yu = Add(j.yo(), e.yUpper);
    if (xu < L && yu < H) o.ToEdge(xu, yu);
    else stopped = true;
    if (yu < H) xCeil = xu;
  }
  // 2. The lower edge on the attached curve.
  o.FromOutletTo(0);
  bool onFloor = false;
  double Q = 0;
  float wStart = 0;
  double xl0 = j.start.Jet_LipPoints[0].x, yl0 = j.start.Jet_LipPoints[0].y;  // last drawn
  bool remembered = false;
  TracePoint axis;
  m = j.March(attached);
  for (bool stopped = false; m.v >= j.va && !stopped; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const Envelope e = m.EdgesAt(j.va);
    const double xl = Add(j.xo(), e.xLower), yl = Add(j.yo(), e.yLower);
    if (im.AxisReachesWall) {
      Q = 0;
      double X = 0;
      if (Degrees(im.thetaW) < 45 && m.RoomX() > L - 2.1 && xl < L && yl < H) {
        X = static_cast<double>(im.K) - yl;
        float fP = 0;
        if (X > 0.1) Q = o.Thickness(down, X, fP);
      }
      if (L - Q > xl && yl > 0 && yl < H) {
        o.ToEdge(xl, yl);
        xl0 = xl;
        yl0 = yl;
        if (X > 0.1) wStart = static_cast<float>(X);
      } else {
        stopped = true;
      }
      if (L - Q > xl && yl < 0.05) onFloor = true;
    } else {
      if (xl < L && yl > 0 && yl < H) {
        o.ToEdge(xl, yl);
        axis = {m.x, m.y, m.s};
        remembered = true;
        xl0 = xl;
      } else {
        stopped = true;
      }
      if (xl < L && yl < 0) onFloor = true;
    }
  }
  if (!im.AxisReachesWall) {
    // 3, 4. Down to the floor where the lower edge landed, back along the upper side.
    if (onFloor) o.ToFloor(xl0);
    if (remembered) BackUnderCeiling(o, attached, axis, xCeil, onFloor, false);
    else o.ToCeiling(xCeil);
    return;
  }
  // 5, 6. Down the far wall as a wall jet, or along the floor to the wall.
  if (!onFloor) {
    if (Q > 0) o.FarWallJet(down, im.K, wStart, im.K, wStart, false);
    else o.ToWall(yl0);
  } else {
    o.ToFloor(xl0);
    o.ToFloor(L);
    if (im.K > 0) o.ToWall(im.K);
  }
  // 7. Where the upper edge meets the far wall: A below the top 0.5 m of the wall, B in it.
  bool markA = false, markB = false;
  double yuWall = 0;
  remembered = false;
  m = j.March(attached);
  for (; m.v >= j.va && !markA && !markB; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const Envelope e = m.EdgesAt(j.va);
    const double xu = Add(j.xo(), e.xUpper), yu = Add(j.yo(), e.yUpper);
    if (xu < L && yu < H) {
      axis = {m.x, m.y, m.s};
      remembered = true;
    }
    if (xu > L) {
      yuWall = yu;
      if (yu < H - 0.5) markA = true;
      if (yu > H - 0.5) markB = true;
    }
  }
  if (markA) {
    o.ToWall(yuWall);
    if (remembered) BackUnderCeiling(o, attached, axis, xCeil, false, true);
    else o.ToCeiling(xCeil);
  } else if (markB) {
    if (im.K > 0) o.ToWall(H);
    o.ToCeiling(xCeil);
  }
}

// The wall-jet cancel test of an edge near the far wall: a layer faster than 1.5 vw whose
// outer boundary lies beyond the edge gets no wall jet from here on.
struct WallApproach {
  double Q = 0, X = 0;
  bool cancelled = false;
};

void Approach(Outline& o, const WallJet& wall, const DuctJetImpact& im, double X, double xEdge,
              WallApproach& a) {
  float fP = 0;
  a.X = X;
  a.Q = o.Thickness(wall, X, fP);
  if (fP > 1.5 * im.vw && o.L - a.Q < xEdge) {
    a.Q = 0;
    a.cancelled = true;
  }
}

// Flag 3: the free jet to the far wall, with wall jets up and down it.
void FreeJetToWall(Outline& o) {
  const DuctJet& j = o.j;
  const double L = o.L, H = o.H;
  const DuctJetImpact im = ImpactPass(j, j.March().PlainTrajectory(), false, ImpactRule::BeforeWall);
  const WallJet up = j.Layer(im.vw, im.b, im.thetaW, WallBranch::Back);
  const WallJet down = j.Layer(im.vw, im.b, im.thetaW, WallBranch::Onward);
  // 1, 2. The upper edge, then the wall jet up the wall.
  o.FromOutletTo(1);
  WallApproach a;
  float wStart = 0;
  JetMarch m = j.March();
  for (bool stopped = false; m.v >= j.va && !stopped; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const Envelope e = m.EdgesAt(j.va);
    const double xu = Add(j.xo(), e.xUpper), yu = Add(j.yo(), e.yUpper);
    a.Q = 0;
    if (Degrees(im.thetaW) < 45 && m.RoomX() > L - 2 && !a.cancelled) {
      Approach(o, up, im, yu - im.K, xu, a);
    }
    if (L - a.Q > xu) {
      o.ToEdge(xu, yu);
      wStart = static_cast<float>(a.X);
    } else {
      if (a.Q == 0) {
        o.ToWall(yu);
        o.ToWall(im.K);
      }
      stopped = true;
    }
  }
  if (a.Q > 0 && Degrees(im.thetaW) < 45) {
    o.FarWallJet(up, im.K, wStart, H - im.K, wStart, true);
    o.ToWall(im.K);
  }
  // 3, 4. The lower edge, then the wall jet down the wall back to the impact height.
  o.FromOutletTo(0);
  a = {};
  wStart = 0;
  m = j.March();
  for (bool stopped = false; m.v >= j.va && !stopped; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const Envelope e = m.EdgesAt(j.va);
    const double xl = Add(j.xo(), e.xLower), yl = Add(j.yo(), e.yLower);
    a.Q = 0;
    const double X = static_cast<double>(im.K) - yl;
    if (Degrees(im.thetaW) < 57 && m.RoomX() > L - 2 && !a.cancelled && X > 0) {
      Approach(o, down, im, X, xl, a);
    }
    if (L - a.Q > xl && yl > 0) {
      o.ToEdge(xl, yl);
      wStart = static_cast<float>(a.X);
    } else {
      if (a.Q == 0) {
        o.ToWall(yl);
        o.ToWall(im.K);
      }
      stopped = true;
    }
  }
  if (a.Q > 0) o.FarWallJet(down, im.K, wStart, im.K, 0, false);
}

// Flag 5: the jet dying out in the room, a closed outline through its tip.
void DyingJet(Outline& o) {
  const DuctJet& j = o.j;
  o.FromOutletTo(1);
  bool tipFound = false;
  TracePoint tip;
  JetMarch m = j.March();
  for (; m.v >= j.va; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const Envelope e = m.EdgesAt(j.va);
    const double xu = Add(j.xo(), e.xUpper);
    if (xu < o.L) {
      o.ToEdge(xu, Add(j.yo(), e.yUpper));
      tip = {m.x, m.y, m.s};
      tipFound = true;
    }
  }
  if (tipFound) {
    o.ToEdge(Add(j.xo(), tip.x), Add(j.yo(), tip.y));
    JetMarch back = MarchBackFrom(j, j.March().PlainTrajectory(), tip);
    for (int i = WalkSteps(j); i > 0 && back.x >= back.x0; --i) {
      back.Back();
      if (back.v >= j.va) {
        const Envelope e = back.EdgesAt(j.va);
        o.ToEdge(Add(j.xo(), e.xUpper), Add(j.yo(), e.yUpper));
      }
      back.BackAdvance();
    }
  }
  o.pen.To(j.start.Jet_LipPoints[0].x, j.start.Jet_LipPoints[0].y);
  o.pen.To(j.xo(), j.yo());
}

// Flag 7: the lower edge on the floor; the upper edge with a wall jet up the far wall when the
// axis passes it.
void LowerEdgeOnFloor(Outline& o) {
  const DuctJet& j = o.j;
  const double L = o.L;
  const DuctJetImpact im = ImpactPass(j, j.March().PlainTrajectory(), true, ImpactRule::PastWall);
  const WallJet up = j.Layer(im.vw, im.b, im.thetaW, WallBranch::Back);
  auto toWallFoot = [&] {
    if (im.K > 0) o.ToWall(im.K);
    else o.ToWall(0);
  };
  // 1, 2. The upper edge.
  o.FromOutletTo(1);
  WallApproach a;
  float wStart = 0;
  bool stopped = false;
  double lastXu = j.start.Jet_LipPoints[1].x;
  JetMarch m = j.March();
  for (; m.v >= j.va && !stopped; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const Envelope e = m.EdgesAt(j.va);
    const double xu = Add(j.xo(), e.xUpper), yu = Add(j.yo(), e.yUpper);
    lastXu = xu;
    a.Q = 0;
    if (im.AxisPassesWall && Degrees(im.thetaW) < 40 && m.RoomX() > L - 2.2 && !a.cancelled) {
      Approach(o, up, im, yu - im.K, xu, a);
    }
    if (L - a.Q > xu && yu > 0) {
      o.ToEdge(xu, yu);
      wStart = static_cast<float>(a.X);
    } else {
      if (a.Q == 0) {
        o.ToWall(yu);
        toWallFoot();
      }
      stopped = true;
    }
  }
  double xFloor = lastXu;
  if (!stopped) o.ToFloor(lastXu);
  if (im.AxisPassesWall && a.Q > 0 && Degrees(im.thetaW) < 40) {
    o.FarWallJet(up, im.K, wStart, o.H - im.K, wStart, true);
    toWallFoot();
  }
  // 3. The lower edge down to the floor.
  o.FromOutletTo(0);
  double lastXl = j.start.Jet_LipPoints[0].x;
  m = j.March();
  for (stopped = false; m.v >= j.va && !stopped; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const Envelope e = m.EdgesAt(j.va);
    const double xl = Add(j.xo(), e.xLower), yl = Add(j.yo(), e.yLower);
    lastXl = xl;
    if (yl > 0) o.ToEdge(xl, yl);
    else stopped = true;
  }
  o.ToFloor(lastXl);
  if (im.AxisPassesWall) {
    o.ToFloor(L);
    if (im.K > 0) o.ToWall(im.K);
  } else {
    o.ToFloor(xFloor);
  }
}

// Flag 8: both edges down to the floor and along it to the last axis point above the floor.
void BothEdgesOnFloor(Outline& o) {
  const DuctJet& j = o.j;
  const DuctJetImpact im = ImpactPass(j, j.March().PlainTrajectory(), true, ImpactRule::AboveFloor);
  for (const bool upper : {true, false}) {
    o.FromOutletTo(upper ? 1 : 0);
    JetMarch m = j.March();
    for (bool stopped = false; m.v >= j.va && !stopped; m.Advance()) {
      m.Step();
      if (!(m.v >= j.va)) continue;
      const Envelope e = m.EdgesAt(j.va);
      const double x = Add(j.xo(), upper ? e.xUpper : e.xLower);
      const double y = Add(j.yo(), upper ? e.yUpper : e.yLower);
      if ((!upper || x < o.L) && y > 0) {
        o.ToEdge(x, y);
      } else {
        o.ToFloor(x);
        o.ToFloor(im.xFloor);
        stopped = true;
      }
    }
  }
}

}  // namespace

void DrawDuctCoolingJet(section::SectionTarget& target, const section::SectionFrame& frame,
                        const DuctJet& jet, const NozzleJetCases& cases) {
  if (RefusalOf(jet, false, true) != DuctJetRefusal::None) return;
  Outline o(target, frame, jet);
  if (cases.Nozzle_DuctJetCase2) AttachedJet(o);
  if (cases.Nozzle_DuctJetCase3) FreeJetToWall(o);
  if (cases.Nozzle_DuctJetCase5) DyingJet(o);
  if (cases.Nozzle_DuctJetCase7) LowerEdgeOnFloor(o);
  if (cases.Nozzle_DuctJetCase8) BothEdgesOnFloor(o);
}

}  // namespace mur5::duct_nozzle
