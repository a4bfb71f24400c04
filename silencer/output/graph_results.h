#pragma once
// What the "De Graph" and "Nr Graph" windows show of the last calculation: their charts, the
// attenuated fan noise, the results texts and the "Nr Graph" message. Plain functions over the
// state; the windows only show what they return.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/canvas.h"
#include "silencer/core/silencer_state.h"
#include "silencer/output/octave_chart.h"

namespace rq {

// The fan noise left after the silencer: Silencer_FanSoundPower − Result_Attenuation per band,
// a negative difference counting as 0 dB.
Octaves AttenuatedFanNoise(const SilencerState& state);

// True when all eight fan sound power levels are given (not 0).
bool FanNoiseComplete(const SilencerInput& input);

// The curves of the two charts on a target `target` wide: "attenuation"; "air flow noise" and,
// with the fan noise complete, "attenuated fan noise".
std::vector<ChartCurve> AttenuationCurves(const SilencerState& state, const platform::Rect& target);
std::vector<ChartCurve> FlowNoiseCurves(const SilencerState& state, const platform::Rect& target);

// The charts of "De Graph" and "Nr Graph" on `target`.
void DrawAttenuationGraph(platform::Canvas& canvas, const platform::Rect& target,
                          const SilencerState& state);
void DrawFlowNoiseGraph(platform::Canvas& canvas, const platform::Rect& target,
                        const SilencerState& state);

// The "Results" texts of "De Graph" and "Nr Graph" (lines joined with '\n').
std::string AttenuationResultsText(const SilencerState& state);
std::string FlowNoiseResultsText(const SilencerState& state);

// The message "Nr Graph" shows (warning icon, OK) after its results text: the air-flow noise
// above the attenuated fan noise in a band, or the A-weighted level above its limit; nothing
// when neither applies.
std::optional<std::string> FlowNoiseResultsMessage(const SilencerState& state);
inline constexpr const char* kFlowNoiseResultsCaption = "Nr Graph";

}  // namespace rq
