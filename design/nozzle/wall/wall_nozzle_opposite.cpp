/*
 * Handles two mirrored jets by tracing only one as far as it matters and treating half the room
 * length as the line where they meet. The probes turn that trace into marks for choosing the case.
 * The meeting values then feed both the falling stream's velocities and the outlines, which are
 * drawn once per side from the same geometry.
 */
#include "design/nozzle/wall/wall_nozzle_opposite.h"

#include <optional>

#include "design/nozzle/wall/wall_nozzle_outline.h"
#include "design/section/distance_walk.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using platform::D;
using platform::F;

using section::AtLeast;
using section::Envelope;
using section::ForEachEnvelope;
using section::ForEachPoint;
using section::JetMarch;
using section::MeetingValues;

}  // namespace

OppositeMarks OppositeMarksOf(const WallNozzleJet& j) {
  OppositeMarks k;
  const double half = D(j.length) / 2;
  ForEachPoint(j.March(), AtLeast(0.1), [&](const JetMarch& m) {
    const double h = D(j.Hn) + m.Y();
    if (m.X() > half && h >= 0) k.reachesMiddle = true;
    if (m.X() < half && h >= j.height) k.touchesCeiling = true;
    if (m.X() < half && h < 0) k.belowFloor = true;
  });
  return k;
}

// Traces only down to va, while OppositeMarksOf goes on to 0.1 m/s. With va = 0.2, a jet crossing
// mid-room at 0.15 m/s passes this test and still sets reachesMiddle, so the order in which a
// caller asks matters.
bool StaysBeforeMiddle(const WallNozzleJet& j) {
  bool stays = true;
  ForEachPoint(j.March(), AtLeast(j.allowedVelocity), [&](const JetMarch& m) {
    if (m.X() > D(j.length) / 2 || D(j.Hn) + m.Y() < 0) stays = false;
  });
  return stays;
}

MeetingValues MeetingOf(const WallNozzleJet& j) {
  return section::MeetJets(j.March(), D(j.length) / 2, j.Hn);
}

float FallingSpeed(const WallNozzleJet& j, const MeetingValues& mt, float depth, Buoyancy b) {
  return section::PairFallVelocity(mt.vM, depth, b == Buoyancy::Cold, j.K, j.d, j.q.Ar, mt.sM);
}

// Velocities without a value are left untouched, so the caller zeroes them first. With hM = 2.2 m
// and a zone height of 1.8 m, vH1 is taken 0.4 m down the stream and vH2 2.2 m down.
bool FallingVelocities(const WallNozzleJet& j, const MeetingValues& mt, Buoyancy b, float& vH1,
                       float& vH2) {
  const bool aboveZone = mt.hM > j.occupiedHeight;
  if (aboveZone) vH1 = FallingSpeed(j, mt, F(D(mt.hM) - j.occupiedHeight), b);
  if (mt.hM > 0) vH2 = FallingSpeed(j, mt, mt.hM, b);
  return aboveZone;
}

namespace {

void UpperToMiddle(WallOutline& o, const WallNozzleJet& j) {
  const double half = D(j.length) / 2;
  std::optional<float> ye;  // the last upper edge drawn
  o.UpperStart();
  const float va = j.allowedVelocity;
  ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch&, const Envelope& e) {
    if (!(e.xUpper < half && D(j.Hn) + e.yUpper < j.height)) return false;
    o.ToJet(e.xUpper, e.yUpper);
    ye = e.yUpper;
    return true;
  });
  // Closes the gap to mid-room at the last height drawn; with no edge drawn there is no height to
  // use.
  if (ye) o.ToJet(half, *ye);
}

void LowerAndFall(WallOutline& o, const WallNozzleJet& j, const MeetingValues& mt, Buoyancy b) {
  const double half = D(j.length) / 2;
  const float va = j.allowedVelocity;
  std::optional<float> ye;  // the last lower edge drawn
  o.LowerStart();
  ForEachEnvelope(j.March(), va, AtLeast(va), [&](const JetMarch&, const Envelope& e) {
    const double h = D(j.Hn) + e.yLower;
    const float z = F(D(mt.hM) - h);
    const float u = section::FallVelocity(mt.vM, z);
    const float Q = section::FallHalfWidth(u, mt.sM, z, va, j.K);
    // With half = 3 m and Q = 0.4 m the edge is drawn only while x < 2.6 m, where the stream's own
    // side takes over.
    if (!(e.xLower < half - Q && h > 0)) return false;
    o.ToJet(e.xLower, e.yLower);
    ye = e.yLower;
    return true;
  });
  if (!ye) return;  // no lower edge to fall from
  float w = mt.vM, last = 0;
  // The walk starts at the depth of the last edge point, so the two curves join in height. As w
  // holds the speed of the previous point, the first point below va is evaluated but not drawn.
  for (section::DistanceWalk fall(F(D(mt.hM) - (D(j.Hn) + *ye)), 0.01);
       fall.On() && w >= va && D(mt.hM) - fall.t > 0; fall.Next()) {
    const float z = fall.t;
    const float u = FallingSpeed(j, mt, z, b);
    w = u;
    if (u >= va) {
      const float Q = section::FallHalfWidth(u, mt.sM, z, va, j.K);
      if (D(mt.hM) - z > 0) {
        // The pen takes heights above the floor, whereas ToJet takes y relative to the nozzle
        // axis.
        o.pen.LineTo(half - Q, D(mt.hM) - z);
        last = z;
      }
    }
  }
  if (last > 0) {
    o.pen.LineTo(half, D(mt.hM) - last);
  } else {
    o.ToJet(half, *ye);
  }
}

}  // namespace

void DrawMeetingPair(section::SectionTarget& target, const section::SectionFrame& frame,
                     const WallNozzleJet& j, Buoyancy b) {
  const MeetingValues mt = MeetingOf(j);
  for (const bool mirrored : {false, true}) {
    WallOutline o(target, frame, j, mirrored);
    UpperToMiddle(o, j);
    LowerAndFall(o, j, mt, b);
  }
}

}  // namespace mur5::wall_nozzle
