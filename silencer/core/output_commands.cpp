/*
 * Fills the silencer results an output window shows and words the warning about air-flow noise.
 * The question reads only stored results, so AllResults has to be computed first or it judges old
 * noise levels.
 */
#include "silencer/core/output_commands.h"

#include <algorithm>

#include "platform/core/text.h"
#include "silencer/core/silencer_evaluation.h"

namespace rq {

void ComputeOutputResults(SilencerState& state, OutputResults results) {
  const bool all = results == OutputResults::AllResults;
  // Both noise steps switch together; with Attenuation the noise results stay as they were.
  EvaluateSilencer(state, EvaluationSteps{.pressureDrop = true,
                                          .flowNoiseLwA = all,
                                          .flowNoise = all,
                                          .attenuation = true,
                                          .foil = true});
}

std::optional<std::string> FlowNoiseQuestion(const SilencerState& state) {
  const SilencerInput& in = state.Input;
  const SilencerResult& r = state.Result;
  // The strict comparison lets a level equal to the limit pass.
  const bool levelError =
      in.Silencer_MaxSoundPower != 0 && in.Silencer_MaxSoundPower < r.Result_FlowNoiseLwA;
  const Octaves& fan = in.Silencer_FanSoundPower;
  bool fanError = false;
  if (std::none_of(fan.begin(), fan.end(), [](float level) { return level == 0; })) {
    for (int i = 0; i < kBandCount; ++i) {
      // A fan level of 60 dB less 25 dB attenuation leaves 35 dB: a flow noise of 36 dB sets the
      // error, 35 dB does not.
      if (double(fan[i]) - r.Result_Attenuation[i] < r.Result_FlowNoise[i]) fanError = true;
    }
  }
  if (!levelError && !fanError) return std::nullopt;
  std::string text =
      "Air flow noise of the silencer :\n\nThe A-weighted sound power level LwA is " +
      platform::Format("%1.1f", r.Result_FlowNoiseLwA) + " dB(A) .\n";
  if (levelError) text += "\nError: The A-weighted sound power level exceeds input data limit !";
  if (fanError) text += "\nError: Air flow noise is greater than attenuated fan noise !";
  return text;
}

}  // namespace rq
