/*
 * Sorts a cold wall jet into one case, computes the values its outline needs and runs the section
 * drawing. Calculate_Cooling clears the stored case, draws the frame, builds the jet, decides and
 * stores the case, then hands over to the outline, which calls CoolingModelOf for its values. The
 * ceiling layer functions serve both the model here and the outline, so a change to their formulas
 * moves both.
 */
#include "design/nozzle/wall/wall_nozzle_cooling.h"

#include <algorithm>
#include <cmath>

#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/wall/wall_nozzle_cooling_outline.h"
#include "design/section/distance_walk.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using platform::D;
using platform::F;

using section::JetMarch;

}  // namespace

// The order of the tests matters: a jet whose upper edge alone passes the ceiling counts as
// Attached even if its lower edge also goes below the floor. Upper and lower edge above the
// ceiling with the centre below it matches no case and ends as None.
WallCoolingCase DecideCooling(const WallNozzleJet& j) {
  if (j.UnderCeiling()) return WallCoolingCase::Ceiling;
  const EdgeMarks k = EdgeMarksOf(j);
  if (k.upperAboveCeiling && k.centreAboveCeiling) return WallCoolingCase::Strikes;
  const bool attached = k.upperAboveCeiling && !k.lowerAboveCeiling && !k.centreAboveCeiling;
  if (attached) return WallCoolingCase::Attached;
  if (!k.AnyEdge()) return k.staysInRoom ? WallCoolingCase::DiesOut : WallCoolingCase::FarWall;
  if (!k.centreAboveCeiling && k.lowerBelowFloor) {
    return k.upperBelowFloor ? WallCoolingCase::Falls : WallCoolingCase::LowerPart;
  }
  return WallCoolingCase::None;
}

float CeilingLayerVelocity(const WallNozzleJet& j, double h) {
  if (!(h > 0)) return 0;
  return F(1.35 * j.q.veff * j.d / (D(j.K) * h));
}

float CeilingLayerHalfWidth(const WallNozzleJet& j, double h) {
  const double vc = CeilingLayerVelocity(j, h);
  // At or below va the logarithm is zero or negative, and a negative one has no real root. The
  // width solves vc · exp(-2 · (b / (K · h))²) = va for b: vc = 1 and va = 0.2 give b = 0.897 · K
  // · h.
  if (!(vc > j.allowedVelocity)) return 0;
  return F(D(j.K) * h * std::sqrt(0.5 * std::log(vc / j.allowedVelocity)));
}

JetArrival CeilingArrival(const WallNozzleJet& j) {
  JetArrival a;
  a.vw = CeilingLayerVelocity(j, j.length);
  a.I = j.height;
  // 10 · vw is vw over a fixed 0.1 m/s, not over va. For vw = 1, J = 0.536 · K · L.
  if (a.vw > 0.1f) a.J = F(0.5 * j.K * j.length * std::sqrt(0.5 * std::log(10.0 * a.vw)));
  return a;
}

float CeilingLayerSpeed(const WallNozzleJet& j, const section::WallJet& layer, const JetArrival& a,
                        double t) {
  section::CeilingBuoyancy b;
  b.J = a.vw;
  b.Ar = j.q.Ar;
  b.D = j.length > 0 ? F(0.75 * j.d / (D(j.K) * j.length)) : 0;
  b.spread = j.K;
  b.rootArea = std::sqrt(D(j.A));
  // √A is a divisor in the buoyancy term, so a nozzle without an area ends here.
  if (!(b.rootArea > 0)) return 0;
  return section::BuoyantSpeed(layer, t, b);
}

