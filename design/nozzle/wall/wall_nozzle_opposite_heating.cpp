#include "design/nozzle/wall/wall_nozzle_opposite_heating.h"

#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/wall/wall_nozzle_heating.h"
#include "design/nozzle/wall/wall_nozzle_heating_outline.h"
#include "design/nozzle/wall/wall_nozzle_opposite.h"
#include "platform/core/numbers.h"

namespace mur5 {
namespace {

using nozzle::WallNozzleJet;
using section::JetMarch;

using platform::D;

}  // namespace

void SetOppositeHeatingCases(NozzleJetCases& cases, bool belowFloor, bool touchesCeiling) {
  WallJetCase(cases, 1) = belowFloor ? 1 : 0;
  WallJetCase(cases, 3) = !belowFloor && !touchesCeiling ? 1 : 0;
  WallJetCase(cases, 4) = touchesCeiling ? 1 : 0;
}

namespace wall_nozzle {

std::optional<platform::FailedCheck> Calculate_Heating_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               NozzleJetCases& cases) {
  SetWallJetCase(cases, {1, 3, 4}, 0);
  const auto frame = DrawSectionFrame(target, s, NozzleDrawing::OppositeWallsHeating);
  if (!frame) return frame.error();
  const WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
  const nozzle::OppositeMarks k = nozzle::OppositeMarksOf(jet);
  SetOppositeHeatingCases(cases, k.belowFloor, k.touchesCeiling);
  DrawOppositeHeatingOutlines(target, *frame, jet, cases);
  if (k.belowFloor) return platform::InputCheckFailed(kFloorStrikeMessage, "");
  return std::nullopt;
}

int Calculate_Heating_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  const WallNozzleJet j = nozzle::WallNozzleJetOf(s);
  const nozzle::OppositeMarks k = nozzle::OppositeMarksOf(j);
  if (k.belowFloor || k.touchesCeiling) return 1;
  vH1 = vH2 = 0;
  const section::MeetingValues mt = nozzle::MeetingOf(j);
  if (!nozzle::FallingVelocities(j, mt, nozzle::Buoyancy::Warm, vH1, vH2)) {
    // Only while the axis is still at the zone or above it: nothing when the nozzle is below.
    JetMarch m = j.Trace();
    float y = 0;
    while (m.v >= 0.1 && D(j.Hn) + y >= j.occ) {
      m.Step();
      y = m.y;
      if (D(j.Hn) + y >= j.occ) vH1 = m.v;
      m.Advance();
    }
  }
  return 0;
}

}  // namespace wall_nozzle

void DrawOppositeHeatingOutlines(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const WallNozzleJet& jet, const NozzleJetCases& cases) {
  target.canvas.pen = target.pens.warm;
  if (cases.Nozzle_WallJetCase3)
    nozzle::DrawMeetingPair(target, frame, jet, nozzle::Buoyancy::Warm);
  if (cases.Nozzle_WallJetCase4) {
    for (const bool mirrored : {false, true}) DrawCeilingStrike(target, frame, jet, mirrored);
  }
}

}  // namespace mur5
