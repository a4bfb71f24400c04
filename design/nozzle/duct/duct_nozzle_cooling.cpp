#include "design/nozzle/duct/duct_nozzle_cooling.h"

#include <algorithm>

namespace mur5::duct_nozzle {
namespace {

using section::Envelope;
using section::JetMarch;
using section::Trajectory;

double Add(float a, float b) { return static_cast<double>(a) + b; }

}  // namespace

DuctJetEdges TraceDuctJetEdges(const DuctJet& jet) {
  DuctJetEdges e;
  const double L = jet.L, H = jet.Hroom;
  JetMarch m = jet.March();
  while (m.v >= 0.1) {
    m.Step();
    if (m.v >= jet.va) {
      const Envelope en = m.EdgesAt(jet.va);
      const double xu = Add(jet.xo(), en.xUpper), yu = Add(jet.yo(), en.yUpper);
      const double xl = Add(jet.xo(), en.xLower), yl = Add(jet.yo(), en.yLower);
      if (m.RoomY() > H) e.AxisAboveCeiling = true;
      if (m.RoomY() < 0) e.AxisBelowFloor = true;
      if (xu < L && yu > H) e.UpperEdgeAtCeiling = true;
      if (xl < L && yl > H) e.LowerEdgeAtCeiling = true;
      if (xu < L && yu < 0) e.UpperEdgeBelowFloor = true;
      if (xl < L && yl < 0) e.LowerEdgeBelowFloor = true;
    }
    m.Advance();
  }
  JetMarch inside = jet.March();
  while (inside.v >= jet.va) {
    inside.Step();
    if (inside.RoomX() > L || inside.RoomY() < 0) e.AxisStaysInside = false;
    inside.Advance();
  }
  return e;
}

void SetDuctCoolingCase(const DuctJetEdges& e, nozzle::NozzleJetCases& c) {
  const bool anyEdge = e.LowerEdgeAtCeiling || e.UpperEdgeAtCeiling || e.LowerEdgeBelowFloor ||
                       e.UpperEdgeBelowFloor;
  c.Nozzle_DuctJetCase1 = e.UpperEdgeAtCeiling && e.AxisAboveCeiling;
  c.Nozzle_DuctJetCase2 = e.UpperEdgeAtCeiling && !e.LowerEdgeAtCeiling && !e.AxisAboveCeiling;
  c.Nozzle_DuctJetCase3 = !anyEdge && !e.AxisStaysInside;
  c.Nozzle_DuctJetCase5 = !anyEdge && e.AxisStaysInside;
  const bool onFloor = e.LowerEdgeBelowFloor && !e.AxisAboveCeiling && !c.Nozzle_DuctJetCase2;
  c.Nozzle_DuctJetCase7 = onFloor && !e.UpperEdgeBelowFloor;
  c.Nozzle_DuctJetCase8 = onFloor && e.UpperEdgeBelowFloor;
}

section::CeilingCurve DuctCeilingCurve(const DuctJet& jet) {
  const JetMarch base = jet.March();
  const section::JetApex apex = section::FindApex(base, jet.beta(), 0.2);
  return section::CeilingExponent(base, apex, jet.beta(), jet.yo(), jet.Hroom, 0.2);
}

DuctJetImpact ImpactPass(const DuctJet& jet, Trajectory t, bool strict, ImpactRule rule) {
  DuctJetImpact im;
  im.xFloor = jet.xo();
  JetMarch m = jet.March(t);
  while (strict ? m.v > 0.1 : m.v >= 0.1) {
    m.Step();
    const bool beyond = m.RoomX() > jet.L;
    if (m.v >= 0.1) {
      const Envelope e = m.EdgesAt(0.1);
      const float b = static_cast<float>(0.5 * e.r);
      if (rule == ImpactRule::AboveFloor) {
        if (m.RoomY() > 0) {
          im.vw = m.v;
          im.b = b;
          im.thetaW = e.theta;
          im.xFloor = m.RoomX();
        }
      } else if (!beyond) {
        im.vw = m.v;
        im.b = b;
        im.K = m.RoomY();
        im.thetaW = e.theta;
      }
    }
    if (rule == ImpactRule::BeforeWall && m.v >= jet.va && beyond) im.AxisReachesWall = true;
    if (rule == ImpactRule::PastWall && beyond) im.AxisPassesWall = true;
    if (rule == ImpactRule::PastWallFast && beyond && m.v >= 0.1) im.AxisPassesWall = true;
    m.Advance();
  }
  return im;
}

DuctJetPicture Calculate_Cooling(section::SectionTarget& target, const ProjectState& s,
                                 nozzle::NozzleJetCases& cases) {
  const auto opened = OpenDuctNozzleSection(target, s, DuctNozzleDrawing::Cooling, cases);
  if (!opened) return {DuctJetOutcome::Refused, opened.error()};
  const DuctJet jet = MakeDuctJet(s, false);
  if (RefusalOf(jet, false, true) != DuctJetRefusal::None) return {DuctJetOutcome::NoJet, {}};
  SetDuctCoolingCase(TraceDuctJetEdges(jet), cases);
  if (cases.Nozzle_DuctJetCase1) return {DuctJetOutcome::Ceiling, DuctCoandaMessage()};
  DrawDuctCoolingJet(target, opened->frame, jet, cases);
  return {};
}

DuctAxisEvent FirstDuctAxisEvent(const DuctJet& jet) {
  JetMarch m = jet.March();
  while (m.v >= 0.1) {
    m.Step();
    const double x = m.RoomX(), y = m.RoomY();
    if (x < jet.L && y > jet.Hroom) return DuctAxisEvent::Ceiling;
    if (x < jet.L && y < 0) return DuctAxisEvent::Floor;
    if (x > jet.L && y > 0 && y < jet.Hroom) return DuctAxisEvent::Wall;
    m.Advance();
  }
  return DuctAxisEvent::None;
}

bool EdgeAtSurface(const DuctJet& jet, bool floor) {
  bool marked = false;
  JetMarch m = jet.March();
  while (m.v >= 0.1) {
    m.Step();
    if (m.v >= 0.2) {
      const Envelope e = m.EdgesAt(0.2);
      if (floor) {
        marked |= Add(jet.xo(), e.xLower) < jet.L && Add(jet.yo(), e.yLower) < 0;
      } else {
        marked |= Add(jet.xo(), e.xUpper) < jet.L && Add(jet.yo(), e.yUpper) > jet.Hroom;
      }
    }
    m.Advance();
  }
  return marked;
}

namespace {

// The axis velocity of the last point at or above `height` (> with `strictHeight`) of the
// pass on `t` while v > 0.1 (≥ with `inclusive`); 0 when none.
float LastVelocityAbove(const DuctJet& jet, Trajectory t, float height, bool strictHeight,
                        bool inclusive) {
  float v = 0;
  JetMarch m = jet.March(t);
  while (inclusive ? m.v >= 0.1 : m.v > 0.1) {
    m.Step();
    const double y = m.RoomY();
    if (strictHeight ? y > height : y >= height) v = m.v;
    m.Advance();
  }
  return v;
}

}  // namespace

int Calculate_Cooling_vel(const ProjectState& s, float& vH1, float& vH2) {
  const DuctJet jet = MakeDuctJet(s, false);
  if (RefusalOf(jet, false, false) != DuctJetRefusal::None) {
    vH1 = vH2 = 0;
    return kDuctJetVelocitiesNone;
  }
  const DuctAxisEvent event = FirstDuctAxisEvent(jet);
  if (event == DuctAxisEvent::Ceiling) return kDuctJetVelocitiesCeiling;
  vH1 = vH2 = 0;
  if (event == DuctAxisEvent::Floor) {
    const Trajectory free = jet.March().PlainTrajectory();
    vH1 = LastVelocityAbove(jet, free, jet.Hocc, true, false);
    vH2 = LastVelocityAbove(jet, free, 0, true, false);
  } else if (event == DuctAxisEvent::Wall) {
    const bool attached = EdgeAtSurface(jet, false);
    const Trajectory t =
        attached ? DuctCeilingCurve(jet).trajectory : jet.March().PlainTrajectory();
    const DuctJetImpact im = ImpactPass(jet, t, attached, ImpactRule::BeforeWall);
    const section::WallJet layer = jet.Layer(im.vw, im.b, im.thetaW, section::WallBranch::Onward);
    if (im.K > jet.Hocc) {
      vH1 = layer.U(static_cast<float>(static_cast<double>(im.K) - jet.Hocc));
    } else {
      vH1 = LastVelocityAbove(jet, t, jet.Hocc, false, !attached);
    }
    if (im.K > 0) {
      vH2 = attached ? std::min(layer.U(im.K), im.vw) : layer.U(im.K);
    } else if (attached) {
      vH2 = LastVelocityAbove(jet, t, 0, false, false);
    }
  }
  return kDuctJetVelocitiesFound;
}

}  // namespace mur5::duct_nozzle
