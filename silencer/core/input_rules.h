#pragma once
// The allowed ranges of the silencer's inputs, their messages and the checks the main window's
// edits run when they are left. Messages are ready for the "Calculation" warning box:
// "Error: <what> !" and the allowed range on the next line.

#include <optional>
#include <string>
#include <string_view>

#include "silencer/core/silencer_state.h"

namespace rq {

// The ranges of a splitter thickness (all bounds inclusive), mm.
struct ThicknessLimits {
  float thickness;
  float widthMin, widthMax;        // B
  float heightMin, heightMax;      // H
  float distanceMin, distanceMax;  // s
};

inline constexpr float kLengthMin = 500;  // L, for both thicknesses
inline constexpr float kLengthMax = 3000;
inline constexpr int kSplitterCountMin = 1;
inline constexpr int kSplitterCountMax = 8;
inline constexpr float kVelocityMin = 2;  // m/s, the commands' velocity band
inline constexpr float kVelocityMax = 20;

// The limits of d = 100 or d = 200; nothing for any other thickness (no range is checked then).
std::optional<ThicknessLimits> LimitsOf(float thickness);

// The air-flow range: 400..12000 m³/h for d = 100, 1000..100000 m³/h for every other d.
float AirFlowMin(float thickness);
float AirFlowMax(float thickness);

// True when `value` lies below `low` or above `high`.
bool OutOfRange(float value, float low, float high);

// The messages, by what they are about; `thickness` picks the range line (100, else 200).
std::string EnterThicknessMessage();                // empty d
std::string ThicknessMessage();                     // d neither 100 nor 200
std::string WidthRangeMessage(float thickness);     // B out of range
std::string HeightRangeMessage(float thickness);    // H out of range
std::string EnterLengthMessage();                   // empty L
std::string LengthRangeMessage();                   // L out of range
std::string EnterDistanceMessage(float thickness);  // empty s
std::string DistanceRangeMessage(float thickness);  // s out of range
std::string CountRangeMessage();                    // n out of 1..8
std::string EnterAirFlowMessage(float thickness);   // empty V
std::string AirFlowRangeMessage(float thickness);   // V out of range
std::string DiscordanceMessage();                   // n·(d + s) differs from B
std::string VelocityRangeMessage(float velocity);   // v out of 2..20 m/s
std::string VelocityLimitMessage(float velocity);   // v above the user's limit
std::string GeometryDefinedMessage();               // the search needs an open geometry

// The refusal of a value typed into an edit, nothing when it is accepted. Width, height and
// gap are checked only while d is 100 or 200.
std::optional<std::string> ThicknessRefusal(float thickness);
std::optional<std::string> WidthRefusal(float thickness, float width);
std::optional<std::string> HeightRefusal(float thickness, float height);
std::optional<std::string> LengthRefusal(float length);
std::optional<std::string> DistanceRefusal(float thickness, float distance);
std::optional<std::string> AirFlowRefusal(float thickness, float airFlow);

// The edits without a range (vsmax, dpmax, LWA, De250) refuse only a number too large for a
// float (a typed "1e999" reads as an infinity): "Error: <what> is not a finite number !".
inline constexpr const char* kMaxVelocityName = "Maximum air velocity";
inline constexpr const char* kMaxPressureDropName = "Maximum pressure drop";
inline constexpr const char* kSoundPowerName = "A-weighted sound power level";
inline constexpr const char* kDe250Name = "Requested attenuation";
std::optional<std::string> FiniteRefusal(float value, std::string_view what);
std::string FiniteMessage(std::string_view what);  // that message

// What leaving the splitter-count edit with a text does: the count is stored as typed (its
// integer value); out of 1..8 it is refused. Otherwise, with a width given, the gap follows
// as s = B / n − d; a gap out of the range of d is refused with the range and, when s > 0,
// the gap it would be; an accepted gap is stored and shown.
struct SplitterCountExit {
  std::optional<std::string> message;       // the refusal; the focus goes back to the count
  bool clearCount = false;                  // empty the count edit
  bool clearDistance = false;               // empty the gap edit
  std::optional<std::string> distanceText;  // the gap edit shows this ("%1.2f")
};
SplitterCountExit LeaveSplitterCount(SilencerInput& input, std::string_view text);

// An octave value as the "De Data" and "Fan" dialogs show it: empty for 0, else "%1.2f".
// The main window's De250 edit shows the requested 250 Hz value the same way.
std::string OctaveEditText(float value);

}  // namespace rq
