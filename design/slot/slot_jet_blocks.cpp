#include "design/slot/slot_jet_blocks.h"

#include <cmath>

#include "design/section/plane_jet.h"
#include "design/section/wall_jet.h"
#include "design/slot/slot_outlet.h"
#include "platform/core/numbers.h"

namespace mur5::slot {
namespace {

constexpr double kNoSpread = 1;          // the slot jets' law v = K · veff · √(b / s)
constexpr double kThickness = 0.068;     // of the near-wall profile, per m of 14 b + s
constexpr double kStraightPower = 1.09;  // of the straight run

// The profile search of the inner side. Its three-term series makes the profile rise again deep
// below the jet, so the search always ends; the bound only keeps a broken input from running on.
section::WallProfile InnerProfile() {
  section::WallProfile p;
  p.exponent = static_cast<double>(1.0f / 7);
  p.stop = -0.0005;
  p.depths = section::ProfileDepths::Centimetres;
  p.depthCount = 100000;
  p.twoOverRootPi = 2 / std::sqrt(static_cast<double>(platform::kPi));
  return p;
}

}  // namespace

CeilingJet::CeilingJet(const SlotJetStart& start, float allowed, double ku)
    : b(start.b), veff(start.v0), ar(start.Ar), va(allowed), m_factor(SlotAxisFactor(ku)) {}

float CeilingJet::Um(float s) const {
  return static_cast<float>(section::PlaneJetVelocity(m_factor, veff, b, kNoSpread, s));
}

float CeilingJet::InnerSide(float s, float um) const {
  static const section::WallProfile profile = InnerProfile();
  return section::ProfileInnerBoundary(um, kThickness * (s + 14.0 * b), va, profile);
}

float CeilingJet::OuterEdge(float s, float u) const {
  return section::LayerOuterDepth(14.0 * b + s, u, va);
}

bool CeilingJet::Buoyancy(float I, double depth, float tq, float& gain) const {
  double dv = 0;
  if (!section::BuoyantIncrease(I, depth, kBuoyancy, b, static_cast<double>(ar) * tq, dv)) {
    return false;
  }
  gain = static_cast<float>(dv);
  return true;
}

float StraightRun(double cd, float b, double X) {
  return static_cast<float>(cd * b * std::pow(X / b, kStraightPower));
}

}  // namespace mur5::slot
