#include "design/nozzle/wall/wall_nozzle_opposite_cooling.h"

#include <limits>
#include <optional>

#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/nozzle/wall/wall_nozzle_opposite.h"
#include "design/nozzle/wall/wall_nozzle_outline.h"
#include "platform/core/numbers.h"

namespace mur5 {
namespace {

using nozzle::WallNozzleJet;
using nozzle::WallOutline;
using section::Envelope;
using section::JetMarch;

using platform::D;

constexpr std::initializer_list<int> kOppositeCoolingFlags = {3, 4, 5, 8};

// Case 8, one jet: the upper and the lower edge while short of mid-room and above the floor
// (and below the ceiling, which a jet blown upward may pass first: an outline stays inside the
// room), each closed down to the floor and along it to the axis point xc of the upper edge's
// last step drawn.
void DrawFalls(WallOutline& o, const WallNozzleJet& j) {
  const double half = D(j.L) / 2;
  std::optional<float> xu, xc, xl;
  o.UpperStart();
  JetMarch m = j.Trace();
  for (; m.v >= j.va; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const Envelope e = m.EdgesAt(j.va);
    if (e.xUpper < half && D(j.Hn) + e.yUpper > 0 && D(j.Hn) + e.yUpper < j.RH) {
      o.ToJet(e.xUpper, e.yUpper);
      xu = e.xUpper;
      xc = m.x;
    }
  }
  if (xu) o.To(*xu, 0);
  if (xu && xc) o.To(*xc, 0);
  o.LowerStart();
  m = j.Trace();
  for (; m.v >= j.va; m.Advance()) {
    m.Step();
    if (!(m.v >= j.va)) continue;
    const Envelope e = m.EdgesAt(j.va);
    if (e.xLower < half && D(j.Hn) + e.yLower > 0 && D(j.Hn) + e.yLower < j.RH) {
      o.ToJet(e.xLower, e.yLower);
      xl = e.xLower;
    }
  }
  if (xl) o.To(*xl, 0);
  if (xl && xc) o.To(*xc, 0);
}

}  // namespace

namespace nozzle {

OppositeCoolingCase DecideOppositeCooling(const WallNozzleJet& j) {
  const OppositeMarks k = OppositeMarksOf(j);
  if (StaysBeforeMiddle(j)) return OppositeCoolingCase::Separate;
  if (!k.reachesMiddle) return OppositeCoolingCase::Falls;
  return k.touchesCeiling ? OppositeCoolingCase::Ceiling : OppositeCoolingCase::Meet;
}

}  // namespace nozzle

void SetOppositeCoolingCase(NozzleJetCases& cases, int c) {
  SetWallJetCase(cases, kOppositeCoolingFlags, c);
}

namespace wall_nozzle {

std::optional<platform::FailedCheck> Calculate_Cooling_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               NozzleJetCases& cases) {
  SetOppositeCoolingCase(cases, 0);
  const auto frame = DrawSectionFrame(target, s, NozzleDrawing::OppositeWallsCooling);
  if (!frame) return frame.error();
  const WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
  const OppositeCoolingCase c = nozzle::DecideOppositeCooling(jet);
  SetOppositeCoolingCase(cases, static_cast<int>(c));
  if (c == OppositeCoolingCase::Ceiling) {
    return platform::InputCheckFailed(kCeilingStrikeMessage, "");
  }
  DrawOppositeCoolingOutlines(target, *frame, jet, cases);
  return std::nullopt;
}

}  // namespace wall_nozzle

void DrawOppositeCoolingOutlines(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const WallNozzleJet& jet, const NozzleJetCases& cases) {
  target.canvas.pen = target.pens.cold;
  if (cases.Nozzle_WallJetCase3)
    nozzle::DrawMeetingPair(target, frame, jet, nozzle::Buoyancy::Cold);
  if (!cases.Nozzle_WallJetCase5 && !cases.Nozzle_WallJetCase8) return;
  for (const bool mirrored : {false, true}) {
    WallOutline o(target.canvas, frame, jet, mirrored);
    if (cases.Nozzle_WallJetCase5) o.DiesOut(std::numeric_limits<double>::infinity());
    if (cases.Nozzle_WallJetCase8) DrawFalls(o, jet);
  }
}

namespace wall_nozzle {

int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  const WallNozzleJet j = nozzle::WallNozzleJetOf(s);
  const nozzle::OppositeMarks k = nozzle::OppositeMarksOf(j);
  if (k.reachesMiddle && k.touchesCeiling) return 1;
  vH1 = vH2 = 0;
  JetMarch m = j.Trace();
  if (k.reachesMiddle) {
    const section::MeetingValues mt = nozzle::MeetingOf(j);
    if (!nozzle::FallingVelocities(j, mt, nozzle::Buoyancy::Cold, vH1, vH2)) {
      for (; m.v >= 0.1; m.Advance()) {
        m.Step();
        if (D(j.Hn) + m.y >= j.occ) vH1 = m.v;
      }
    }
    return 0;
  }
  for (; m.v > 0.1; m.Advance()) {
    m.Step();
    if (D(j.Hn) + m.y > j.occ) vH1 = m.v;
    if (D(j.Hn) + m.y > 0) vH2 = m.v;
  }
  return 0;
}

}  // namespace wall_nozzle

}  // namespace mur5
