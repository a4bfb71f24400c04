#include "design/nozzle/duct/duct_nozzle_heating.h"
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace mur5::duct_nozzle {
namespace {

using section::JetMarch;
using section::Trajectory;

using platform::D;
using platform::F;

}  // namespace

void SetDuctHeatingCase(const DuctJetEdges& e, nozzle::NozzleJetCases& c) {
  const bool anyEdge = e.LowerEdgeAtCeiling || e.UpperEdgeAtCeiling || e.LowerEdgeBelowFloor ||
                       e.UpperEdgeBelowFloor;
  c.Nozzle_DuctJetCase1 = e.LowerEdgeBelowFloor && e.AxisBelowFloor;
  c.Nozzle_DuctJetCase2 = e.LowerEdgeBelowFloor && !e.UpperEdgeBelowFloor && !e.AxisBelowFloor;
  c.Nozzle_DuctJetCase3 = !anyEdge && !e.AxisStaysInside;
  c.Nozzle_DuctJetCase5 = !anyEdge && e.AxisStaysInside;
  const bool atCeiling = e.UpperEdgeAtCeiling && !e.AxisBelowFloor && !c.Nozzle_DuctJetCase2;
  c.Nozzle_DuctJetCase7 = atCeiling && !e.LowerEdgeAtCeiling;
  c.Nozzle_DuctJetCase8 = atCeiling && e.LowerEdgeAtCeiling;
}

section::CeilingCurve DuctFloorCurve(const DuctJet& jet) {
  const JetMarch base = jet.March();
  const section::JetApex lowest =
      section::FindApex(base, jet.beta(), 0.2, section::BendSurface::Floor);
  return section::CeilingExponent(base, lowest, jet.beta(), jet.yo(), 0, 0.2,
                                  {section::BendSurface::Floor});
}

std::optional<platform::FailedCheck> Calculate_Heating(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases) {
  const auto opened = OpenDuctNozzleSection(target, s, DuctNozzleDrawing::Heating, cases);
  if (!opened) return DrawingEnds(cases, nozzle::DuctJetOutcome::Refused, opened.error());
  const DuctJet jet = MakeDuctJet(s, false);
  if (RefusalOf(jet, false, true) != DuctJetRefusal::None)
    return DrawingEnds(cases, nozzle::DuctJetOutcome::NoJet);
  SetDuctHeatingCase(TraceDuctJetEdges(jet), cases);
  if (cases.Nozzle_DuctJetCase1)
    return DrawingEnds(cases, nozzle::DuctJetOutcome::Floor, DuctFloorMessage());
  DrawDuctHeatingJet(target, opened->frame, jet, cases);
  return DrawingEnds(cases, nozzle::DuctJetOutcome::Drawn);
}

namespace {

// The jet attached to the floor: the velocities of the floor-corrected axis in steps of
// 0.05 m while it is inside the room, at the last points above the zone's edge and the floor.
void AttachedVelocities(const DuctJet& jet, float& vH1, float& vH2) {
  section::PassLimit limit = section::Above(0.1);
  limit.step = 0.05;
  section::ForEachPoint(jet.March(DuctFloorCurve(jet).trajectory), limit, [&](const JetMarch& m) {
    if (!(D(jet.xo()) + m.X() < jet.length)) return false;
    const double y = m.RoomY();
    if (y > jet.occupiedHeight) vH1 = m.Velocity();
    if (y > 0) vH2 = m.Velocity();
    return true;
  });
}

// The free jet striking the far wall: its layer down the wall at the zone's edge and at the
// floor. False when the layer has no length (P ≤ 0), where the formula gives no velocity.
bool WallLayerVelocities(const DuctJet& jet, float& vH1, float& vH2) {
  const DuctJetImpact im =
      ImpactPass(jet, jet.March().PlainTrajectory(), false, ImpactRule::BeforeWall);
  const section::WallJet down = jet.Layer(im.vw, im.b, im.thetaW, section::WallBranch::Back);
  if (!(down.P > 0)) return false;
  if (im.K > jet.occupiedHeight) vH1 = down.HeldU(F(D(im.K) - jet.occupiedHeight));
  if (im.K > 0) vH2 = down.HeldU(im.K);
  return true;
}

// The jet meeting the ceiling: the axis velocity of the last point above the zone's edge, then
// the jet's Gaussian profile at the last point before the axis turns back towards the outlet
// height, read at the zone's edge and at the floor; its centre is the axis, never faster than
// the air leaves the nozzle (close to the outlet the decay law gives more, as the march caps it).
void CeilingVelocities(const DuctJet& jet, float& vH1, float& vH2) {
  float ym = 0, sm = 0;
  section::ForEachPoint(jet.March(), section::Above(0.1), [&](const JetMarch& m) {
    if (m.RoomY() > jet.occupiedHeight) vH1 = m.Velocity();
    const double grows = std::fabs(D(m.Y())) - std::fabs(D(m.PreviousY()));
    if (grows > 0) {
      ym = m.Y();
      sm = m.Path();
    }
    return !(grows < 0);
  });
  if (!(sm > 0)) return;  // the axis never moved away from the outlet height
  const double spread = D(jet.m()) * sm;
  const double v0 = D(jet.start.Jet_OutletVelocity);
  const double vm = std::min(v0, v0 * jet.d / spread);
  const double h = D(jet.yo()) + ym;
  if (h > jet.occupiedHeight)
    vH1 = F(std::exp(-2 * std::pow(std::fabs(h - jet.occupiedHeight) / spread, 2)) * vm);
  vH2 = F(std::exp(-2 * std::pow(std::fabs(h) / spread, 2)) * vm);
}

}  // namespace

int Calculate_Heating_vel(const ProjectState& s, float& vH1, float& vH2) {
  const DuctJet jet = MakeDuctJet(s, false);
  if (RefusalOf(jet, false, false) != DuctJetRefusal::None) {
    vH1 = vH2 = 0;
    return kDuctJetVelocitiesNone;
  }
  float v1 = 0, v2 = 0;
  switch (FirstDuctAxisEvent(jet)) {
    case DuctAxisEvent::Floor:
      return kDuctJetVelocitiesFloor;
    case DuctAxisEvent::Wall:
      if (EdgeAtSurface(jet, true)) {
        AttachedVelocities(jet, v1, v2);
      } else if (!WallLayerVelocities(jet, v1, v2)) {
        return kDuctJetVelocitiesFloor;
      }
      break;
    case DuctAxisEvent::Ceiling:
      CeilingVelocities(jet, v1, v2);
      break;
    case DuctAxisEvent::None:
      break;
  }
  vH1 = v1;
  vH2 = v2;
  return kDuctJetVelocitiesFound;
}

}  // namespace mur5::duct_nozzle
