#include "design/nozzle/nozzle_jet.h"

#include <cmath>

#include "platform/core/numbers.h"

namespace mur5::nozzle {
namespace {

using platform::D;
using platform::F;

}  // namespace

WallNozzleJet WallNozzleJetOf(const ProjectState& s) {
  WallNozzleJet j;
  static_cast<section::RoomJet&>(j) = section::RoomJetOf(s);
  j.Hn = s.Nozzle_MountHeight;
  j.d = s.Nozzle_OutletDiameter;
  j.A = s.Nozzle_OutletArea;
  j.K = s.Nozzle_Type == 1 ? 0.14f : 0.15f;
  j.theta = s.Nozzle_JetAngle;
  j.outlet.width = j.outlet.height = j.d;
  j.outlet.area = j.A;
  j.outlet.angle = j.theta;
  j.outlet.flow = s.Nozzle_FlowPerNozzle;
  j.outlet.constants = section::kNozzleJetConstants;
  j.q.Tr = F(D(s.Room_Temperature) + 273);
  j.q.Ts = s.Supply_TemperatureK;
  // Without an outlet velocity the Archimedes number would divide by zero; such a jet is
  // never traced beyond its first step.
  if (j.A > 0 && j.outlet.flow > 0 && j.q.Tr > 0) j.q = section::ComputeJetQuantities(j.outlet);
  j.law = section::NozzleDecay(j.d, j.K, j.q.veff);
  return j;
}

bool WallNozzleJet::UnderCeiling() const { return D(d) > D(height) - Hn - 0.5 * d; }

section::WallProfile NozzleLayerProfile() {
  section::WallProfile p{0.14285715f};
  p.twoOverRootPi = 2 / std::sqrt(D(platform::kPi));
  p.depthFactor = 14.705882352941176;
  return p;
}

float InnerEdgeAt(const section::WallJet& layer, float t, float u) {
  static const section::WallProfile profile = NozzleLayerProfile();
  return layer.InnerBoundary(t, u, 1, profile);
}

}  // namespace mur5::nozzle
