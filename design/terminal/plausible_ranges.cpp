#include "design/terminal/plausible_ranges.h"

#include <cmath>

#include "platform/core/text.h"

namespace mur5 {

bool AtMost(float value, double limit) {
  return std::isfinite(value) && value <= platform::ToStoredFloat(limit);
}

bool AtLeast(float value, double limit) {
  return std::isfinite(value) && value >= platform::ToStoredFloat(limit);
}

std::optional<platform::FailedCheck> PlausibleRoomCheck(const ProjectState& s) {
  if (!AtMost(s.Room_Length, kLongestRoom)) {
    return platform::InputCheckFailed("Максимальная длина помещения 1000м !", "Edit1");
  }
  if (!AtMost(s.Room_Width, kLongestRoom)) {
    return platform::InputCheckFailed("Максимальная ширина помещения 1000м !", "Edit2");
  }
  if (!AtMost(s.Room_Height, kHighestRoom)) {
    return platform::InputCheckFailed("Максимальная высота помещения 35м !", "Edit3");
  }
  if (!AtMost(s.Air_Flow, kLargestAirFlow)) {
    return platform::InputCheckFailed("Максимальный расход воздуха 1000000л/с !", "");
  }
  if (!AtMost(s.Criteria_SoundIncrease, kLargestSoundIncrease)) {
    return platform::InputCheckFailed(
        "Максимальное увеличение шума при работе системы вентиляции 100дБ !", "");
  }
  return std::nullopt;
}

std::optional<std::string> AllowedVelocityRangeMessage(float velocity) {
  if (AtLeast(velocity, kSlowestAllowedVelocity)) return std::nullopt;
  return "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,01м/c !";
}

const char* const kTooManyTerminals = "Столько воздухораспределителей в помещении не поместится !";

bool FitsInRow(int count, float size, float extent) {
  if (count < 0 || !std::isfinite(size) || !std::isfinite(extent)) return false;
  constexpr double kShortest = 0.1;  // m
  // A row may overrun its extent by a centimetre, as the placement checks take it.
  return count * std::fmax(static_cast<double>(size), kShortest) <= extent + 0.01;
}

}  // namespace mur5
