/*
 * Decides, draws and measures a pair of warm jets blown toward each other from opposite walls. The
 * drawing and the velocity routine each build the jet from the project state and take its marks
 * from OppositeMarksOf, so they reach the same case without passing flags between them. On the
 * drawing path the marks become flags, and the outline routine looks at the flags alone. A caller
 * that already holds decided flags can therefore redraw the pair without deciding again.
 */
#include "design/nozzle/wall/wall_nozzle_opposite_heating.h"

#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/wall/wall_nozzle_heating.h"
#include "design/nozzle/wall/wall_nozzle_heating_outline.h"
#include "design/nozzle/wall/wall_nozzle_opposite.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using section::JetMarch;

using platform::D;

}  // namespace

// Each call assigns all three flags, so nothing of an earlier decision survives in them. Both
// marks true give 1, 0, 1 for the flags 1, 3 and 4; both false give 0, 1, 0.
void SetOppositeHeatingCases(nozzle::NozzleJetCases& cases, bool belowFloor, bool touchesCeiling) {
  nozzle::WallJetCase(cases, 1) = belowFloor ? 1 : 0;
  nozzle::WallJetCase(cases, 3) = !belowFloor && !touchesCeiling ? 1 : 0;
  nozzle::WallJetCase(cases, 4) = touchesCeiling ? 1 : 0;
}

std::optional<platform::FailedCheck> Calculate_Heating_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               nozzle::NozzleJetCases& cases) {
  // Cleared ahead of the frame, because the early return below would otherwise leave the case of
  // an earlier design standing.
  nozzle::SetWallJetCase(cases, {1, 3, 4}, 0);
  const auto frame =
      nozzle::DrawSectionFrame(target, s, nozzle::NozzleDrawing::OppositeWallsHeating);
  if (!frame) return frame.error();
  const WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
  const OppositeMarks k = OppositeMarksOf(jet);
  SetOppositeHeatingCases(cases, k.belowFloor, k.touchesCeiling);
  DrawOppositeHeatingOutlines(target, *frame, jet, cases);
  if (k.belowFloor) return platform::InputCheckFailed(nozzle::kFloorStrikeMessage, "");
  return std::nullopt;
}

int Calculate_Heating_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  const WallNozzleJet j = nozzle::WallNozzleJetOf(s);
  const OppositeMarks k = OppositeMarksOf(j);
  // Has to stay ahead of the zeroing below, since status 1 promises the caller's values untouched.
  if (k.belowFloor || k.touchesCeiling) return 1;
  vH1 = vH2 = 0;
  const section::MeetingValues mt = MeetingOf(j);
  if (!FallingVelocities(j, mt, Buoyancy::Warm, vH1, vH2)) {
    // Only while the axis is still at the zone or above it: nothing when the nozzle is below.
    if (D(j.Hn) >= j.occupiedHeight) {
      // Each accepted point overwrites vH1, so the last one at or above the zone boundary gives
      // the value. With Hn = 2.5 and a zone of 2 m, points count down to Y = −0.5.
      section::ForEachPoint(j.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
        if (!(D(j.Hn) + m.Y() >= j.occupiedHeight)) return false;
        vH1 = m.Velocity();
        return true;
      });
    }
  }
  return 0;
}

void DrawOppositeHeatingOutlines(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const WallNozzleJet& jet, const nozzle::NozzleJetCases& cases) {
  // Set before the outlines are drawn, because a WallOutline takes over the canvas pen when it is
  // constructed.
  target.canvas.pen = target.pens.warm;
  if (cases.Nozzle_WallJetCase3) DrawMeetingPair(target, frame, jet, Buoyancy::Warm);
  if (cases.Nozzle_WallJetCase4) DrawCeilingStrikes(target, frame, jet);
}

}  // namespace mur5::wall_nozzle
