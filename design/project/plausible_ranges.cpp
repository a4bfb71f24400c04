/*
 * Tests stored values against fixed limits and gives the first failure as a message or a
 * FailedCheck, or an empty optional when nothing is out of range. Single values mostly go through
 * AtMost and AtLeast, which turn down non-finite input, so callers negate them rather than write
 * the opposite comparison. Rows of terminals are judged separately, by their geometry in double.
 * The functions change nothing in the project.
 */
#include "design/project/plausible_ranges.h"

#include <cmath>

#include "platform/core/text.h"

namespace mur5 {

// The limit is narrowed first: 0.01f is about 0.0099999998, so against the double 0.01 a velocity
// at the limit would fail AtLeast. Without the finite test minus infinity would pass here, and
// plus infinity in AtLeast.
bool AtMost(float value, double limit) {
  return std::isfinite(value) && value <= platform::ToStoredFloat(limit);
}

bool AtLeast(float value, double limit) {
  return std::isfinite(value) && value >= platform::ToStoredFloat(limit);
}

// Tests lower limits only; the upper ones are in PlausibleRoomCheck. NaN and infinity also get the
// minimum message.
std::optional<platform::FailedCheck> RoomSizeCheck(const ProjectState& s) {
  if (!AtLeast(s.Room_Length, kSmallestRoom)) {
    return platform::InputCheckFailed("Минимальная длина помещения 2м !", "");
  }
  if (!AtLeast(s.Room_Width, kSmallestRoom)) {
    return platform::InputCheckFailed("Минимальная ширина помещения 2м !", "");
  }
  if (!AtLeast(s.Room_Height, kSmallestRoom)) {
    return platform::InputCheckFailed("Минимальная высота помещения 2м !", "");
  }
  return std::nullopt;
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
  // The magnitude is bounded, so -1e30 is refused while a small negative flow passes.
  if (!AtMost(std::fabs(s.Air_Flow), kLargestAirFlow)) {
    return platform::InputCheckFailed("Максимальный расход воздуха 1000000л/с !", "");
  }
  if (auto message = SoundIncreaseRangeMessage(s.Criteria_SoundIncrease)) {
    return platform::InputCheckFailed(*message, "");
  }
  if (!AtLeast(s.Room_Temperature, kColdestAir) || !AtMost(s.Room_Temperature, kWarmestRoom)) {
    return platform::InputCheckFailed(
        "Температура помещения выходит за пределы ( -50°C <= t <= +50°C ) !", "");
  }
  // In K as stored; 0 K is a supply not given.
  const float supply = s.Supply_TemperatureK;
  // The bounds come to 223 K and 373 K, so zero has to be exempted or it would fall below the
  // lower one.
  if (!std::isfinite(supply) || (supply != 0 && !(AtLeast(supply, kColdestAir + 273) &&
                                                  AtMost(supply, kWarmestSupply + 273)))) {
    return platform::InputCheckFailed(
        "Температура приточного воздуха выходит за пределы ( -50°C <= t <= +100°C ) !", "");
  }
  if (!AtMost(std::fabs(s.Room_OccupiedZoneHeight), kHighestRoom)) {
    return platform::InputCheckFailed("Максимальная высота обслуживаемой зоны 35м !", "");
  }
  // Runs once both heights are known to be finite, since a NaN would make its comparisons false
  // and give no message.
  if (auto message = OccupiedZoneRangeMessage(s.Room_OccupiedZoneHeight, s.Room_Height)) {
    return platform::InputCheckFailed(*message, "");
  }
  if (!AtMost(std::fabs(s.Room_AllowedSoundLevel), kLoudestAllowedLevel)) {
    return platform::InputCheckFailed(
        "Максимальный допустимый уровень звукового давления 140дБ(A) !", "");
  }
  if (!AtMost(std::fabs(s.Criteria_ReverberationTime), kLongestReverberation)) {
    return platform::InputCheckFailed("Максимальное время отражения звука 100с !", "");
  }
  return std::nullopt;
}

std::optional<std::string> AllowedVelocityRangeMessage(float velocity) {
  if (!AtLeast(velocity, kSlowestAllowedVelocity)) {
    return "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,01м/c !";
  }
  if (!AtMost(velocity, kFastestAllowedVelocity)) {
    return "Максимальное значение допустимой скорости воздуха в обслуживаемой зоне - 10м/c !";
  }
  return std::nullopt;
}

std::optional<std::string> DiffuserFlowRangeMessage(float flow) {
  if (AtLeast(flow, 0) && AtMost(flow, kLargestDiffuserFlow)) return std::nullopt;
  return "Расход воздуха через диффузор выходит за пределы ( 0 ... 10000л/с ) !";
}

std::optional<std::string> OccupiedZoneRangeMessage(float zone, float roomHeight) {
  if (zone > 0 && roomHeight > 0 && zone >= roomHeight) {
    return "Высота обслуживаемой зоны должна быть меньше высоты помещения !";
  }
  return std::nullopt;
}

namespace {

constexpr double kRowOverrun = 0.01;  // m a row may pass its wall by, as FitsInRow takes it

// Whether the row stands between its walls, computed in double from the stored values: both
// wall distances at least 0, no terminal before the first wall or past the other (overlapping
// terminals run back from the first), and the distances with the row no longer than the room,
// so that reckoned from either wall every terminal is inside. A value that is not a number
// fails the quiet comparisons.
bool RowInRoom(const RoomRow& row) {
  if (row.count < 1) return true;
  const double extent = static_cast<double>(row.extent) + kRowOverrun;
  // From the start of one terminal to the start of the next. Start 0.1, unit 2.5, spacing 0.8 and
  // count 2 give pitch 3.3 and last 3.4; with end 0.1 the row takes 6.0 m.
  const double pitch = static_cast<double>(row.spacing) + row.unit;
  const double last = static_cast<double>(row.start) + (row.count - 1) * pitch;
  // A negative pitch puts the last terminal before the first: start 0.5, spacing -1, count 2 and
  // unit 0 give last -0.5, so lo fails.
  const double lo = std::fmin(static_cast<double>(row.start), last);
  const double hi = std::fmax(static_cast<double>(row.start), last) + row.unit;
  // fmin and fmax drop a NaN operand, so a NaN spacing is caught by the final sum. hi needs its
  // own test because in a row running backwards the first terminal reaches farthest.
  return std::isgreaterequal(row.end, 0.0f) && std::isgreaterequal(lo, 0.0) &&
         std::islessequal(hi, extent) && std::islessequal(last + row.unit + row.end, extent);
}

}  // namespace

// Distances are tested before rows and fail with an empty focus.
std::optional<platform::FailedCheck> PlacementRangeCheck(std::initializer_list<float> distances,
                                                         std::initializer_list<RoomRow> rows) {
  constexpr const char* kOutside = "Размещение выходит за пределы помещения !";
  for (float d : distances) {
    if (!AtMost(std::fabs(d), kLongestRoom)) return platform::InputCheckFailed(kOutside, "");
  }
  for (const RoomRow& row : rows) {
    if (!RowInRoom(row)) return platform::InputCheckFailed(kOutside, row.focus);
  }
  return std::nullopt;
}

const char* const kTooManyTerminals = "Столько воздухораспределителей в помещении не поместится !";

// The product is taken in double, so a huge count cannot overflow int. A NaN size is refused up
// front because fmax would turn it into 0.1. Three of 2 m fit in 6 m (6 <= 6.01) but not in 5.9 m.
bool FitsInRow(int count, float size, float extent) {
  if (count < 0 || !std::isfinite(size) || !std::isfinite(extent)) return false;
  constexpr double kShortest = 0.1;  // m
  // A row may overrun its extent by a centimetre, as the placement checks take it.
  return count * std::fmax(static_cast<double>(size), kShortest) <= extent + 0.01;
}

}  // namespace mur5
