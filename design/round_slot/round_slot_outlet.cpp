/*
 * Turns the design's size, flow and temperatures into the values a jet starts from.
 * RoundSlotOutletOf first gets the width from RoundSlotJetWidth, which also rejects unusable
 * sizes, then derives velocity and Archimedes number from it. The discharge kind selects both the
 * width formula and the spread constant, so both must come from the same kind.
 */
#include "design/round_slot/round_slot_outlet.h"

#include <array>
#include <cmath>

#include "design/round_slot/round_slot_status.h"
#include "design/round_slot/round_slot_types.h"
#include "design/section/jet_march.h"
#include "platform/core/numbers.h"

namespace mur5::round_slot {
namespace {

// k2 of the odd size indices 1, 3, …, 13 (two-sided discharge).
constexpr std::array<double, 7> kTwoSided = {0.01875, 0.0258, 0.03225, 0.0381,
                                             0.04335, 0.048,  0.05205};
// The exponent of the heating slot width by size index.
constexpr std::array<double, kRoundSlotSizeCount> kHeatingExponent = {
    0.51, 0.61, 0.71, 0.81, 0.91, 1.05, 1.13, 1.15, 1.17, 1.19, 1.21, 1.25, 1.27, 1.3};
constexpr double kFreeArea = 0.0092;  // m² per metre and slot row

double SpreadOf(RoundSlotDischarge jet) {
  switch (jet) {
    case RoundSlotDischarge::Opposite:
      return 0.25;
    case RoundSlotDischarge::Heating:
      return 0.15;
    default:
      return 0.2;
  }
}

}  // namespace

std::optional<float> RoundSlotJetWidth(RoundSlotDischarge jet, int i) {
  if (!IsRoundSlotSize(i)) return std::nullopt;
  // The added 2 keeps the factor above zero at index 0, where it is log10(2) ≈ 0.301.
  const double rows = std::log10(i + 2.0);
  switch (jet) {
    case RoundSlotDischarge::OneSide:
      return static_cast<float>(rows * (0.03 + 0.0075 * i));
    case RoundSlotDischarge::TwoSides:
      if (i % 2 == 0) return std::nullopt;
      // Halving packs the odd indices: 1 reads entry 0 and 13 reads entry 6.
      return static_cast<float>(rows * kTwoSided[static_cast<size_t>(i / 2)]);
    case RoundSlotDischarge::Opposite:
      return static_cast<float>(rows * (0.01725 + 0.003 * i));
    case RoundSlotDischarge::Heating:
      return static_cast<float>(0.015 *
                                std::pow(i + 1.0, kHeatingExponent[static_cast<size_t>(i)]));
  }
  return std::nullopt;
}

std::optional<float> RoundSlotHeatingSlotWidth(int sizeIndex) {
  return RoundSlotJetWidth(RoundSlotDischarge::Heating, sizeIndex);
}

// Writes `outlet` only on success; on any other status the caller's values stay as they were.
int RoundSlotOutletOf(const ProjectState& s, RoundSlotDischarge jet, RoundSlotOutlet& outlet) {
  if (s.DuctDiffuser_Series != 0) return kRoundSlotNoData;
  const int i = s.DuctDiffuser_SizeIndex;
  const std::optional<float> b = RoundSlotJetWidth(jet, i);
  if (!b) return kRoundSlotNoData;
  // Index 4 has five slot rows, so 50 l/s·m gives 50 / 5 · 0.001 / 0.0092 ≈ 1.087 m/s.
  const auto v0 = static_cast<float>(static_cast<double>(s.DuctDiffuser_FlowPerMetre) / (i + 1) *
                                     0.001 / kFreeArea);
  const auto Tr = static_cast<float>(static_cast<double>(s.Room_Temperature) + 273);
  // The negated comparisons also reject NaN, and both values are divisors below.
  if (!(v0 > 0) || !std::isfinite(v0) || !(Tr > 0)) return kRoundSlotNoJet;
  outlet.b = *b;
  outlet.v0 = v0;
  outlet.c = static_cast<float>(SpreadOf(jet));
  outlet.Ar = static_cast<float>((static_cast<double>(s.Supply_TemperatureK) - Tr) *
                                 platform::kGravity * *b / Tr / v0 / v0);
  return kRoundSlotFound;
}

}  // namespace mur5::round_slot
