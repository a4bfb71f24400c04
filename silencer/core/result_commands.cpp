/*
 * Computes and words the results of two commands that work on one SilencerState. The length search
 * tries lengths in rising order and writes each trial's values into state.Result, while the 250 Hz
 * command evaluates the state's own length once. The message functions only format what
 * state.Result holds, so the matching calculation has to run before them.
 */
#include "silencer/core/result_commands.h"

#include <algorithm>

#include "platform/core/text.h"
#include "silencer/core/input_rules.h"
#include "silencer/core/silencer_evaluation.h"
#include "silencer/core/wording.h"

namespace rq {
namespace {

constexpr int k250 = 2;                   // the 250 Hz band
// Floats just below 3000 lie about 0.00024 apart: a step under half of that would be rounded away
// and L would never grow.
constexpr float kLengthStepMin = 0.001f;  // mm; a smaller step no longer moves 3000 mm on

// The 250 Hz attenuation at the state's gap and `length`, without the foil factor.
float Attenuation250(const SilencerState& state, float length) {
  const SilencerInput& in = state.Input;
  return AttenuationOf(state.Tables, in.Splitter_Thickness, kBandFrequencies[k250],
                       in.Splitter_Distance, length);
}

// The lines the two result messages share: series, velocity, pressure drop, LwA, 250 Hz.
std::string ResultLines(const SilencerState& state) {
  const SilencerResult& r = state.Result;
  return SeriesLine(state.Input.Silencer_Series) + "\nAir velocity through the silencer is " +
         platform::Format("%1.1f", r.Result_Velocity) + " m/s ." +
         "\nPressure drop across the silencer is " +
         platform::Format("%1.0f", r.Result_PressureDrop) + " Pa ." +
         "\nThe A-weighted sound power level LwA is " +
         platform::Format("%1.1f", r.Result_FlowNoiseLwA) + " dB(A) .";
}

std::string Attenuation250Line(const char* band, float value) {
  return std::string("\nAttenuation at the frequency of ") + band + " is " +
         platform::Format("%1.0f", value) + " dB .";
}

}  // namespace

LengthSearchStatus MinimalLengthSearch(SilencerState& state, float& length) {
  const LengthSearch& settings = state.Search;
  // Written as a negation so that a NaN step is refused too.
  if (!(settings.LengthSearch_Step >= kLengthStepMin)) return LengthSearchStatus::StepRefused;
  const float last = std::min(settings.LengthSearch_Max, kLengthMax);
  const SilencerInput& in = state.Input;
  SilencerResult& r = state.Result;
  const float d = in.Splitter_Thickness;
  const float s = in.Splitter_Distance;
  // The maximum is tried only when a step lands on it: 500 with a step of 700 gives 1200, 1900 and
  // 2600, then 3300 ends the loop.
  for (float L = std::max(settings.LengthSearch_Min, kLengthMin); L <= last;
       L = platform::ToStoredFloat(double(L) + settings.LengthSearch_Step)) {
    r.Result_PressureDrop =
        PressureDropOf(state.Tables, d, in.Option_GuideRails, r.Result_Velocity, s, L);
    bool failed = false;
    for (int i = 0; i < kBandCount; ++i) {
      const float requested = in.Silencer_RequiredAttenuation[i];
      // A request of 0 means none: the band cannot fail, and its Result_Attenuation is left as it
      // was.
      if (requested == 0) continue;
      r.Result_Attenuation[i] =
          WithFoil(AttenuationOf(state.Tables, d, kBandFrequencies[i], s, L), i, in.Option_Foil);
      // No break here: the other requested bands still get their values for this length, and these
      // remain when the search ends without a match.
      if (r.Result_Attenuation[i] < requested) failed = true;
    }
    if (failed) continue;
    // Has to follow the comparison, since it replaces the foil-corrected value by which a
    // requested 250 Hz band was judged.
    r.Result_Attenuation[k250] = Attenuation250(state, L);
    // Only the noise is asked for: the pressure drop above already belongs to L, which is not
    // written to Silencer_Length.
    EvaluateSilencer(state, EvaluationSteps{.flowNoiseLwA = true});
    length = L;
    return LengthSearchStatus::Found;
  }
  return LengthSearchStatus::NotFound;
}

std::string MinimalLengthMessage(const SilencerState& state, float length) {
  return "Results of the minimal length of the silencer:\n" + ResultLines(state) +
         Attenuation250Line("250Hz", state.Result.Result_Attenuation[k250]) +
         "\nMinimal length of the silencer is " + platform::Format("%1.0f", length) + " mm .";
}

// The range is spelled out in the text, so a change of kLengthMin or kLengthMax has to be repeated
// here.
platform::FailedCheck NoLengthFound() {
  return InformationMessage(
      "Error: Program can not find any solution within the allowed length range !\n"
      "500 mm <= L <= 3000 mm");
}

platform::FailedCheck LengthStepRefused() {
  return platform::InputCheckFailed(
      "Error: Step of the length settings is out of range !\nStep >= 0.001 mm", "");
}

void De250Results(SilencerState& state) {
  EvaluateSilencer(state, EvaluationSteps{.pressureDrop = true, .flowNoiseLwA = true});
  state.Result.Result_Attenuation[k250] = Attenuation250(state, state.Input.Silencer_Length);
}

bool De250Reached(const SilencerState& state) {
  return !(state.Result.Result_Attenuation[k250] < state.Input.Silencer_RequiredAttenuation[k250]);
}

std::string De250Message(const SilencerState& state) {
  return "Attenuation at the frequency of 250 Hz :\n" + ResultLines(state) +
         Attenuation250Line("250 Hz", state.Result.Result_Attenuation[k250]);
}

// The value is rounded to whole dB: 11.6 against a request of 12 falls short, yet reads as 12 dB.
std::string De250ShortfallMessage(const SilencerState& state) {
  return "Error: Attenuation at f=250Hz does not achieve the input requirement !" +
         Attenuation250Line("250 Hz", state.Result.Result_Attenuation[k250]);
}

}  // namespace rq
