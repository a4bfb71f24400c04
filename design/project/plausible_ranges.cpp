#include "design/project/plausible_ranges.h"

#include <cmath>

#include "platform/core/text.h"

namespace mur5 {

bool AtMost(float value, double limit) {
  return std::isfinite(value) && value <= platform::ToStoredFloat(limit);
}

bool AtLeast(float value, double limit) {
  return std::isfinite(value) && value >= platform::ToStoredFloat(limit);
}

std::optional<std::string> RoomExtentRangeMessage(float value, bool length) {
  if (AtMost(value, kLongestRoom)) return std::nullopt;
  return length ? "Максимальная длина помещения 1000м !" : "Максимальная ширина помещения 1000м !";
}

std::optional<std::string> SoundIncreaseRangeMessage(float increase) {
  if (AtMost(increase, kLargestSoundIncrease)) return std::nullopt;
  return "Максимальное увеличение шума при работе системы вентиляции 100дБ !";
}

std::optional<platform::FailedCheck> PlausibleRoomCheck(const ProjectState& s) {
  if (auto message = RoomExtentRangeMessage(s.Room_Length, true)) {
    return platform::InputCheckFailed(*message, "");
  }
  if (auto message = RoomExtentRangeMessage(s.Room_Width, false)) {
    return platform::InputCheckFailed(*message, "");
  }
  if (!AtMost(s.Room_Height, kHighestRoom)) {
    return platform::InputCheckFailed("Максимальная высота помещения 35м !", "");
  }
  if (!AtMost(s.Air_Flow, kLargestAirFlow)) {
    return platform::InputCheckFailed("Максимальный расход воздуха 1000000л/с !", "");
  }
  if (auto message = SoundIncreaseRangeMessage(s.Criteria_SoundIncrease)) {
    return platform::InputCheckFailed(*message, "");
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
