// The velocities of the cold jet from one wall. They follow the jet axis alone (the drawing
// decides by the edges), so the two may name different situations for one design.
#include <algorithm>

#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using section::JetMarch;
using section::Trajectory;
using section::WallBranch;

using platform::D;

// The axis velocity of the last step at or above `height`, traced along `axis`.
float LastAxisVelocityAbove(const WallNozzleJet& j, Trajectory axis, bool strict, float height) {
  float v = 0;
  section::ForEachPoint(j.March(axis), strict ? section::Above(0.1) : section::AtLeast(0.1),
                        [&](const JetMarch& m) {
                          if (D(j.Hn) + m.Y() >= height) v = m.Velocity();
                        });
  return v;
}

// vH1 or vH2 from the layer down the opposite wall at `depth` below the arrival, limited to the
// arrival velocity; 0 where the layer has no value there.
float FromLayer(const section::WallJet& layer, const JetArrival& a, float depth) {
  return std::min(a.vw, LayerSpeed(layer, static_cast<float>(D(a.I) - depth)));
}

void UnderCeilingVelocities(const WallNozzleJet& j, float& vH1, float& vH2) {
  const JetArrival a = CeilingArrival(j);
  if (!(a.vw > 0.1f)) return;
  const section::WallJet layer = LayerOf(a, WallBranch::Onward, j.allowedVelocity);
  vH1 = CeilingLayerSpeed(j, layer, a, D(j.height) - j.occupiedHeight);
  vH2 = CeilingLayerSpeed(j, layer, a, j.height);
}

void AttachedVelocities(const WallNozzleJet& j, float& vH1, float& vH2) {
  const Apex apex = FindApex(j);
  const Trajectory axis = AttachedAxis(j, apex, AttachedExponent(j, apex));
  const JetArrival a = ArrivalInRoom(j, axis, true, 0.1f).arrival;
  const section::WallJet layer = LayerOf(a, WallBranch::Onward, j.allowedVelocity);
  vH1 = a.I > j.occupiedHeight ? FromLayer(layer, a, j.occupiedHeight)
                               : LastAxisVelocityAbove(j, axis, true, j.occupiedHeight);
  vH2 = a.I > 0 ? FromLayer(layer, a, 0) : LastAxisVelocityAbove(j, axis, true, 0);
}

void FreeJetVelocities(const WallNozzleJet& j, float& vH1, float& vH2) {
  const Trajectory axis{1, j.q.Ar};
  const JetArrival a = ArrivalInRoom(j, axis, false, 0.1f).arrival;
  const section::WallJet layer = LayerOf(a, WallBranch::Onward, j.allowedVelocity);
  vH1 = a.I > j.occupiedHeight ? FromLayer(layer, a, j.occupiedHeight)
                               : LastAxisVelocityAbove(j, axis, false, j.occupiedHeight);
  if (a.I > 0) vH2 = FromLayer(layer, a, 0);
}

void FloorVelocities(const WallNozzleJet& j, float& vH1, float& vH2) {
  section::ForEachPoint(j.March(), section::Above(0.1), [&](const JetMarch& m) {
    const double h = D(j.Hn) + m.Y();
    if (h > j.occupiedHeight) vH1 = m.Velocity();
    if (h > 0) vH2 = m.Velocity();
  });
}

}  // namespace

int Calculate_Cooling_vel(const ProjectState& s, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  const WallNozzleJet j = nozzle::WallNozzleJetOf(s);
  if (j.UnderCeiling()) {
    UnderCeilingVelocities(j, vH1, vH2);
    return 0;
  }
  switch (FirstAxisEvent(j)) {
    case AxisEvent::Ceiling:
      return 1;
    case AxisEvent::Wall:
      if (EdgeTouches(j, BendSurface::Ceiling)) {
        AttachedVelocities(j, vH1, vH2);
      } else {
        FreeJetVelocities(j, vH1, vH2);
      }
      break;
    case AxisEvent::Floor:
      FloorVelocities(j, vH1, vH2);
      break;
    case AxisEvent::None:
      break;
  }
  return 0;
}

}  // namespace mur5::wall_nozzle
