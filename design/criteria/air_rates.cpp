/*
 * Computes the sensory loads and the three air rates, supplies the category presets, and turns a
 * failed status into the message and focus for the page. Each calculation first rejects inputs
 * that are not finite, the rates then reject zero divisors, and Store makes the final range check
 * before it writes the result. The functions share no changeable state: a caller passes presets
 * and loads on to the rate functions itself, then hands the returned status to the failure
 * function of its page.
 */
#include "design/criteria/air_rates.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace mur5::criteria {
namespace {

constexpr QualityPresets kQualityPresets[] = {
    {10.0f, 1.0f, 0.0f},  // A
    {7.0f, 1.4f, 0.0f},   // B
    {4.0f, 2.5f, 0.0f},   // C
};
constexpr CO2Presets kCO2Presets[] = {
    {810.0f, 350.0f},   // A
    {1010.0f, 350.0f},  // B
    {1540.0f, 350.0f},  // C
};

// Checking the result alone would not be enough: an infinite divisor gives a rate of 0, which
// Store would accept.
bool AllFinite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Stores `value` as float when a float can hold it.
int Store(double value, float& out) {
  // The range is tested while the value is still a double, because converting one beyond the float
  // range is undefined behaviour. NaN needs the isfinite test, as it compares false with the
  // limit.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
    return kRateOutOfRange;
  }
  out = static_cast<float>(value);
  return kRateFound;
}

const char* const kOutOfRange = "Результат расчета вне допустимого диапазона чисел !";
const char* const kZeroEffectiveness = "Эффективность вентиляции не может быть равна 0 !";

// The pages differ only in the text for a zero difference and in the edits to focus; the other two
// messages are shared.
std::optional<platform::FailedCheck> RateFailure(int status, const char* zeroDifference,
                                                 const char* differenceEdit,
                                                 const char* effectivenessEdit) {
  switch (status) {
    case kRateFound:
      return std::nullopt;
    case kRateZeroDifference:
      return platform::InputCheckFailed(zeroDifference, differenceEdit);
    case kRateZeroEffectiveness:
      return platform::InputCheckFailed(kZeroEffectiveness, effectivenessEdit);
    // Any other status lands here, and the empty focus names no edit.
    default:
      return platform::InputCheckFailed(kOutOfRange, "");
  }
}

}  // namespace

int QualityCategoryPresets(int category, QualityPresets& presets) {
  // The bounds must match the rows of the preset table, which is indexed directly below.
  if (category < 0 || category > 2) return kRateBadCategory;
  presets = kQualityPresets[category];
  return kRateFound;
}

int CO2CategoryPresets(int category, CO2Presets& presets) {
  if (category < 0 || category > 2) return kRateBadCategory;
  presets = kCO2Presets[category];
  return kRateFound;
}

int PeopleOlf(float occupancy, float olfPerPerson, float& load) {
  if (!AllFinite({occupancy, olfPerPerson})) return kRateOutOfRange;
  // The cast makes the product a double, so 3e38 × 3e38 reaches Store as a finite 9e76 and is
  // refused there.
  return Store(static_cast<double>(occupancy) * olfPerPerson, load);
}

int TotalOlf(float peopleOlf, float buildingOlf, float& total) {
  if (!AllFinite({peopleOlf, buildingOlf})) return kRateOutOfRange;
  return Store(static_cast<double>(peopleOlf) + buildingOlf, total);
}

int Air_RateQuality(float totalOlf, float desiredQuality, float outdoorQuality, float effectiveness,
                    float& rate) {
  if (!AllFinite({totalOlf, desiredQuality, outdoorQuality, effectiveness})) {
    return kRateOutOfRange;
  }
  // In double, the difference of two finite floats is zero only when they are equal, so the exact
  // comparison below needs no tolerance.
  const double difference = static_cast<double>(desiredQuality) - outdoorQuality;
  if (difference == 0.0) return kRateZeroDifference;
  // This also catches -0.0f, which compares equal to 0. When both divisors are zero, the
  // difference is the one reported.
  if (effectiveness == 0.0f) return kRateZeroEffectiveness;
  return Store(10.0 * totalOlf / difference / effectiveness, rate);
}

int Air_RateCO2(float perPerson, float occupancy, float limit, float outdoor, float effectiveness,
                float& rate) {
  if (!AllFinite({perPerson, occupancy, limit, outdoor, effectiveness})) return kRateOutOfRange;
  const double difference = static_cast<double>(limit) - outdoor;
  if (difference == 0.0) return kRateZeroDifference;
  if (effectiveness == 0.0f) return kRateZeroEffectiveness;
  // 19 l/h at 0.1 persons per m² with limits 1010 and 350 gives 1.9 × 277.78 / 660, about 0.80.
  return Store(static_cast<double>(perPerson) * occupancy * 1000.0 * (1.0 / 3.6) / difference /
                   effectiveness,
               rate);
}

int Air_RateHeat(float gains, float roomTemperature, float supplyTemperature, float& rate) {
  if (!AllFinite({gains, roomTemperature, supplyTemperature})) return kRateOutOfRange;
  const double difference = static_cast<double>(roomTemperature) - supplyTemperature;
  if (difference == 0.0) return kRateZeroDifference;
  // Gains of 40 with 24 °C in the room and 16 °C supplied give 0.8333 × 40 / 8, about 4.17.
  return Store((1.0 / 1.2) * gains / difference, rate);
}

std::optional<platform::FailedCheck> QualityRateFailure(int status) {
  return RateFailure(status,
                     "Желаемое качество воздуха должно отличаться от качества наружного воздуха !",
                     "Edit24", "Edit26");
}

std::optional<platform::FailedCheck> CO2RateFailure(int status) {
  return RateFailure(
      status,
      "Предельная концентрация CO2 должна отличаться от концентрации CO2 в наружном воздухе !",
      "Edit33", "Edit35");
}

std::optional<platform::FailedCheck> HeatRateFailure(int status) {
  // Air_RateHeat has no effectiveness and never returns that status, so its edit name stays empty.
  return RateFailure(status, "Температура помещения должна отличаться от температуры притока !",
                     "Edit27", "");
}

}  // namespace mur5::criteria
