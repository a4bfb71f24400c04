/*
 * Finds, draws and measures two mirrored warm jets by tracing one of them.
 * TraceOppositeHeatingReach walks that jet once, SetOppositeHeatingCase turns the result into
 * flags, and DrawOppositeHeatingJets picks outlines from those flags, so the flags must be set
 * before it runs. Calculate_Heating_OppJets chains these steps behind the section's opening, while
 * Calculate_Heating_OppJets_vel repeats the trace for itself and needs neither flags nor canvas.
 */
#include "design/nozzle/duct/duct_nozzle_opposite_heating.h"

#include "design/nozzle/duct/duct_nozzle_opposite_jets.h"
#include "platform/core/numbers.h"

namespace mur5::duct_nozzle {
namespace {

using section::Envelope;
using section::JetMarch;

using platform::D;

// Flag 4: on each side the lower outline up to the ceiling (or the far wall) and the upper
// outline up to the ceiling, each then along the ceiling back to the axis's last point below it.
void CeilingJets(section::OutlinePen& pen, const DuctJet& j) {
  const section::Trajectory free = j.March().PlainTrajectory();
  const float xCeiling = CeilingX(j);
  for (const bool second : {false, true}) {
    DuctSide sd(pen, j, second);
    // Mirrors the end point for the second duct: with outlets at 1 m and 5 m and xCeiling at 2.5
    // m, 1 + 5 - 2.5 gives 3.5 m, again 1.5 m from its own outlet.
    const double xBack =
        second ? D(j.start.Jet_OutletX) + j.start.Jet_OutletX2 - xCeiling : D(xCeiling);
    for (const bool upper : {false, true}) {
      sd.FromOutletTo(upper);
      WalkEdges(j, free, [&](const JetMarch&, const Envelope& e) {
        const double x = sd.X(upper ? e.xUpper : e.xLower);
        const double z = sd.Z(upper ? e.yUpper : e.yLower);
        const bool inside = upper ? z < j.height : sd.BeforeFarWall(x) && z < j.height;
        if (inside) {
          sd.To(x, z);
          return true;
        }
        // The first point outside the limits keeps its x but is put on the ceiling, so the outline
        // closes there even when the far wall stopped it.
        sd.To(x, j.height);
        sd.To(xBack, j.height);
        return false;
      });
    }
  }
}

}  // namespace

OppositeHeatingReach TraceOppositeHeatingReach(const DuctJet& jet) {
  OppositeHeatingReach r;
  // The walk goes on after a hit, because a jet may dip below the floor and still reach the
  // ceiling later. A height of exactly 0 does not count as the floor, but exactly the room height
  // counts as the ceiling.
  section::ForEachPoint(jet.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
    if (m.RoomX() < jet.middleX) {
      if (m.RoomY() < 0) r.floor = true;
      if (m.RoomY() >= jet.height) r.ceiling = true;
    }
  });
  return r;
}

void SetOppositeHeatingCase(const OppositeHeatingReach& r, nozzle::NozzleJetCases& c) {
  c.Nozzle_DuctJetCase1 = r.floor;
  c.Nozzle_DuctJetCase3 = !r.floor && !r.ceiling;
  c.Nozzle_DuctJetCase4 = r.ceiling;
}

std::optional<platform::FailedCheck> Calculate_Heating_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               nozzle::NozzleJetCases& cases) {
  const auto opened = OpenDuctNozzleSection(target, s, DuctNozzleDrawing::HeatingOppJets, cases);
  if (!opened) return DrawingEnds(cases, nozzle::DuctJetOutcome::Refused, opened.error());
  const DuctJet jet = MakeDuctJet(s, true);
  if (RefusalOf(jet, true, true) != DuctJetRefusal::None)
    return DrawingEnds(cases, nozzle::DuctJetOutcome::NoJet);
  // Reached only with a jet to trace, so a refused design never gets a flag from this decision.
  SetOppositeHeatingCase(TraceOppositeHeatingReach(jet), cases);
  // Drawn before the floor test, since flag 4 may accompany flag 1; with flag 1 alone this draws
  // no outline.
  DrawOppositeHeatingJets(target, opened->frame, jet, cases);
  if (cases.Nozzle_DuctJetCase1)
    return DrawingEnds(cases, nozzle::DuctJetOutcome::Floor, DuctFloorMessage());
  return DrawingEnds(cases, nozzle::DuctJetOutcome::Drawn);
}

void DrawOppositeHeatingJets(section::SectionTarget& target, const section::SectionFrame& frame,
                             const DuctJet& jet, const nozzle::NozzleJetCases& cases) {
  if (RefusalOf(jet, true, true) != DuctJetRefusal::None) return;
  section::OutlinePen pen(target, frame, target.pens.warm);
  if (cases.Nozzle_DuctJetCase3) DrawMeetingJets(pen, jet, PairBuoyancy::Warm);
  if (cases.Nozzle_DuctJetCase4) CeilingJets(pen, jet);
}

int Calculate_Heating_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  const DuctJet jet = MakeDuctJet(s, true);
  if (RefusalOf(jet, true, false) != DuctJetRefusal::None) {
    vH1 = vH2 = 0;
    return kDuctJetVelocitiesNone;
  }
  const OppositeHeatingReach r = TraceOppositeHeatingReach(jet);
  // Must return before the zeroing below, which would overwrite outputs the caller expects
  // untouched.
  if (r.floor) return kDuctJetVelocitiesFloor;
  // These zeros stand wherever no later branch assigns: the ceiling case, an outlet below the
  // zone's edge, or a meeting height not above the floor.
  vH1 = vH2 = 0;
  if (r.ceiling) return kDuctJetVelocitiesFound;
  const section::MeetingValues mt = OppositeMeeting(jet);
  if (mt.hM > jet.occupiedHeight) {
    vH1 = MeetingDescent(jet, mt, static_cast<float>(D(mt.hM) - jet.occupiedHeight),
                         PairBuoyancy::Warm);
  } else {
    // The axis velocity of the last point at or above the zone's edge, walking while the axis
    // is still there (the outlet counts as the first such point).
    if (jet.yo() >= jet.occupiedHeight) {
      // Each point overwrites vH1 and the first one below the edge ends the walk, so a later rise
      // back into the upper room is not seen.
      section::ForEachPoint(jet.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
        const bool above = m.RoomY() >= jet.occupiedHeight;
        if (above) vH1 = m.Velocity();
        return above;
      });
    }
  }
  // Applies to both branches above; the depth is the whole meeting height, which puts the velocity
  // at the floor.
  if (mt.hM > 0) vH2 = MeetingDescent(jet, mt, mt.hM, PairBuoyancy::Warm);
  return kDuctJetVelocitiesFound;
}

}  // namespace mur5::duct_nozzle
