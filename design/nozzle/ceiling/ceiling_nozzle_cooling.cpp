/*
 * Marches the cold jet down from the ceiling to decide whether it lands between the side walls,
 * and draws it or returns a message accordingly. The velocity routine builds its own jet from the
 * project state and starts from the same 0.5, so it needs no earlier drawing; only the drawing
 * writes the landing flag.
 */
#include "design/nozzle/ceiling/ceiling_nozzle_cooling.h"

#include "design/nozzle/ceiling/ceiling_nozzle_landing.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/section/zone_crossing.h"
#include "platform/core/numbers.h"

namespace mur5::ceiling_nozzle {
namespace {

using platform::D;

}  // namespace

LandingMarks LandingMarksOf(const CeilingNozzleJet& j) {
  LandingMarks k;
  std::optional<EnvelopePoints> e;
  const auto on = [&j](const CeilingJetMarch& m) {
    return (j.Inclined() ? m.v >= 0.1 : m.v > 0.1) && m.s < 40;
  };
  for (CeilingJetMarch m(j, AlongTheJet(j, 0.5f)); on(m);) {
    // The condition is tested before the step, so the last point marked may already be slower than
    // the limit.
    m.Next();
    // Below the allowed velocity the last envelope stays in e and is tested again, which changes
    // no mark.
    if (m.v >= j.allowedVelocity) e = m.EnvelopeAt(j.allowedVelocity);
    k.c1 |= D(j.height) + m.y < 0;
    if (!e) continue;
    // xR counts from the nozzle: at X1 = 6 in a room 8 m long it must stay under 2.
    k.c2 |= D(j.height) + e->yR < 0 && D(j.X1) + e->xR < j.length;
    k.c3 |= D(j.height) + e->yL < 0 && D(j.X1) + e->xL > 0;
  }
  return k;
}

std::optional<platform::FailedCheck> Calculate_Cooling(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases) {
  cases.Nozzle_CeilingJetCase2 = 0;
  const auto frame = nozzle::DrawSectionFrame(target, s, nozzle::NozzleDrawing::CeilingCooling);
  if (!frame) return frame.error();
  const CeilingNozzleJet jet = CeilingNozzleJetOf(s, Supply::Cooling);
  const bool lands = LandingMarksOf(jet).Lands();
  cases.Nozzle_CeilingJetCase2 = lands ? 1 : 0;
  if (!lands) return platform::InputCheckFailed(kNoLandingMessage, "");
  DrawLandingJet(target, *frame, jet);
  return std::nullopt;
}

int Calculate_Cooling_vel(const ProjectState& s, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  const CeilingNozzleJet jet = CeilingNozzleJetOf(s, Supply::Cooling);
  CentreLineVelocities(jet, AlongTheJet(jet, 0.5f), vH1, vH2);
  section::KeepZoneVelocity(vH1, vH2, ZoneCrossingOf(jet, AlongTheJet(jet, 0.5f)), false);
  return 0;
}

}  // namespace mur5::ceiling_nozzle
