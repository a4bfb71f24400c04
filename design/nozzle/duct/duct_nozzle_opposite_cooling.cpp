/*
 * Decides how a mirrored pair of cold jets ends, draws the outlines of that ending and finds the
 * two velocities. The drawing opens the section, refuses a jet that cannot be traced, and turns
 * two decision passes into case flags; the outlines depend on those flags alone, so they can be
 * drawn again on another frame. The velocity routine reads no flags: it repeats the reach pass and
 * branches on its result.
 */
#include "design/nozzle/duct/duct_nozzle_opposite_cooling.h"

#include <cmath>
#include <optional>
#include <vector>

#include "design/nozzle/duct/duct_nozzle_opposite_jets.h"

namespace mur5::duct_nozzle {
namespace {

using section::Envelope;
using section::JetMarch;

// Flag 5: each jet closed through the first duct's tip; only the second duct's upper outline
// leaves out points past the middle or at the floor.
void FadingJets(section::OutlinePen& pen, const DuctJet& j) {
  const section::Trajectory free = j.March().PlainTrajectory();
  // Set on the first duct's turn and kept for the second, so both outlines close through the same
  // axis point. The first duct must therefore come first in the loop.
  std::optional<section::JetMarch::Point> tip;
  for (const bool second : {false, true}) {
    DuctSide sd(pen, j, second);
    sd.FromOutletTo(true);
    WalkEdges(j, free, [&](const JetMarch& m, const Envelope& e) {
      const double x = sd.X(e.xUpper), z = sd.Z(e.yUpper);
      if (!second) {
        sd.To(x, z);
        // Overwritten at every point, so it ends as the last one with v ≥ va.
        tip = m.Snapshot();
      } else if (sd.BeforeMiddle(x) && z > 0) {
        sd.To(x, z);
      }
      return true;
    });
    // Without a single point in the pass there is no tip, and the outline goes straight on to the
    // lower lip.
    if (tip) {
      sd.To(sd.X(tip->x), sd.Z(tip->y));
      // Walks from the tip back towards the outlet and ends once it is nearer than the start
      // distance.
      section::ForEachEnvelopeBack(
          j.March(free), *tip, j.allowedVelocity,
          [](const JetMarch& back) { return back.X() >= back.StartDistance(); },
          [&](const JetMarch&, const Envelope& e) { sd.To(sd.X(e.xUpper), sd.Z(e.yUpper)); });
    }
    sd.ToLowerLip();
  }
}

// Flag 8: both jets down to the floor before the middle. An outline that draws no point gets
// no closing lines; the lower outline runs along the floor to the upper one's last axis point.
// The four outlines walk the same pass: it is walked once and its points kept.
void FloorJets(section::OutlinePen& pen, const DuctJet& j) {
  struct Edge {
    float x;
    Envelope e;
  };
  std::vector<Edge> pass;
  WalkEdges(j, j.March().PlainTrajectory(), [&](const JetMarch& m, const Envelope& e) {
    pass.push_back({m.X(), e});
    return true;
  });
  for (const bool second : {false, true}) {
    DuctSide sd(pen, j, second);
    // Shared by the two outlines of one duct: the upper one runs first and leaves its last axis x
    // here for the lower one to end at.
    std::optional<float> xA;
    for (const bool upper : {true, false}) {
      sd.FromOutletTo(upper);
      std::optional<float> xEdge;
      for (const Edge& p : pass) {
        const float xe = upper ? p.e.xUpper : p.e.xLower;
        const double x = sd.X(xe), z = sd.Z(upper ? p.e.yUpper : p.e.yLower);
        // Points past the middle or at the floor are skipped without ending the loop, so a later
        // point that qualifies is still drawn.
        if (sd.BeforeMiddle(x) && z > 0) {
          sd.To(x, z);
          if (upper) xA = p.x;
          xEdge = xe;
        }
      }
      // Drops straight to the floor from the last edge point drawn, then runs along the floor to
      // the axis point.
      if (xEdge) sd.To(sd.X(*xEdge), 0);
      if (xEdge && xA) sd.To(sd.X(*xA), 0);
    }
  }
}

}  // namespace

// Both answers latch: once a point has set one, later points cannot clear it. A point exactly at
// the middle sets neither.
OppositeReach TraceOppositeReach(const DuctJet& jet) {
  OppositeReach r;
  section::ForEachPoint(jet.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
    const double x = m.RoomX(), y = m.RoomY();
    if (x > jet.middleX && y >= 0) r.middle = true;
    if (x < jet.middleX && y >= jet.height) r.ceiling = true;
  });
  return r;
}

// One point past the middle or below the floor is enough to clear the result; a pass without
// points leaves it true.
bool OppositeJetsFade(const DuctJet& jet) {
  bool fading = true;
  section::ForEachPoint(jet.March(), section::AtLeast(jet.allowedVelocity), [&](const JetMarch& m) {
    if (m.RoomX() > jet.middleX || m.RoomY() < 0) fading = false;
  });
  return fading;
}

