#include "design/round_slot/round_slot_jet_march.h"

#include <algorithm>
#include <cmath>

#include "design/section/jet_march.h"
#include "platform/core/numbers.h"

namespace mur5::round_slot {

float RoundSlotJetFirstDistance(const RoundSlotOutlet& o) {
  const auto m = static_cast<float>(static_cast<double>(o.b) / o.c);
  return static_cast<float>(0.025 * std::ceil(m / 0.15));
}

void RoundSlotJetStep(const RoundSlotOutlet& o, RoundSlotJetPoint& p) {
  // Every duct jet leaves at the same angle: its tangent and cosine are found once.
  static const section::JetAngle angle(kRoundSlotDischargeAngle *
                                       static_cast<double>(platform::kPi) / 180);
  p.y = static_cast<float>(section::PlaneJetHeight(p.x, angle, kRoundSlotTrajectory, o.Ar, o.b));
  const double dx = static_cast<double>(p.x) - p.xp;
  const double dy = static_cast<double>(p.y) - p.yp;
  p.s = static_cast<float>(p.s + std::sqrt(dx * dx + dy * dy));
  // Within the core (s < b / c) the law gives more than the air leaves the slots with.
  p.v = static_cast<float>(
      std::min(static_cast<double>(o.v0), section::PlaneJetVelocity(1, o.v0, o.b, o.c, p.s)));
}

}  // namespace mur5::round_slot
