// The velocities of the warm jet from one wall. They follow the jet axis and its 0.2 m/s lower
// edge (the drawing decides by the edges at va), so the two may name different situations for
// one design.
#include <algorithm>
#include <cmath>

#include "design/nozzle/wall/wall_nozzle_heating.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using section::JetMarch;
using section::WallBranch;

using platform::D;
using platform::F;

// A: the jet attached to the floor reaches the wall. The axis velocities in steps of 0.05 m,
// inside the room only.
void AttachedVelocities(const WallNozzleJet& j, float& vH1, float& vH2) {
  const Apex lowest = FindApex(j, BendSurface::Floor);
  const float c = AttachedExponent(j, lowest, BendSurface::Floor);
  // In steps of 0.05 m, as far as the opposite wall.
  section::PassLimit limit = section::Above(0.1);
  limit.step = 0.05;
  section::ForEachPoint(j.March(AttachedAxis(j, lowest, c, BendSurface::Floor)), limit,
                        [&](const JetMarch& m) {
                          if (!(m.X() < j.length)) return false;
                          const double h = D(j.Hn) + m.Y();
                          if (h > j.occupiedHeight) vH1 = m.Velocity();
                          if (h > 0) vH2 = m.Velocity();
                          return true;
                        });
}

// B: a free jet striking the wall. Its layer down the wall, limited to the impingement
// velocity; a layer without a value at the floor leaves the velocity there 0. A jet that strikes
// the wall at or below the zone's edge enters the zone there with its impingement velocity, as
// the layer of one striking just above it starts with it.
void FreeJetVelocities(const WallNozzleJet& j, float& vH1, float& vH2) {
  const JetArrival a = ArrivalInRoom(j, {1, j.q.Ar}, false, 0.1f).arrival;
  const section::WallJet down = LayerOf(a, WallBranch::Back, j.allowedVelocity);
  vH1 = a.I > j.occupiedHeight ? std::min(LayerSpeed(down, D(a.I) - j.occupiedHeight), a.vw) : a.vw;
  if (a.I > 0) vH2 = std::min(LayerSpeed(down, a.I), a.vw);
}

// C: the jet meets the ceiling. The jet's Gaussian profile at the last step where |y| grew,
// at the zone boundary and at the floor; its centre is the axis, never faster than the air
// leaves the nozzle (close to the outlet the decay law gives more, as the march caps it).
void CeilingVelocities(const WallNozzleJet& j, float& vH1, float& vH2) {
  float ye = 0, se = 0;
  section::ForEachPoint(j.March(), section::Above(0.1), [&](const JetMarch& m) {
    if (D(j.Hn) + m.Y() > j.occupiedHeight) vH1 = m.Velocity();
    if (std::fabs(m.Y()) > std::fabs(m.PreviousY())) {
      ye = m.Y();
      se = m.Path();
    }
    return !(std::fabs(m.Y()) < std::fabs(m.PreviousY()));
  });
  if (!(se > 0)) return;  // |y| never grew: no such step
  const double spread = D(j.K) * se;
  const double ve = std::min(D(j.q.veff), D(j.q.veff) * j.d / spread);
  const double height = D(j.Hn) + ye;
  if (height > j.occupiedHeight)
    vH1 = F(ve * std::exp(-2 * std::pow((height - j.occupiedHeight) / spread, 2)));
  vH2 = F(ve * std::exp(-2 * std::pow(std::fabs(height) / spread, 2)));
}

}  // namespace

int Calculate_Heating_vel(const ProjectState& s, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  const WallNozzleJet j = nozzle::WallNozzleJetOf(s);
  switch (FirstAxisEvent(j)) {
    case AxisEvent::Floor:
      return 1;
    case AxisEvent::Wall:
      if (EdgeTouches(j, BendSurface::Floor)) {
        AttachedVelocities(j, vH1, vH2);
      } else {
        FreeJetVelocities(j, vH1, vH2);
      }
      break;
    case AxisEvent::Ceiling:
      vH1 = 0;
      CeilingVelocities(j, vH1, vH2);
      break;
    case AxisEvent::None:
      break;
  }
  return 0;
}

}  // namespace mur5::wall_nozzle
