/*
 * Picks a family of decay curves for a diffuser type and interpolates between the two curves that
 * enclose a meeting velocity. The family returned holds only views into the constant tables below,
 * which live as long as the program. A type without curves yields an empty family, which
 * CurtainVelocity turns into a velocity of 0.
 */
#include "design/slot/slot_decay.h"

#include <array>
#include <cmath>

#include "design/slot/slot_types.h"

namespace mur5::slot {
namespace {

using lookup::DecayCurve;

// Each curve starts at its own level: {level, amplitude = level, k}.
constexpr std::array<DecayCurve, 15> kMeetingRoZu = {{
    {0.1, 0.1, 0.4264},
    {0.2, 0.2, 0.4162},
    {0.3, 0.3, 0.4271},
    {0.4, 0.4, 0.428},
    {0.5, 0.5, 0.4518},
    {0.6, 0.6, 0.4541},
    {0.7, 0.7, 0.4744},
    {0.8, 0.8, 0.4891},
    {0.9, 0.9, 0.5018},
    {1.0, 1.0, 0.5183},
    {1.1, 1.1, 0.5329},
    {1.2, 1.2, 0.5475},
    {1.3, 1.3, 0.5621},
    {1.4, 1.4, 0.5767},
    {1.5, 1.5, 0.5913},
}};
constexpr std::array<DecayCurve, 9> kMeetingVe15 = {{
    {0.2, 0.2, 0.7051},
    {0.3, 0.3, 0.5828},
    {0.4, 0.4, 0.549},
    {0.5, 0.5, 0.5348},
    {0.6, 0.6, 0.5023},
    {0.7, 0.7, 0.487},
    {0.8, 0.8, 0.4669},
    {0.9, 0.9, 0.4595},
    {1.0, 1.0, 0.4649},
}};

// The type number indexes the rows, and each row here belongs to the row at the same place in
// kOppositeSteps. A changed level also changes the factors of the bands beside it.
constexpr std::array<std::array<DecayCurve, 6>, 3> kOpposite = {{
    {{{0.12, 0.12, 0.7038},
      {0.2, 0.2, 0.572},
      {0.25, 0.25, 0.4079},
      {0.32, 0.32, 0.3802},
      {0.42, 0.42, 0.4248},
      {0.48, 0.48, 0.3893}}},
    {{{0.19, 0.19, 0.6466},
      {0.24, 0.24, 0.4628},
      {0.31, 0.31, 0.4601},
      {0.37, 0.37, 0.4162},
      {0.46, 0.46, 0.4315},
      {0.52, 0.52, 0.4141}}},
    {{{0.12, 0.12, 0.9703},
      {0.19, 0.19, 0.6515},
      {0.24, 0.24, 0.5311},
      {0.31, 0.31, 0.5102},
      {0.37, 0.37, 0.5009},
      {0.45, 0.45, 0.5023}}},
}};

// The bands of the meeting families are 0.1 m/s wide throughout.
constexpr std::array<double, kMeetingRoZu.size() - 1> kTenthSteps = {10, 10, 10, 10, 10, 10, 10,
                                                                     10, 10, 10, 10, 10, 10, 10};
// The reciprocals of the opposite families' bands: 12.5 (0.08), 20 (0.05),
// 14.285714285714286 (0.07), 10 (0.1), 16.666666666666668 (0.06), 11.11111111111111 (0.09).
constexpr std::array<std::array<double, 5>, 3> kOppositeSteps = {{
    {12.5, 20, 14.285714285714286, 10, 16.666666666666668},
    {20, 14.285714285714286, 16.666666666666668, 11.11111111111111, 16.666666666666668},
    {14.285714285714286, 20, 14.285714285714286, 16.666666666666668, 12.5},
}};

double CurveAt(const DecayCurve& curve, double depth) {
  return lookup::DecayCurveValue(curve, lookup::DecayForm::Rate, depth);
}

}  // namespace

DecayFamily MeetingDecayFamily(int type) {
  if (type == kSlotSeriesVE15) {
    // Nine curves leave eight bands, so only the first eight of the fourteen shared factors go
    // along.
    return {kMeetingVe15, std::span(kTenthSteps).first(kMeetingVe15.size() - 1)};
  }
  if (IsSlotSeries(type)) return {kMeetingRoZu, kTenthSteps};
  return {};
}

DecayFamily OppositeDecayFamily(int type) {
  if (!IsSlotSeries(type)) return {};
  const auto t = static_cast<size_t>(type);
  return {kOpposite[t], kOppositeSteps[t]};
}

float CurtainVelocity(const DecayFamily& family, float vm, double depth) {
  const std::span<const DecayCurve> curves = family.curves;
  if (curves.empty()) return 0.0f;
  const double v = vm;
  // A NaN fails the comparisons in the loop and would otherwise end at the last curve. Nothing is
  // extrapolated below the first level, so at small depths the result can exceed vm itself.
  if (std::isnan(v) || v < curves.front().level) {
    return static_cast<float>(CurveAt(curves.front(), depth));
  }
  for (size_t k = 0; k + 1 < curves.size(); ++k) {
    const DecayCurve& low = curves[k];
    const DecayCurve& high = curves[k + 1];
    // For vm = 0.25 in kMeetingRoZu, k is 1: the levels are 0.2 and 0.3, the weight is 0.05 · 10 =
    // 0.5, and the result lies midway between the two curves at this depth.
    if (v >= low.level && v < high.level) {
      const double jLow = CurveAt(low, depth);
      const double jHigh = CurveAt(high, depth);
      return static_cast<float>(jLow + (jHigh - jLow) * (v - low.level) * family.bandFactors[k]);
    }
  }
  return static_cast<float>(CurveAt(curves.back(), depth));
}

}  // namespace mur5::slot
