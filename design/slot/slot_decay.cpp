#include "design/slot/slot_decay.h"

#include <array>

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

}  // namespace

std::span<const DecayCurve> MeetingDecayFamily(int type) {
  if (type == kSlotSeriesVE15) return kMeetingVe15;
  if (IsSlotSeries(type)) return kMeetingRoZu;
  return {};
}

std::span<const DecayCurve> OppositeDecayFamily(int type) {
  if (!IsSlotSeries(type)) return {};
  return kOpposite[static_cast<size_t>(type)];
}

float CurtainVelocity(std::span<const DecayCurve> family, float vm, double depth) {
  return lookup::CurveFamilyValue(family, lookup::DecayForm::Rate, vm, depth);
}

}  // namespace mur5::slot
