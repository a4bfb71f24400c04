#pragma once
// The plain side of the main window's "L min" and "De 250": the shortest length that reaches
// every requested attenuation, the 250 Hz attenuation of the geometry as it stands, and their
// messages. Both run after the check block, which has read the inputs, the product tables and
// Result_Velocity.

#include <string>

#include "platform/core/failed_check.h"
#include "silencer/core/silencer_state.h"

namespace rq {

enum class LengthSearchStatus {
  Found,        // the length is the shortest one that reaches every requested band
  NotFound,     // no length of the settings reaches them
  StepRefused,  // the step of the settings would never end the search: nothing was tried
};

// "L min": tries L = LengthSearch_Min, + LengthSearch_Step, ... up to LengthSearch_Max, kept
// within the product tables' 500..3000 mm (a shorter minimum starts at 500 mm, a longer
// maximum ends at 3000 mm). At each length: Result_PressureDrop, and for every band with a
// requested attenuation its Result_Attenuation (foil factors applied); the band fails below
// its request. At the first length where none fails: Result_Attenuation at 250 Hz without the
// foil factor and Result_FlowNoiseLwA, and `length` = that length. The results of the last
// length tried stay. A step below 0.001 mm (0 or less among them) is refused.
LengthSearchStatus MinimalLengthSearch(SilencerState& state, float& length);

// The search's messages: the result (caption "L MIN", information icon, OK and Cancel), no
// length found and the refused step (both "Calculation").
std::string MinimalLengthMessage(const SilencerState& state, float length);
platform::FailedCheck NoLengthFound();
platform::FailedCheck LengthStepRefused();
inline constexpr const char* kMinimalLengthCaption = "L MIN";

// "De 250": Result_PressureDrop, Result_FlowNoiseLwA and Result_Attenuation at 250 Hz (no foil
// factor) of the geometry in the state.
void De250Results(SilencerState& state);
// True when the 250 Hz attenuation reaches the requested De250 (an equal value does).
bool De250Reached(const SilencerState& state);
// The result ("De 250Hz", information icon) and the shortfall ("De 250Hz", warning icon).
std::string De250Message(const SilencerState& state);
std::string De250ShortfallMessage(const SilencerState& state);
inline constexpr const char* kDe250Caption = "De 250Hz";

}  // namespace rq
