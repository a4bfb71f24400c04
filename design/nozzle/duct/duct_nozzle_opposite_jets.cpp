/*
 * Builds the meeting picture of two opposite jets from a single traced jet. DrawMeetingJets takes
 * the meeting values and one trajectory, then for each DuctSide draws the upper outline, the lower
 * outline and the merged flow, in that order. DuctSide turns trace distances into room
 * coordinates, mirrored for the second duct, and the last edge height passes from each outline to
 * the next step.
 */
#include "design/nozzle/duct/duct_nozzle_opposite_jets.h"

#include <cmath>

#include "design/section/distance_walk.h"
#include "design/section/march_pass.h"

namespace mur5::duct_nozzle {
namespace {

using section::Envelope;
using section::FallHalfWidth;
using section::FallVelocity;
using section::JetMarch;

double Add(float a, float b) { return static_cast<double>(a) + b; }

// The merged flow below the meeting point on one side, from the rise yL of the last edge
// drawn, closing on the middle line.
void Descend(DuctSide& sd, const section::MeetingValues& mt, float yL, PairBuoyancy buoyancy) {
  const DuctJet& j = sd.j;
  const double hM = mt.hM;
  // Starts the fall level with the last lower edge point: a meeting height of 1.5 m and an edge at
  // 1.2 m give a depth of 0.3 m.
  const float top = static_cast<float>(hM - sd.Z(yL));
  float S = mt.vM, Ud = 0;
  // Ends when the stream slows below the allowed velocity or reaches the floor; the point limit
  // bounds the pass.
  for (section::DistanceWalk fall(top, 0.01, section::kMostPassPoints);
       fall.On() && S >= j.allowedVelocity && hM - fall.t > 0; fall.Next()) {
    const float U = fall.t;
    S = MeetingDescent(j, mt, U, buoyancy);
    // Tested again because S has just changed, so the step that becomes too slow adds no point.
    if (S >= j.allowedVelocity) {
      const float W = FallHalfWidth(S, mt.sM, U, j.allowedVelocity, j.m());
      sd.To(static_cast<double>(j.middleX) - sd.side * static_cast<double>(W), hM - U);
      Ud = U;
    }
  }
  // Ud still 0 means no point was drawn, and the outline closes level with the last edge instead.
  if (Ud > 0)
    sd.To(j.middleX, hM - Ud);
  else
    sd.To(j.middleX, sd.Z(yL));
}

}  // namespace

float MeetingDescent(const DuctJet& j, const section::MeetingValues& mt, float depth,
                     PairBuoyancy buoyancy) {
  return section::PairFallVelocity(mt.vM, depth, buoyancy == PairBuoyancy::Cold, j.m(), j.d,
                                   j.start.Jet_Archimedes, mt.sM);
}

section::MeetingValues OppositeMeeting(const DuctJet& jet) {
  return section::MeetJets(jet.March(), jet.middleX, jet.yo());
}

// Pen and jet are held by reference, so both must outlive this object.
DuctSide::DuctSide(section::OutlinePen& pen, const DuctJet& jet, bool second)
    : m_pen(pen),
      j(jet),
      origin(second ? jet.start.Jet_OutletX2 : jet.start.Jet_OutletX),
      side(second ? -1 : 1),
      m_second(second) {}

double DuctSide::X(float x) const {
  // With x = 0.5 m, an origin of 1.2 m gives 1.7 m on the first side, and an origin of 4.8 m gives
  // 4.3 m on the second.
  return static_cast<float>(side > 0 ? Add(origin, x) : static_cast<double>(origin) - x);
}

double DuctSide::Z(float y) const { return static_cast<float>(Add(j.yo(), y)); }

void DuctSide::FromOutletTo(bool upper) {
  // Lips are stored as lower then upper, the first duct at 0 and 1, the second at 2 and 3.
  const JetPoint lip = j.start.Jet_LipPoints[(m_second ? 2 : 0) + (upper ? 1 : 0)];
  m_pen.MoveTo(origin, j.yo());
  m_pen.LineTo(lip.x, lip.y);
}

void DuctSide::ToLowerLip() {
  const JetPoint lip = j.start.Jet_LipPoints[m_second ? 2 : 0];
  m_pen.LineTo(lip.x, lip.y);
  m_pen.LineTo(origin, j.yo());
}

// yL, the rise of the last edge point drawn, is shared by the four outlines and starts at the
// outlet.
void DrawMeetingJets(section::OutlinePen& pen, const DuctJet& j, PairBuoyancy buoyancy) {
  const section::MeetingValues mt = OppositeMeeting(j);
  const section::Trajectory free = j.March().PlainTrajectory();
  float yL = 0;
  for (const bool second : {false, true}) {
    DuctSide sd(pen, j, second);
    // The upper outline, closed on the middle line.
    sd.FromOutletTo(true);
    WalkEdges(j, free, [&](const JetMarch&, const Envelope& e) {
      const double x = sd.X(e.xUpper), z = sd.Z(e.yUpper);
      if (!(sd.BeforeMiddle(x) && z < j.height)) return false;
      sd.To(x, z);
      yL = e.yUpper;
      return true;
    });
    // Closes horizontally at the last accepted height, as the point that failed the test is not
    // drawn.
    sd.To(j.middleX, sd.Z(yL));
    // The lower outline, kept off the merged flow, then the merged flow.
    sd.FromOutletTo(false);
    WalkEdges(j, free, [&](const JetMarch&, const Envelope& e) {
      const double x = sd.X(e.xLower), z = sd.Z(e.yLower);
      const float U = static_cast<float>(static_cast<double>(mt.hM) - z);
      // The half-width at this point's depth becomes the margin: with the middle at 3 m and W of
      // 0.4 m, the first jet must stay below 2.6 m and the second above 3.4 m.
      const float W = FallHalfWidth(FallVelocity(mt.vM, U), mt.sM, U, j.allowedVelocity, j.m());
      if (!(sd.BeforeMiddle(x, W) && z > 0)) return false;
      sd.To(x, z);
      yL = e.yLower;
      return true;
    });
    // Must follow the lower walk, whose last yL sets where the merged flow begins.
    Descend(sd, mt, yL, buoyancy);
  }
}

}  // namespace mur5::duct_nozzle
