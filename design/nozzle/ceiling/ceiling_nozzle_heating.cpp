#include "design/nozzle/ceiling/ceiling_nozzle_heating.h"

#include <cmath>

#include "design/nozzle/ceiling/ceiling_nozzle_landing.h"
#include "design/nozzle/ceiling/ceiling_nozzle_turning.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/section/zone_crossing.h"
#include "platform/core/numbers.h"

namespace mur5::ceiling_nozzle {
namespace {

using platform::D;
using platform::F;

// The value routines trace the jet on α, or on 1° for the vertical jet (the inclined march
// has no vertical form), from ±0.1 m.
float TraceAngle(const CeilingNozzleJet& j) { return j.alpha == 0 ? 1.0f : j.alpha; }
MarchStart ValueTrace(const CeilingNozzleJet& j, float x0) {
  const float a = TraceAngle(j);
  return Inclined(a, a > 0 ? x0 : -x0);
}

// The first trace of the value routines: while v ≥ va.
HeatingTrace FirstTrace(const CeilingNozzleJet& j) {
  return TraceWarmJet(j, ValueTrace(j, 0.1f), j.allowedVelocity);
}

// The velocity of the last point above `height` (m above the floor) of a trace while
// v > 0.1 m/s that stops at the first point at or below it.
float LastVelocityAbove(const CeilingNozzleJet& j, const MarchStart& start, double height) {
  float v = 0;
  for (CeilingJetMarch m(j, start); m.v > 0.1;) {
    m.Next();
    if (!(D(j.height) + m.y > height)) break;
    v = m.v;
  }
  return v;
}

// The cross profile straight below the lowest point at `height` m above the floor:
// vc · exp(−2 ((H + yMin − height) / (K sMin))²) where the lowest point lies at or above the
// height, else the centre line's velocity there.
float BelowTheLowestPoint(const CeilingNozzleJet& j, const LowestPoint& p,
                          const std::optional<double>& vc, double height) {
  const double above = D(j.height) + p.y - height;
  if (!(above >= 0)) return LastVelocityAbove(j, ValueTrace(j, 0.1f), height);
  if (!vc) return 0;
  const double r = above / (D(j.K) * p.s);
  return F(*vc * std::exp(-2 * r * r));
}

}  // namespace

float FloorTolerance(float alpha) {
  const float a = std::fabs(alpha);
  if (a <= 1) return -0.1f;
  if (a <= 10) return -0.2f;
  if (a <= 20) return -0.45f;
  return -0.59f;
}

HeatingTrace TraceWarmJet(const CeilingNozzleJet& j, const MarchStart& start, double limit) {
  HeatingTrace t;
  const double delta = FloorTolerance(j.alpha);
  float yMin = 0;
  for (CeilingJetMarch m(j, start); m.v >= limit;) {
    m.Next();
    if (m.Ended()) break;
    if (m.y < yMin) {
      yMin = m.y;
      t.lowest = LowestPoint{m.x, m.y, m.s};
    }
    t.reachesFloor |= D(j.height) + m.y < delta;
  }
  return t;
}

std::optional<LowestPoint> TurningJetLowestPoint(const CeilingNozzleJet& jet) {
  // The outlines within 1° of the vertical trace their own.
  if (!(std::fabs(jet.alpha) > 1)) return std::nullopt;
  return TraceWarmJet(jet, Inclined(jet.alpha, jet.Lean() * 0.1f), 0.1).lowest;
}

std::optional<platform::FailedCheck> Calculate_Heating(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases) {
  cases.Nozzle_CeilingJetCase1 = cases.Nozzle_CeilingJetCase2 = 0;
  const auto frame = nozzle::DrawSectionFrame(target, s, nozzle::NozzleDrawing::CeilingHeating);
  if (!frame) return frame.error();
  const CeilingNozzleJet jet = CeilingNozzleJetOf(s, Supply::Heating);
  const std::optional<LowestPoint> lowest = TurningJetLowestPoint(jet);
  const bool reaches = TraceWarmJet(jet, ValueTrace(jet, 0.1f), 0.1).reachesFloor;
  cases.Nozzle_CeilingJetCase1 = reaches ? 0 : 1;
  cases.Nozzle_CeilingJetCase2 = reaches ? 1 : 0;
  if (reaches) {
    DrawLandingJet(target, *frame, jet);
  } else {
    DrawTurningJet(target, *frame, jet, lowest);
  }
  return std::nullopt;
}

int Calculate_Heating_vel(const ProjectState& s, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  const CeilingNozzleJet j = CeilingNozzleJetOf(s, Supply::Heating);
  const HeatingTrace first = FirstTrace(j);
  if (first.reachesFloor) {
    CentreLineVelocities(j, ValueTrace(j, 0.05f), vH1, vH2);
    section::KeepZoneVelocity(vH1, vH2, ZoneCrossingOf(j, ValueTrace(j, 0.05f)), true);
    return 0;
  }
  if (!first.lowest) return 0;
  const std::optional<double> vc = CentreVelocity(j, first.lowest->s);
  vH1 = BelowTheLowestPoint(j, *first.lowest, vc, j.occupiedHeight);
  vH2 = BelowTheLowestPoint(j, *first.lowest, vc, 0);
  section::KeepZoneVelocity(vH1, vH2, ZoneCrossingOf(j, ValueTrace(j, 0.1f)), true);
  return 0;
}

int Calculate_Heating_maxthrow(const ProjectState& s, float& h1, float& h1max) {
  const CeilingNozzleJet j = CeilingNozzleJetOf(s, Supply::Heating);
  const HeatingTrace first = FirstTrace(j);
  if (first.reachesFloor) return 1;
  const LowestPoint p = first.lowest.value_or(LowestPoint{});
  const double depth = std::fabs(D(p.y));
  h1 = h1max = F(depth);
  const std::optional<double> vc = CentreVelocity(j, p.s);
  if (vc && *vc > j.allowedVelocity) {
    const double ks = D(j.K) * p.s;
    h1 = F(depth + ks * std::sqrt(0.5 * std::log(*vc / j.allowedVelocity)));
    h1max = F(depth + ks * std::sqrt(0.5 * std::log(*vc / 0.1)));
  }
  return 0;
}

}  // namespace mur5::ceiling_nozzle
