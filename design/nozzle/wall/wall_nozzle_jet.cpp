/*
 * Reduces one wall nozzle's jet, step by step, to arrival records, case marks and the first
 * surface met. These routines trace the jet afresh from the outlet and share no state. March
 * heights are relative to the nozzle axis, so Hn is added before a height is compared with the
 * floor or ceiling. A bent jet needs a fixed order: FindApex on the plain axis, AttachedExponent
 * with that apex, then AttachedAxis with both.
 */
#include "design/nozzle/wall/wall_nozzle_jet.h"

#include "design/section/march_pass.h"
#include "design/section/room_jet.h"
#include "platform/core/numbers.h"

#include <cmath>

namespace mur5::wall_nozzle {
namespace {

using platform::D;
using platform::F;

}  // namespace

JetArrival ArrivalAt(const WallNozzleJet& jet, const section::JetMarch& m) {
  const section::Envelope e = m.EdgesAt(0.1);
  return {m.Velocity(), F(0.5 * e.r), F(D(jet.Hn) + m.Y()), e.theta};
}

EdgeMarks EdgeMarksOf(const WallNozzleJet& j) {
  EdgeMarks k;
  section::ForEachEnvelope(j.March(), j.allowedVelocity, section::AtLeast(0.1),
                           [&](const section::JetMarch& m, const section::Envelope& e) {
                             const double yc = D(j.Hn) + m.Y(), yu = D(j.Hn) + e.yUpper,
                                          yl = D(j.Hn) + e.yLower;
                             // The centre marks have no test of x, so a step beyond the opposite
                             // wall sets them too. The edge marks test each edge's own x, which
                             // differs from the axis x on an inclined jet.
                             if (yc > j.height) k.centreAboveCeiling = true;
                             if (yc < 0) k.centreBelowFloor = true;
                             if (e.xUpper < j.length && yu > j.height) k.upperAboveCeiling = true;
                             if (e.xLower < j.length && yl > j.height) k.lowerAboveCeiling = true;
                             if (e.xUpper < j.length && yu < 0) k.upperBelowFloor = true;
                             if (e.xLower < j.length && yl < 0) k.lowerBelowFloor = true;
                           });
  // A separate pass, because this one ends at va: the slower tail down to 0.1 m/s may leave the
  // room without clearing the mark.
  section::ForEachPoint(j.March(), section::AtLeast(j.allowedVelocity),
                        [&](const section::JetMarch& m) {
                          if (m.X() > j.length || D(j.Hn) + m.Y() < 0) k.staysInRoom = false;
                        });
  return k;
}

RoomArrival ArrivalInRoom(const WallNozzleJet& j, section::Trajectory axis, bool strict,
                          float passLevel) {
  RoomArrival r;
  section::ForEachPoint(j.March(axis), strict ? section::Above(0.1) : section::AtLeast(0.1),
                        [&](const section::JetMarch& m) {
                          // Later steps overwrite the record, so the last one inside stays;
                          // without such a step it remains all zero.
                          if (m.Velocity() >= 0.1 && m.X() <= j.length) r.arrival = ArrivalAt(j, m);
                          if (m.Velocity() >= passLevel && m.X() > j.length) r.passesWall = true;
                        });
  return r;
}

AxisEvent FirstAxisEvent(const WallNozzleJet& j) {
  AxisEvent event = AxisEvent::None;
  section::ForEachPoint(j.March(), section::AtLeast(0.1), [&](const section::JetMarch& m) {
    const double h = D(j.Hn) + m.Y();
    if (m.X() < j.length && h > j.height) {
      event = AxisEvent::Ceiling;
    } else if (m.X() < j.length && h < 0) {
      event = AxisEvent::Floor;
    } else if (m.X() > j.length && h > 0 && h < j.height) {
      event = AxisEvent::Wall;
    } else if (m.X() > j.length) {
      // A step across the room's far corner: the surface its chord meets first (counting
      // neither left both velocities at 0).
      const double hp = D(j.Hn) + m.PreviousY();
      // For example, in a room 5 m long a step from (4.8, 0.1) to (5.1, −0.2) crosses floor level
      // at x = 4.9 and gives Floor; from (4.8, 0.25) to (5.1, −0.05) it would cross at 5.05, so
      // the wall comes first.
      const bool first =
          section::ChordMeetsFloorOrCeilingFirst(m.PreviousX(), hp, m.X(), h, j.length, j.height);
      event = !first ? AxisEvent::Wall : (h <= 0 ? AxisEvent::Floor : AxisEvent::Ceiling);
    }
    return event == AxisEvent::None;
  });
  return event;
}

bool EdgeTouches(const WallNozzleJet& j, BendSurface surface) {
  bool touches = false;
  section::ForEachEnvelope(j.March(), 0.2, section::AtLeast(0.1),
                           [&](const section::JetMarch&, const section::Envelope& e) {
                             if (surface == BendSurface::Ceiling) {
                               touches |= e.xUpper < j.length && D(j.Hn) + e.yUpper > j.height;
                             } else {
                               touches |= e.xLower < j.length && D(j.Hn) + e.yLower < 0;
                             }
                           });
  return touches;
}

section::WallJet LayerOf(const JetArrival& a, section::WallBranch branch, float va) {
  return section::WallJet::NozzleLayer(a.vw, a.J, a.phiW, branch, va);
}

float LayerSpeed(const section::WallJet& layer, double t) {
  // Written as a negation so that a NaN P also gives 0.
  if (!(layer.P > 0)) return 0;
  return static_cast<float>(layer.Speed(t));
}

CeilingLayer::CeilingLayer(const JetArrival& a, float va)
    : m_layer(section::WallJet::Ceiling(a.vw, a.J, a.phiW, 1, va)), m_va(va) {}

float CeilingLayer::Speed(double t) const { return LayerSpeed(m_layer, t); }

float CeilingLayer::Depth(float t, float um) const { return m_layer.OuterDepth(t, um, 1 / 0.937); }

float CeilingLayer::InnerDepth(float t, float um) const {
  section::WallProfile profile{0.14285715f};
  profile.twoOverRootPi = 2 / std::sqrt(D(platform::kPi));
  // The length passed on grows linearly with t: P = 0.1 m and t = 2 m give 0.068 · (1.4 + 2) =
  // 0.2312 m.
  return section::ProfileInnerBoundary(um, 0.068 * (14.0 * m_layer.P + t), m_va, profile);
}

float OuterDepthAt(const section::WallJet& layer, float t, float u) {
  return layer.OuterDepth(t, u);
}

Apex FindApex(const WallNozzleJet& jet, BendSurface surface) {
  return section::FindApex(jet.March(), jet.theta, 0.2, surface);
}

namespace {

// The surface's height above the floor.
float SurfaceY(const WallNozzleJet& jet, BendSurface surface) {
  return surface == BendSurface::Ceiling ? jet.height : 0.0f;
}

}  // namespace

// Apex and c must belong to the same surface. With a gap of 0.4 m and b = 0.2 m, c = 0.15 scales
// the buoyancy term by about 1.11 and c = −1 halves it.
section::Trajectory AttachedAxis(const WallNozzleJet& jet, const Apex& apex, float c,
                                 BendSurface surface) {
  return section::BentAxis(jet.March(), apex, jet.theta, jet.Hn, SurfaceY(jet, surface), c,
                           surface);
}

float AttachedExponent(const WallNozzleJet& jet, const Apex& apex, BendSurface surface) {
  const section::ExponentSearch search{.surface = surface,
                                       .lowest = kLowestExponent,
                                       .onlyWhereItHelps = false,
                                       .freeCurveAtEnd = false};
  // Despite its name the shared search serves the floor too, through search.surface and a surface
  // height of 0.
  return section::CeilingExponent(jet.March(), apex, jet.theta, jet.Hn, SurfaceY(jet, surface), 0.2,
                                  search)
      .exponent;
}

}  // namespace mur5::wall_nozzle