namespace {

// Attached: the apex, the exponent, and the arrival along the corrected axis while v > 0.1.
void AttachedModel(const WallNozzleJet& j, CoolingModel& model) {
  model.apex = FindApex(j);
  // The exponent depends on the apex, and the two together fix the corrected axis; the outline
  // rebuilds the same axis from these stored values.
  model.c = AttachedExponent(j, model.apex);
  const RoomArrival r =
      ArrivalInRoom(j, AttachedAxis(j, model.apex, model.c), true, j.allowedVelocity);
  model.arrival = r.arrival;
  model.reachesWall = r.passesWall;
}

// Two mirrored arcs of 3 m radius climb the height P from outlet to ceiling, each rising 3 · (1 -
// cos ψ), so cos ψE = (3 - P / 2) / 3. For P = 0.3 m that is 0.95: ψE = 0.318 and xe = 1.87 m.
void CeilingModel(const WallNozzleJet& j, CoolingModel& model) {
  const double P = D(j.height) - j.Hn;
  // The clamp keeps acos defined for an outlet above the ceiling (P < 0) or more than 12 m below
  // it.
  model.psiE = F(std::acos(std::clamp((3 - 0.5 * P) / 3, -1.0, 1.0)));
  model.xe = F(2 * 3 * std::sin(D(model.psiE)));
  const float reach = j.outlet.reach;
  for (section::DistanceWalk w(j.Xs(), 0.01);
       w.On() && CeilingLayerVelocity(j, w.t) >= j.allowedVelocity && w.t <= reach; w.Next()) {
    // Reached only while the layer is still at least as fast as va and within the jet's reach, so
    // a layer that fades earlier leaves reachesWall false.
    if (w.t > j.length) {
      model.reachesWall = true;
      break;
    }
  }
}

void FallsModel(const WallNozzleJet& j, CoolingModel& model) {
  section::ForEachPoint(j.March(), section::Above(0.1), [&](const JetMarch& m) {
    // Each qualifying point overwrites the one before, so the last one above the floor remains.
    // With none, the model keeps its defaults and xf = 0, where the outline's floor lines then
    // end.
    if (m.Velocity() >= 0.1 && D(j.Hn) + m.Y() > 0) {
      model.arrival = ArrivalAt(j, m);
      model.arrival.I = 0;
      model.xf = m.X();
    }
  });
}

}  // namespace

CoolingModel CoolingModelOf(const WallNozzleJet& j, WallCoolingCase c) {
  CoolingModel model;
  switch (c) {
    case WallCoolingCase::Attached:
      AttachedModel(j, model);
      break;
    case WallCoolingCase::FarWall:
      // reachesWall stays false here: the case itself means the wall is struck, and its outline
      // does not read the flag.
      model.arrival = ArrivalInRoom(j, {1, j.q.Ar}, false, 0.1f).arrival;
      break;
    case WallCoolingCase::Ceiling:
      CeilingModel(j, model);
      break;
    case WallCoolingCase::LowerPart: {
      const RoomArrival r = ArrivalInRoom(j, {1, j.q.Ar}, true, 0.1f);
      model.arrival = r.arrival;
      model.reachesWall = r.passesWall;
      break;
    }
    case WallCoolingCase::Falls:
      FallsModel(j, model);
      break;
    case WallCoolingCase::None:
    case WallCoolingCase::Strikes:
    case WallCoolingCase::DiesOut:
      break;
  }
  return model;
}

namespace {
// These numbers must match the enum values, since the case is cast to a flag number and back. None
// is 0 and not listed, so setting it only clears.
constexpr std::initializer_list<int> kCoolingFlags = {1, 2, 3, 5, 6, 7, 8};
}  // namespace

void SetWallCoolingCase(nozzle::NozzleJetCases& k, WallCoolingCase c) {
  nozzle::SetWallJetCase(k, kCoolingFlags, static_cast<int>(c));
}

WallCoolingCase WallCoolingCaseOf(const nozzle::NozzleJetCases& k) {
  return static_cast<WallCoolingCase>(nozzle::WallJetCaseSet(k, kCoolingFlags));
}

std::optional<platform::FailedCheck> Calculate_Cooling(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases) {
  SetWallCoolingCase(cases, WallCoolingCase::None);
  const auto frame = nozzle::DrawSectionFrame(target, s, nozzle::NozzleDrawing::OneWallCooling);
  if (!frame) return frame.error();
  const WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
  const WallCoolingCase c = DecideCooling(jet);
  // Stored before the Strikes return, so that case keeps its flag although no jet is drawn.
  SetWallCoolingCase(cases, c);
  if (c == WallCoolingCase::Strikes) {
    return platform::InputCheckFailed(kCeilingStrikeMessage, "");
  }
  DrawCoolingOutline(target, *frame, jet, c);
  return std::nullopt;
}

}  // namespace mur5::wall_nozzle
