/*
 * Turns a project state into the jet that the drawing and velocity routines trace, and decides
 * whether it can be traced at all. MakeDuctJet must work out the start values before the outlet
 * and the decay law, which are filled from them; RefusalOf and CeilingX just read the finished
 * jet.
 */
#include "design/nozzle/duct/duct_nozzle_jet.h"

#include <cmath>

#include "design/nozzle/nozzle_jet.h"

namespace mur5::duct_nozzle {

platform::FailedCheck DuctCoandaMessage() {
  return platform::FailedCheck{kDuctCoandaMessage, "Информация ", platform::MsgIcon::Information,
                               ""};
}

platform::FailedCheck DuctFloorMessage() {
  return platform::FailedCheck{nozzle::kFloorStrikeMessage, "Информация ",
                               platform::MsgIcon::Information, ""};
}

DuctJet MakeDuctJet(const ProjectState& s, bool opposite) {
  DuctJet j;
  static_cast<section::RoomJet&>(j) = section::RoomJetOf(s);
  j.d = s.Nozzle_OutletDiameter;
  j.start = DuctJetStartOf(s, opposite);
  // The middle of the gap: X1 = 2 with a gap of 3 gives 3.5. For one duct it stays 0.
  if (opposite) j.middleX = static_cast<float>(s.Nozzle_X1 + s.Nozzle_DuctGap / 2.0);
  j.outlet.width = j.outlet.height = s.Nozzle_OutletDiameter;
  j.outlet.area = s.Nozzle_OutletArea;
  j.outlet.angle = j.start.Jet_StartAngle;
  j.outlet.flow = s.Nozzle_FlowPerNozzle;
  j.outlet.x = j.start.Jet_OutletX;
  j.outlet.y = j.start.Jet_OutletY;
  j.q = {j.start.Jet_OutletVelocity, j.start.Jet_RoomTemperatureK, s.Supply_TemperatureK,
         j.start.Jet_Archimedes};
  j.law = section::NozzleDecay(j.d, j.m(), j.start.Jet_OutletVelocity);
  return j;
}

DuctJetRefusal RefusalOf(const DuctJet& jet, bool opposite, bool needsLimit) {
  const float V0 = jet.start.Jet_OutletVelocity;
  // The negated comparisons also refuse NaN, which a plain V0 <= 0 would let through.
  if (!(V0 > 0) || !std::isfinite(V0) || !(jet.outlet.area > 0)) return DuctJetRefusal::NoFlow;
  if (!(jet.d > 0)) return DuctJetRefusal::NoFlow;
  if (needsLimit && !(jet.allowedVelocity > 0)) return DuctJetRefusal::NoLimit;
  if (opposite && !(jet.March().RoomX() <= jet.middleX)) return DuctJetRefusal::DuctsTooClose;
  return DuctJetRefusal::None;
}

float CeilingX(const DuctJet& jet) {
  float x = jet.xo();
  // The pass does not stop at the ceiling, so an axis that comes back below it moves x on again.
  section::ForEachPoint(jet.March(), section::Above(0.1), [&](const section::JetMarch& m) {
    if (m.Velocity() >= 0.1 && m.RoomY() < jet.height) x = m.RoomX();
  });
  return x;
}

}  // namespace mur5::duct_nozzle
