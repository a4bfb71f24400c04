#include "design/nozzle/wall/wall_nozzle_opposite_cooling.h"

#include <limits>
#include <optional>

#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/nozzle/wall/wall_nozzle_opposite.h"
#include "design/nozzle/wall/wall_nozzle_outline.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::wall_nozzle {
namespace {

using section::Envelope;
using section::JetMarch;

using platform::D;

constexpr std::initializer_list<int> kOppositeCoolingFlags = {3, 4, 5, 8};

// Case 8, one jet: the upper and the lower edge while short of mid-room and above the floor
// (and below the ceiling, which a jet blown upward may pass first: an outline stays inside the
// room), each closed down to the floor and along it to the axis point xc of the upper edge's
// last step drawn.
void DrawFalls(WallOutline& o, const WallNozzleJet& j) {
  const double half = D(j.length) / 2;
  std::optional<float> xu, xc, xl;
  o.UpperStart();
  const float va = j.allowedVelocity;
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch& m, const Envelope& e) {
                             const double h = D(j.Hn) + e.yUpper;
                             if (e.xUpper < half && h > 0 && h < j.height) {
                               o.ToJet(e.xUpper, e.yUpper);
                               xu = e.xUpper;
                               xc = m.X();
                             }
                           });
  if (xu) o.pen.LineTo(*xu, 0);
  if (xu && xc) o.pen.LineTo(*xc, 0);
  o.LowerStart();
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch&, const Envelope& e) {
                             const double h = D(j.Hn) + e.yLower;
                             if (e.xLower < half && h > 0 && h < j.height) {
                               o.ToJet(e.xLower, e.yLower);
                               xl = e.xLower;
                             }
                           });
  if (xl) o.pen.LineTo(*xl, 0);
  if (xl && xc) o.pen.LineTo(*xc, 0);
}

}  // namespace

OppositeCoolingCase DecideOppositeCooling(const WallNozzleJet& j) {
  const OppositeMarks k = OppositeMarksOf(j);
  if (StaysBeforeMiddle(j)) return OppositeCoolingCase::Separate;
  if (!k.reachesMiddle) return OppositeCoolingCase::Falls;
  return k.touchesCeiling ? OppositeCoolingCase::Ceiling : OppositeCoolingCase::Meet;
}

void SetOppositeCoolingCase(nozzle::NozzleJetCases& cases, int c) {
  nozzle::SetWallJetCase(cases, kOppositeCoolingFlags, c);
}

std::optional<platform::FailedCheck> Calculate_Cooling_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               nozzle::NozzleJetCases& cases) {
  SetOppositeCoolingCase(cases, 0);
  const auto frame =
      nozzle::DrawSectionFrame(target, s, nozzle::NozzleDrawing::OppositeWallsCooling);
  if (!frame) return frame.error();
  const WallNozzleJet jet = WallNozzleJetOf(s);
  const OppositeCoolingCase c = DecideOppositeCooling(jet);
  SetOppositeCoolingCase(cases, static_cast<int>(c));
  if (c == OppositeCoolingCase::Ceiling) {
    return platform::InputCheckFailed(kCeilingStrikeMessage, "");
  }
  DrawOppositeCoolingOutlines(target, *frame, jet, cases);
  return std::nullopt;
}

void DrawOppositeCoolingOutlines(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const WallNozzleJet& jet, const nozzle::NozzleJetCases& cases) {
  target.canvas.pen = target.pens.cold;
  if (cases.Nozzle_WallJetCase3) DrawMeetingPair(target, frame, jet, Buoyancy::Cold);
  if (!cases.Nozzle_WallJetCase5 && !cases.Nozzle_WallJetCase8) return;
  for (const bool mirrored : {false, true}) {
    WallOutline o(target, frame, jet, mirrored);
    if (cases.Nozzle_WallJetCase5) o.DiesOut(std::numeric_limits<double>::infinity());
    if (cases.Nozzle_WallJetCase8) DrawFalls(o, jet);
  }
}

int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  const WallNozzleJet j = WallNozzleJetOf(s);
  const OppositeMarks k = OppositeMarksOf(j);
  if (k.reachesMiddle && k.touchesCeiling) return 1;
  vH1 = vH2 = 0;
  if (k.reachesMiddle) {
    const section::MeetingValues mt = MeetingOf(j);
    if (!FallingVelocities(j, mt, Buoyancy::Cold, vH1, vH2)) {
      section::ForEachPoint(j.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
        if (D(j.Hn) + m.Y() >= j.occupiedHeight) vH1 = m.Velocity();
      });
    }
    return 0;
  }
  section::ForEachPoint(j.March(), section::Above(0.1), [&](const JetMarch& m) {
    if (D(j.Hn) + m.Y() > j.occupiedHeight) vH1 = m.Velocity();
    if (D(j.Hn) + m.Y() > 0) vH2 = m.Velocity();
  });
  return 0;
}

}  // namespace mur5::wall_nozzle
