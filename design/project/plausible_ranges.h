#pragma once
// The ranges of the stored values every terminal tab computes from, beyond which no room is
// built and no terminal blows: a value outside is refused at "Вычислить" (and where it is
// typed), so that no results, drawing or report is made from it, whether it was typed (a
// refused value may stay stored) or read from a project file. A non-finite value is outside
// every range.
//
// The limits, each a decimal compared as the float a typed value is kept in (so the limit the
// message names passes):
//   room length and width  at most 1000 m (a walk in 0.01 m steps: 100,000 points);
//   room height            at most 35 m, as the room tab takes it;
//   air flow of the room   at most 1,000,000 l/s (3.6 million m³/h: more than any plant);
//   allowed velocity       0.01 … 10 m/s (every jet outline is traced down to it);
//   occupied zone          at most 35 m high, the highest room;
//   allowed sound level    at most 140 dB(A); reverberation time at most 100 s;
//   placement distances    (wall distances, spacings, heights, lengths) at most 1000 m either
//                          way, the longest room; every row of terminals inside the room;
//   sound increase         at most 100 dB (the criteria add it to the room level);
//   room temperature       −50 … +50 °C, supply air −50 … +100 °C (finite; 0 °C and 0 K are
//                          "not given" and left to the tab's own checks);
//   room length, width and height at least 2 m at "Вычислить" of a jet family, as the room tab
//                          asks (a room of 10^-36 m scales every point off the picture);
//   a count of terminals   no more than fit in a row along the room, each at least 0.1 m long
//                          (the least distance a placement leaves), so at most 10,000;
//   flow per diffuser      0 … 10,000 l/s (ceiling, swirl and variable diffusers: four times
//                          the largest flow of any size in their product tables).

#include <initializer_list>
#include <optional>
#include <string>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5 {

inline constexpr double kLongestRoom = 1000;             // m
inline constexpr double kHighestRoom = 35;               // m
inline constexpr double kLargestAirFlow = 1000000;       // l/s
inline constexpr double kSlowestAllowedVelocity = 0.01;  // m/s
inline constexpr double kFastestAllowedVelocity = 10;    // m/s
inline constexpr double kLoudestAllowedLevel = 140;      // dB(A)
inline constexpr double kLongestReverberation = 100;     // s
inline constexpr double kLargestSoundIncrease = 100;     // dB
inline constexpr double kColdestAir = -50;               // °C, room and supply
inline constexpr double kWarmestRoom = 50;               // °C
inline constexpr double kWarmestSupply = 100;            // °C
inline constexpr double kSmallestRoom = 2;               // m
inline constexpr double kLargestDiffuserFlow = 10000;    // l/s through one diffuser

// True when `value` is finite and at most `limit` (the limit kept as a float passes).
bool AtMost(float value, double limit);
// True when `value` is finite and at least `limit` (the limit kept as a float passes).
bool AtLeast(float value, double limit);

// The room's length, width and height, its air flow, the criteria's sound increase, the room
// and the supply temperatures, the occupied zone (at most 35 m, and below the room:
// OccupiedZoneRangeMessage), the allowed sound level and the reverberation time, in this order: the
// first outside its range, with no control to go back to (each is typed on another tab or form than
// the one that checks). Nothing when all fit.
std::optional<platform::FailedCheck> PlausibleRoomCheck(const ProjectState& s);

// The room tab's least sizes, "Минимальная длина помещения 2м !", "… ширина …", "… высота …",
// for the first of length, width and height below 2 m (or not finite); nothing otherwise.
std::optional<platform::FailedCheck> RoomSizeCheck(const ProjectState& s);

// "Максимальная длина помещения 1000м !" (`length`) or "Максимальная ширина помещения 1000м !"
// for a length or width beyond 1000 m (or not finite); nothing otherwise. The room tab's edits
// and PlausibleRoomCheck.
std::optional<std::string> RoomExtentRangeMessage(float value, bool length);

// "Максимальное увеличение шума при работе системы вентиляции 100дБ !" for a sound increase
// beyond 100 dB (or not finite); nothing otherwise.
std::optional<std::string> SoundIncreaseRangeMessage(float increase);

// "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,01м/c !" for an
// allowed velocity below 0.01 m/s (or not finite), "Максимальное значение допустимой скорости
// воздуха в обслуживаемой зоне - 10м/c !" above 10 m/s; nothing otherwise.
std::optional<std::string> AllowedVelocityRangeMessage(float velocity);

// "Расход воздуха через диффузор выходит за пределы ( 0 ... 10000л/с ) !" for a flow per
// diffuser below 0 or above 10,000 l/s (or not finite); nothing otherwise.
std::optional<std::string> DiffuserFlowRangeMessage(float flow);

// "Высота обслуживаемой зоны должна быть меньше высоты помещения !" for an occupied zone at or
// above the room's height (both given), which leaves no throw to any jet from the ceiling;
// nothing otherwise.
std::optional<std::string> OccupiedZoneRangeMessage(float zone, float roomHeight);

// Whether `count` terminals of `size` m each (counted as at least 0.1 m) fit in a row of
// `extent` m: a count below 0 or a non-finite size does not.
bool FitsInRow(int count, float size, float extent);
// "Столько воздухораспределителей в помещении не поместится !": a count that does not fit.
extern const char* const kTooManyTerminals;

// A row of terminals on one axis of the room as a tab stores it: `count` terminals, the first
// `start` from one wall, `spacing` apart (between centres, or between ends for terminals of a
// `unit` length of their own on the axis), the last `end` from the other wall, in a room
// `extent` long on that axis. `focus` is the edit the failure goes back to.
struct RoomRow {
  float extent;
  float start;
  float end;
  int count;
  float spacing;
  float unit = 0;
  const char* focus = "";
};

// "Размещение выходит за пределы помещения !" when one of `distances` (m) is not finite or
// beyond 1000 m either way, or when a row of `rows` does not lie in the room: a wall distance
// below 0, a terminal before the first wall or past the other, or start + (count − 1)·spacing +
// count·unit + end longer than the room (reckoned from the other wall a terminal would stand
// outside), each by more than 1 cm as FitsInRow takes it; a row shorter than the room passes,
// and a row without terminals (count below 1) is left to the tab's own checks. The focus of a
// row's failure is the row's. Nothing otherwise.
std::optional<platform::FailedCheck> PlacementRangeCheck(std::initializer_list<float> distances,
                                                         std::initializer_list<RoomRow> rows = {});

}  // namespace mur5
