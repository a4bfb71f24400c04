/*
 * Computes how deep a warm slot jet reaches below its outlet, once down to the allowed velocity
 * (h1) and once down to 0.1 m/s (h1max). The three inclined modes supply an angle, a step and a
 * velocity factor to InclinedThrow, which looks up the outlet and has DeepestReach walk the jet
 * axis twice. The vertical mode takes both depths from section::WarmJetDepths without a walk here.
 */
#include "design/slot/slot_heating.h"

#include <cmath>

#include "design/section/jet_march.h"
#include "design/section/plane_jet.h"
#include "design/slot/slot_bodies.h"
#include "design/slot/slot_outlet.h"
#include "design/slot/slot_status.h"
#include "design/slot/slot_types.h"
#include "platform/core/numbers.h"

namespace mur5::slot {
namespace {

constexpr double kSpread = 0.2;
constexpr float kTrajectorySpread = 0.2f;  // the trajectory takes the 32-bit 0.2
constexpr double kProfile = 0.5;
constexpr double kRestVelocity = 0.1;  // m/s: below it the jet counts as at rest
constexpr float kInclined = -60;       // °

struct InclinedJet {
  double alpha;     // rad
  double step;      // m of horizontal distance
  double velocity;  // c
};

// The deepest reach of the jet's lower edge at the limit velocity vLimit > 0; false for a
// walk that would not end.
bool DeepestReach(const SlotOutlet& o, const InclinedJet& jet, double vLimit, float& reach) {
  const double coefficient = section::TrajectoryCoefficient(kTrajectorySpread);
  const auto core = static_cast<float>(o.b / 0.2);
  const auto first = static_cast<long long>(std::ceil(core * (20.0 / 3)));
  // Starting at 0 means a lower edge that stays above the outlet reports 0, not a negative depth.
  float result = 0, path = 0, xPrev = 0, yPrev = 0;
  // Seeded with the outlet velocity, so an outlet slower than vLimit skips the loop and yields
  // depth 0 with true.
  double u = o.veff;
  for (long long i = first; u >= vLimit; ++i) {
    if (i - first >= section::kMaxWalkSteps) return false;
    // Multiplying the index by the step keeps rounding errors from adding up along the walk.
    const auto x = static_cast<float>(static_cast<double>(i) * jet.step);
    const auto y =
        static_cast<float>(section::PlaneJetHeight(x, jet.alpha, coefficient, o.ar, o.b));
    const double dx = static_cast<double>(x) - xPrev;
    const double dy = static_cast<double>(y) - yPrev;
    path = static_cast<float>(path + std::hypot(dx, dy));
    u = section::PlaneJetVelocity(jet.velocity, o.veff, o.b, kSpread, path);
    double w = 0;
    if (section::PlaneJetHalfWidth(kSpread, path, kProfile, u, vLimit, w)) {
      const auto theta = static_cast<float>(std::atan2(dy, dx));
      // y is negative below the outlet and the half-width stands square to the axis, so its
      // vertical share is cos θ · w: y = −0.3, w = 0.1 and θ = −60° give 0.3 + 0.05 = 0.35 m.
      const double depth = -static_cast<double>(y) + std::cos(theta) * static_cast<float>(w);
      if (depth > result) result = static_cast<float>(depth);
    }
    xPrev = x;
    yPrev = y;
  }
  reach = result;
  return true;
}

int InclinedThrow(const ProjectState& s, const InclinedJet& jet, float& h1, float& h1max) {
  SlotOutlet o;
  if (int status = SlotOutletOf(s, OutletRule::FreeWall, o); status != kSlotFound) return status;
  // The negated comparisons also turn away NaN.
  if (!(s.Room_AllowedVelocity > 0) || !(std::cos(jet.alpha) > 0)) return kSlotNoJet;
  // Locals keep h1 and h1max untouched when the second walk fails after the first succeeded.
  float throwDepth = 0, restDepth = 0;
  if (!DeepestReach(o, jet, s.Room_AllowedVelocity, throwDepth) ||
      !DeepestReach(o, jet, kRestVelocity, restDepth)) {
    return kSlotNoJet;
  }
  h1 = throwDepth;
  h1max = restDepth;
  return kSlotFound;
}

}  // namespace

int Diffuser_HeatingVertical_h1(const ProjectState& s, float& h1, float& h1max) {
  SlotOutlet o;
  if (int status = SlotOutletOf(s, OutletRule::FreeWall, o); status != kSlotFound) return status;
  if (!section::WarmJetDepths(o.b, o.veff, o.ar, s.Room_AllowedVelocity, h1, h1max)) {
    return kSlotNoJet;
  }
  return kSlotFound;
}

int Diffuser_Heating2Sided_h1(const ProjectState& s, float& h1, float& h1max) {
  const int slots = SlotsOfIndex(s.SlotDiffuser_SlotCountIndex);
  // Index 1 means 2 slots and passes; index 2 means 3 and is refused before the outlet lookup.
  if (s.SlotDiffuser_Type == kSlotSeriesVE15 || slots % 2 != 0) return kSlotNoData;
  return InclinedThrow(s, {platform::FloatProductRadians(kInclined), 0.025, 0.7071}, h1, h1max);
}

int Diffuser_HeatingInclined_h1(const ProjectState& s, float& h1, float& h1max) {
  return InclinedThrow(s, {platform::FloatProductRadians(kInclined), 0.025, 0.5}, h1, h1max);
}

int Diffuser_HeatingWallJet_h1(const ProjectState& s, float& h1, float& h1max) {
  return InclinedThrow(s, {platform::FloatProductRadians(s.SlotDiffuser_JetAngle), 0.05, 1}, h1,
                       h1max);
}

}  // namespace mur5::slot