// Fading wins over the reach, because the two passes end at different velocities. With va = 0.25,
// an axis that crosses the middle at 0.15 m/s sets r.middle yet still fades, giving flag 5. A jet
// that reaches the ceiling but not the middle, and does not fade, gets flag 8.
void SetOppositeCoolingCase(const OppositeReach& r, bool fading, nozzle::NozzleJetCases& c) {
  c.Nozzle_DuctJetCase5 = fading;
  c.Nozzle_DuctJetCase3 = !fading && r.middle && !r.ceiling;
  c.Nozzle_DuctJetCase4 = !fading && r.middle && r.ceiling;
  c.Nozzle_DuctJetCase8 = !fading && !r.middle;
}

std::optional<platform::FailedCheck> Calculate_Cooling_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               nozzle::NozzleJetCases& cases) {
  const auto opened = OpenDuctNozzleSection(target, s, DuctNozzleDrawing::CoolingOppJets, cases);
  if (!opened) return DrawingEnds(cases, nozzle::DuctJetOutcome::Refused, opened.error());
  const DuctJet jet = MakeDuctJet(s, true);
  if (RefusalOf(jet, true, true) != DuctJetRefusal::None)
    return DrawingEnds(cases, nozzle::DuctJetOutcome::NoJet);
  SetOppositeCoolingCase(TraceOppositeReach(jet), OppositeJetsFade(jet), cases);
  // Draws nothing for flag 4, which has no branch there, so the message below comes with a section
  // without jets.
  DrawOppositeCoolingJets(target, opened->frame, jet, cases);
  if (cases.Nozzle_DuctJetCase4)
    return DrawingEnds(cases, nozzle::DuctJetOutcome::Ceiling, DuctCoandaMessage());
  return DrawingEnds(cases, nozzle::DuctJetOutcome::Drawn);
}

void DrawOppositeCoolingJets(section::SectionTarget& target, const section::SectionFrame& frame,
                             const DuctJet& jet, const nozzle::NozzleJetCases& cases) {
  if (RefusalOf(jet, true, true) != DuctJetRefusal::None) return;
  section::OutlinePen pen(target, frame, target.pens.cold);
  if (cases.Nozzle_DuctJetCase3) DrawMeetingJets(pen, jet, PairBuoyancy::Cold);
  if (cases.Nozzle_DuctJetCase5) FadingJets(pen, jet);
  if (cases.Nozzle_DuctJetCase8) FloorJets(pen, jet);
}

int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  const DuctJet jet = MakeDuctJet(s, true);
  // The allowed velocity is not required here, since the passes below run down to a fixed 0.1 m/s.
  if (RefusalOf(jet, true, false) != DuctJetRefusal::None) {
    vH1 = vH2 = 0;
    return kDuctJetVelocitiesNone;
  }
  const OppositeReach r = TraceOppositeReach(jet);
  // Must return before the outputs are zeroed, as the caller's values stay untouched in this case.
  if (r.middle && r.ceiling) return kDuctJetVelocitiesCeiling;
  vH1 = vH2 = 0;
  if (r.middle) {
    const section::MeetingValues mt = OppositeMeeting(jet);
    if (mt.hM > jet.occupiedHeight) {
      // The pair sinks from the meeting height to the top of the occupied zone: hM = 2.5 and a
      // zone of 1.8 give a descent of 0.7 m.
      vH1 = MeetingDescent(jet, mt,
                           static_cast<float>(static_cast<double>(mt.hM) - jet.occupiedHeight),
                           PairBuoyancy::Cold);
    } else {
      // The jets meet at or below the top of the zone, so vH1 is the single jet's velocity at its
      // last axis point not below that height.
      section::ForEachPoint(jet.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
        if (m.RoomY() >= jet.occupiedHeight) vH1 = m.Velocity();
      });
    }
    if (mt.hM > 0) vH2 = MeetingDescent(jet, mt, mt.hM, PairBuoyancy::Cold);
    return kDuctJetVelocitiesFound;
  }
  // Each output keeps the last velocity above its height. With a zone of 1.8, points at 2.0, 1.5,
  // 0.3 and -0.2 m with 0.5, 0.4, 0.3 and 0.2 m/s give vH1 = 0.5 and vH2 = 0.3.
  section::ForEachPoint(jet.March(), section::Above(0.1), [&](const JetMarch& m) {
    if (m.RoomY() > jet.occupiedHeight) vH1 = m.Velocity();
    if (m.RoomY() > 0) vH2 = m.Velocity();
  });
  return kDuctJetVelocitiesFound;
}

}  // namespace mur5::duct_nozzle
