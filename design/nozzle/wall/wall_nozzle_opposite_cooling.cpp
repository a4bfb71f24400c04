#include "design/nozzle/wall/wall_nozzle_opposite_cooling.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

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
using platform::F;

constexpr std::initializer_list<int> kOppositeCoolingFlags = {3, 4, 5, 8};

// Case 8, one jet: the upper and the lower edge while short of mid-room and above the floor
// (and below the ceiling, which a jet blown upward may pass first: an outline stays inside the
// room), each closed down to the floor and along it to the axis point xc of the upper edge's
// last step drawn. Both edges come from the same pass, and the jet from the opposite wall is
// the same jet mirrored: one pass gives the points of all four outlines.
struct FallEdges {
  std::vector<std::pair<float, float>> upper, lower;  // (x, y) of the trace points drawn
  std::optional<float> xu, xc, xl;
};

// Can an edge of the point at half-width r, or at any half-width up to r, be drawn: short of
// mid-room, above the floor and below the ceiling? Each edge coordinate is the axis coordinate
// plus or minus r times a sine or a cosine, rounded; as |sin|, |cos| ≤ 1 and every rounding is
// monotone, the same sums with r itself, or with anything larger, bound it. A point this rules
// out draws neither edge.
bool EdgeMayShow(const JetMarch& m, double r, double half, const WallNozzleJet& j) {
  const double a = std::abs(r);
  return F(D(m.X()) - a) < half && D(j.Hn) + F(D(m.Y()) + a) > 0 &&
         D(j.Hn) + F(D(m.Y()) - a) < j.height;
}

FallEdges FallEdgesOf(const WallNozzleJet& j) {
  const double half = D(j.length) / 2;
  const float va = j.allowedVelocity;
  const auto shows = [&](double h, float x) { return x < half && h > 0 && h < j.height; };
  FallEdges f;
  section::ForEachPoint(j.March(), section::AtLeast(va), [&](const JetMarch& m) {
    if (!(m.Velocity() >= va)) return;
    // The bound of the half-width needs no logarithm, the half-width no direction.
    if (!EdgeMayShow(m, m.HalfWidthBound(va), half, j)) return;
    const float r = m.HalfWidth(va);
    if (!EdgeMayShow(m, r, half, j)) return;
    const Envelope e = m.EdgesWith(r);
    if (shows(D(j.Hn) + e.yUpper, e.xUpper)) {
      f.upper.emplace_back(e.xUpper, e.yUpper);
      f.xu = e.xUpper;
      f.xc = m.X();
    }
    if (shows(D(j.Hn) + e.yLower, e.xLower)) {
      f.lower.emplace_back(e.xLower, e.yLower);
      f.xl = e.xLower;
    }
  });
  return f;
}

void DrawFalls(WallOutline& o, const FallEdges& f) {
  o.UpperStart();
  for (const auto& [x, y] : f.upper) o.ToJet(x, y);
  if (f.xu) o.pen.LineTo(*f.xu, 0);
  if (f.xu && f.xc) o.pen.LineTo(*f.xc, 0);
  o.LowerStart();
  for (const auto& [x, y] : f.lower) o.ToJet(x, y);
  if (f.xl) o.pen.LineTo(*f.xl, 0);
  if (f.xl && f.xc) o.pen.LineTo(*f.xc, 0);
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
  const WallNozzleJet jet = nozzle::WallNozzleJetOf(s);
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
  const FallEdges falls = cases.Nozzle_WallJetCase8 ? FallEdgesOf(jet) : FallEdges{};
  for (const bool mirrored : {false, true}) {
    WallOutline o(target, frame, jet, mirrored);
    if (cases.Nozzle_WallJetCase5) o.DiesOut(std::numeric_limits<double>::infinity());
    if (cases.Nozzle_WallJetCase8) DrawFalls(o, falls);
  }
}

int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2) {
  const WallNozzleJet j = nozzle::WallNozzleJetOf(s);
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
