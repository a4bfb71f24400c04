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
//   allowed velocity       at least 0.01 m/s (every jet outline is traced down to it);
//   sound increase         at most 100 dB (the criteria add it to the room level);
//   a count of terminals   no more than fit in a row along the room, each at least 0.1 m long
//                          (the least distance a placement leaves), so at most 10,000.

#include <optional>
#include <string>

#include "design/project/project_state.h"
#include "platform/core/failed_check.h"

namespace mur5 {

inline constexpr double kLongestRoom = 1000;        // m
inline constexpr double kHighestRoom = 35;          // m
inline constexpr double kLargestAirFlow = 1000000;  // l/s
inline constexpr double kSlowestAllowedVelocity = 0.01;  // m/s
inline constexpr double kLargestSoundIncrease = 100;     // dB

// True when `value` is finite and at most `limit` (the limit kept as a float passes).
bool AtMost(float value, double limit);
// True when `value` is finite and at least `limit` (the limit kept as a float passes).
bool AtLeast(float value, double limit);

// The room's length, width and height, its air flow and the criteria's sound increase, in this
// order: the first outside its range, with no control to go back to (each is typed on another
// tab or form than the one that checks). Nothing when all fit.
std::optional<platform::FailedCheck> PlausibleRoomCheck(const ProjectState& s);

// "Максимальная длина помещения 1000м !" (`length`) or "Максимальная ширина помещения 1000м !"
// for a length or width beyond 1000 m (or not finite); nothing otherwise. The room tab's edits
// and PlausibleRoomCheck.
std::optional<std::string> RoomExtentRangeMessage(float value, bool length);

// "Максимальное увеличение шума при работе системы вентиляции 100дБ !" for a sound increase
// beyond 100 dB (or not finite); nothing otherwise.
std::optional<std::string> SoundIncreaseRangeMessage(float increase);

// "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,01м/c !" for an
// allowed velocity below 0.01 m/s (or not finite); nothing otherwise.
std::optional<std::string> AllowedVelocityRangeMessage(float velocity);

// Whether `count` terminals of `size` m each (counted as at least 0.1 m) fit in a row of
// `extent` m: a count below 0 or a non-finite size does not.
bool FitsInRow(int count, float size, float extent);
// "Столько воздухораспределителей в помещении не поместится !": a count that does not fit.
extern const char* const kTooManyTerminals;

}  // namespace mur5
