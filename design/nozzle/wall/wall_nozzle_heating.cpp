/*
 * Sorts the jet of a heating nozzle in one wall into a case, keeps that case in the drawing's
 * flags and draws its outline. Calculate_Heating runs the chain: it clears the flags, draws the
 * room frame, decides the case from the jet's edge marks, stores it, then either returns a message
 * or draws. HeatingModelOf takes a jet with its decided case and works out the impingement data by
 * marching along the axis.
 */
#include "design/nozzle/wall/wall_nozzle_heating.h"

#include <optional>

#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/wall/wall_nozzle_heating_outline.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using platform::D;

using section::JetMarch;

}  // namespace

// The order of the tests matters: a centre line below the floor together with the lower edge is a
// strike, and the lower edge alone is an attached jet. The ceiling is looked at only after these.
// There, an upper edge above the ceiling gives AlongCeiling, and both edges above it give
// StrikesCeiling.
WallHeatingCase DecideHeating(const WallNozzleJet& j) {
  const EdgeMarks k = EdgeMarksOf(j);
  if (k.lowerBelowFloor && k.centreBelowFloor) return WallHeatingCase::StrikesFloor;
  if (k.lowerBelowFloor && !k.upperBelowFloor && !k.centreBelowFloor) {
    return WallHeatingCase::AttachedFloor;
  }
  if (!k.AnyEdge()) return k.staysInRoom ? WallHeatingCase::DiesOut : WallHeatingCase::FarWall;
  if (k.upperAboveCeiling && !k.centreBelowFloor) {
    return k.lowerAboveCeiling ? WallHeatingCase::StrikesCeiling : WallHeatingCase::AlongCeiling;
  }
  return WallHeatingCase::None;
}

namespace {

// AttachedFloor: the lowest point, the exponent, and the impingement along the corrected axis
// while v > 0.1.
void AttachedFloorModel(const WallNozzleJet& j, HeatingModel& model) {
  model.lowest = FindApex(j, BendSurface::Floor);
  model.c = AttachedExponent(j, model.lowest, BendSurface::Floor);
  const section::Trajectory axis = AttachedAxis(j, model.lowest, model.c, BendSurface::Floor);
  const RoomArrival r = ArrivalInRoom(j, axis, true, j.allowedVelocity);
  model.impingement = r.arrival;
  model.reachesWall = r.passesWall;
}

// The impingement is the record of the last step with v ≥ 0.1 below the ceiling: the pass keeps
// that step's point, and its record is made once, from the march put back on it.
void StrikesCeilingModel(const WallNozzleJet& j, HeatingModel& model) {
  std::optional<JetMarch::Point> last;
  section::ForEachPoint(j.March(), section::Above(0.1), [&](const JetMarch& m) {
    // Each accepted step replaces the one before, so the last one stays. With Hn = 3 and height =
    // 4, Y = 0.9 is kept and Y = 1.0 is not, as the comparison is strict.
    if (m.Velocity() >= 0.1 && D(j.Hn) + m.Y() < j.height) last = m.Snapshot();
  });
  // With no accepted step the model keeps its default impingement and xI.
  if (!last) return;
  JetMarch at = j.March();
  at.Restore(*last);
  model.impingement = ArrivalAt(j, at);
  model.xI = at.X();
}

}  // namespace

HeatingModel HeatingModelOf(const WallNozzleJet& j, WallHeatingCase c) {
  HeatingModel model;
  switch (c) {
    case WallHeatingCase::AttachedFloor:
      AttachedFloorModel(j, model);
      break;
    case WallHeatingCase::FarWall:
      model.impingement = ArrivalInRoom(j, {1, j.q.Ar}, false, 0.1f).arrival;
      break;
    case WallHeatingCase::AlongCeiling: {
      const RoomArrival r = ArrivalInRoom(j, {1, j.q.Ar}, true, 0.1f);
      model.impingement = r.arrival;
      model.reachesWall = r.passesWall;
      break;
    }
    case WallHeatingCase::StrikesCeiling:
      StrikesCeilingModel(j, model);
      break;
    // These cases have no impingement to compute, so the model stays as constructed.
    case WallHeatingCase::None:
    case WallHeatingCase::StrikesFloor:
    case WallHeatingCase::DiesOut:
      break;
  }
  return model;
}

namespace {
// The case is cast to int and back against this list, so the enum's values and these numbers must
// change together.
constexpr std::initializer_list<int> kHeatingFlags = {1, 2, 3, 5, 7, 8};
}  // namespace

void SetWallHeatingCase(nozzle::NozzleJetCases& k, WallHeatingCase c) {
  nozzle::SetWallJetCase(k, kHeatingFlags, static_cast<int>(c));
}

WallHeatingCase WallHeatingCaseOf(const nozzle::NozzleJetCases& k) {
  return static_cast<WallHeatingCase>(nozzle::WallJetCaseSet(k, kHeatingFlags));
}

std::optional<platform::FailedCheck> Calculate_Heating(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases) {
  // Cleared before the frame is drawn, so a design refused there leaves no earlier case in the
  // flags.
  SetWallHeatingCase(cases, WallHeatingCase::None);
  const auto frame = nozzle::DrawSectionFrame(target, s, nozzle::NozzleDrawing::OneWallHeating);
  if (!frame) return frame.error();
  const WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
  const WallHeatingCase c = DecideHeating(jet);
  // Stored before the floor check, so a strike is flagged even though it returns a message and
  // draws no outline.
  SetWallHeatingCase(cases, c);
  if (c == WallHeatingCase::StrikesFloor) {
    return platform::InputCheckFailed(nozzle::kFloorStrikeMessage, "");
  }
  DrawHeatingOutline(target, *frame, jet, c);
  return std::nullopt;
}

}  // namespace mur5::wall_nozzle
