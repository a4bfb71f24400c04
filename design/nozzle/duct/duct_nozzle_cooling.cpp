#include "design/nozzle/duct/duct_nozzle_cooling.h"

#include <algorithm>
#include <optional>

#include "design/section/room_jet.h"

namespace mur5::duct_nozzle {
namespace {

using section::AtLeast;
using section::Envelope;
using section::JetMarch;
using section::PassLimit;
using section::Trajectory;

double Add(float a, float b) { return static_cast<double>(a) + b; }

}  // namespace

std::optional<platform::FailedCheck> DrawingEnds(nozzle::NozzleJetCases& cases,
                                                 nozzle::DuctJetOutcome outcome,
                                                 std::optional<platform::FailedCheck> message) {
  cases.ductOutcome = outcome;
  return message;
}

namespace {

// Most points of the trace lie where no edge can reach the ceiling or the floor before the far
// wall, or where every contact the edges could make there is already found: the bounds of the
// edges (JetMarch::EdgesUnless) settle them, each test written so that it settles nothing for
// bounds that are not numbers.
bool NoNewMark(const DuctJet& jet, const section::EnvelopeBounds& b, const DuctJetEdges& e) {
  const auto pastWall = [&](const section::EdgeBox& box) {
    return Add(jet.xo(), box.xMin) >= jet.length;
  };
  const auto offCeiling = [&](const section::EdgeBox& box) {
    return pastWall(box) || Add(jet.yo(), box.yMax) <= jet.height;
  };
  const auto offFloor = [&](const section::EdgeBox& box) {
    return pastWall(box) || Add(jet.yo(), box.yMin) >= 0;
  };
  return (e.UpperEdgeAtCeiling || offCeiling(b.upper)) &&
         (e.LowerEdgeAtCeiling || offCeiling(b.lower)) &&
         (e.UpperEdgeBelowFloor || offFloor(b.upper)) &&
         (e.LowerEdgeBelowFloor || offFloor(b.lower));
}

}  // namespace

DuctJetEdges TraceDuctJetEdges(const DuctJet& jet) {
  DuctJetEdges e;
  const double L = jet.length, H = jet.height;
  const float va = jet.allowedVelocity;
  // The velocity falls along a march, and a pass takes a point while the point before it holds
  // the pass's limit: with va ≥ 0.1 the pass while v ≥ va is a prefix of the one while v ≥ 0.1,
  // and both are walked at once.
  const bool onePass = va >= 0.1;
  // Every point before this one holds va (before the first: the outlet's velocity).
  bool inVaPass = jet.March().Velocity() >= va;
  section::ForEachPoint(jet.March(), AtLeast(0.1), [&](const JetMarch& m) {
    if (onePass && inVaPass) {
      if (m.RoomX() > L || m.RoomY() < 0) e.AxisStaysInside = false;
      inVaPass = m.Velocity() >= va;
    }
    if (!(m.Velocity() >= va)) return;
    if (m.RoomY() > H) e.AxisAboveCeiling = true;
    if (m.RoomY() < 0) e.AxisBelowFloor = true;
    const std::optional<Envelope> edges =
        m.EdgesUnless(va, [&](const section::EnvelopeBounds& b) { return NoNewMark(jet, b, e); });
    if (!edges) return;
    const Envelope& en = *edges;
    const double xu = Add(jet.xo(), en.xUpper), yu = Add(jet.yo(), en.yUpper);
    const double xl = Add(jet.xo(), en.xLower), yl = Add(jet.yo(), en.yLower);
    if (xu < L && yu > H) e.UpperEdgeAtCeiling = true;
    if (xl < L && yl > H) e.LowerEdgeAtCeiling = true;
    if (xu < L && yu < 0) e.UpperEdgeBelowFloor = true;
    if (xl < L && yl < 0) e.LowerEdgeBelowFloor = true;
  });
  if (!onePass) {
    section::ForEachPoint(jet.March(), AtLeast(va), [&](const JetMarch& m) {
      if (m.RoomX() > L || m.RoomY() < 0) e.AxisStaysInside = false;
      return e.AxisStaysInside;
    });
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
  return section::CeilingExponent(base, apex, jet.beta(), jet.yo(), jet.height, 0.2);
}

DuctJetImpact ImpactPass(const DuctJet& jet, Trajectory t, bool strict, ImpactRule rule) {
  DuctJetImpact im;
  im.xFloor = jet.xo();
  // Only the last point stored keeps its envelope: the pass remembers the point and takes the
  // envelope of that one alone.
  std::optional<JetMarch::Point> last;
  const PassLimit limit = strict ? section::Above(0.1) : AtLeast(0.1);
  section::ForEachPoint(jet.March(t), limit, [&](const JetMarch& m) {
    const bool beyond = m.RoomX() > jet.length;
    if (m.Velocity() >= 0.1) {
      if (rule == ImpactRule::AboveFloor) {
        if (m.RoomY() > 0) {
          last = m.Snapshot();
          im.xFloor = m.RoomX();
        }
      } else if (!beyond) {
        last = m.Snapshot();
        im.K = m.RoomY();
      }
    }
    if (rule == ImpactRule::BeforeWall && m.Velocity() >= jet.allowedVelocity && beyond)
      im.AxisReachesWall = true;
    if (rule == ImpactRule::PastWall && beyond) im.AxisPassesWall = true;
    if (rule == ImpactRule::PastWallFast && beyond && m.Velocity() >= 0.1) im.AxisPassesWall = true;
  });
  if (last) {
    JetMarch at = jet.March(t);
    at.Restore(*last);
    const Envelope e = at.EdgesAt(0.1);
    im.vw = last->v;
    im.b = static_cast<float>(0.5 * e.r);
    im.thetaW = e.theta;
  }
  return im;
}

std::optional<platform::FailedCheck> Calculate_Cooling(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases) {
  const auto opened = OpenDuctNozzleSection(target, s, DuctNozzleDrawing::Cooling, cases);
  if (!opened) return DrawingEnds(cases, nozzle::DuctJetOutcome::Refused, opened.error());
  const DuctJet jet = MakeDuctJet(s, false);
  if (RefusalOf(jet, false, true) != DuctJetRefusal::None)
    return DrawingEnds(cases, nozzle::DuctJetOutcome::NoJet);
  SetDuctCoolingCase(TraceDuctJetEdges(jet), cases);
  if (cases.Nozzle_DuctJetCase1)
    return DrawingEnds(cases, nozzle::DuctJetOutcome::Ceiling, DuctCoandaMessage());
  DrawDuctCoolingJet(target, opened->frame, jet, cases);
  return DrawingEnds(cases, nozzle::DuctJetOutcome::Drawn);
}

DuctAxisEvent FirstDuctAxisEvent(const DuctJet& jet) {
  DuctAxisEvent event = DuctAxisEvent::None;
  const double L = jet.length, H = jet.height;
  section::ForEachPoint(jet.March(), AtLeast(0.1), [&](const JetMarch& m) {
    const double x = m.RoomX(), y = m.RoomY();
    if (x < L && y > H) event = DuctAxisEvent::Ceiling;
    if (x < L && y < 0) event = DuctAxisEvent::Floor;
    if (x > L && y > 0 && y < H) event = DuctAxisEvent::Wall;
    if (x > L && (y <= 0 || y >= H)) {
      // A step across the room's far corner: the surface its chord meets first. Counting
      // neither let the pass run on beyond the room and left both velocities at 0.
      const double xp = Add(jet.xo(), m.PreviousX()), yp = Add(jet.yo(), m.PreviousY());
      if (!section::ChordMeetsFloorOrCeilingFirst(xp, yp, x, y, L, H)) {
        event = DuctAxisEvent::Wall;
      } else {
        event = y <= 0 ? DuctAxisEvent::Floor : DuctAxisEvent::Ceiling;
      }
    }
    return event == DuctAxisEvent::None;
  });
  return event;
}

bool EdgeAtSurface(const DuctJet& jet, bool floor) {
  bool marked = false;
  section::ForEachEnvelope(jet.March(), 0.2, AtLeast(0.1), [&](const JetMarch&, const Envelope& e) {
    if (floor) {
      marked |= Add(jet.xo(), e.xLower) < jet.length && Add(jet.yo(), e.yLower) < 0;
    } else {
      marked |= Add(jet.xo(), e.xUpper) < jet.length && Add(jet.yo(), e.yUpper) > jet.height;
    }
  });
  return marked;
}

namespace {

// The axis velocity of the last point at or above `height` (> with `strictHeight`) of the
// pass on `t` while v > 0.1 (≥ with `inclusive`); 0 when none.
float LastVelocityAbove(const DuctJet& jet, Trajectory t, float height, bool strictHeight,
                        bool inclusive) {
  float v = 0;
  const PassLimit limit = inclusive ? AtLeast(0.1) : section::Above(0.1);
  section::ForEachPoint(jet.March(t), limit, [&](const JetMarch& m) {
    const double y = m.RoomY();
    if (strictHeight ? y > height : y >= height) v = m.Velocity();
  });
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
    vH1 = LastVelocityAbove(jet, free, jet.occupiedHeight, true, false);
    vH2 = LastVelocityAbove(jet, free, 0, true, false);
  } else if (event == DuctAxisEvent::Wall) {
    const bool attached = EdgeAtSurface(jet, false);
    const Trajectory t =
        attached ? DuctCeilingCurve(jet).trajectory : jet.March().PlainTrajectory();
    const DuctJetImpact im = ImpactPass(jet, t, attached, ImpactRule::BeforeWall);
    const section::WallJet layer = jet.Layer(im.vw, im.b, im.thetaW, section::WallBranch::Onward);
    if (im.K > jet.occupiedHeight) {
      vH1 = layer.HeldU(static_cast<float>(static_cast<double>(im.K) - jet.occupiedHeight));
    } else {
      vH1 = LastVelocityAbove(jet, t, jet.occupiedHeight, false, !attached);
    }
    if (im.K > 0) {
      vH2 = layer.HeldU(im.K);
    } else if (attached) {
      vH2 = LastVelocityAbove(jet, t, 0, false, false);
    }
  }
  return kDuctJetVelocitiesFound;
}

}  // namespace mur5::duct_nozzle
