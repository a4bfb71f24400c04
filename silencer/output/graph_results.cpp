/*
 * Turns a silencer state into the curves of two octave charts, the result texts beside them and an
 * optional message about exceeded limits. It only reads the state, so inputs and results must be
 * filled in beforehand. FanNoiseComplete decides alike whether the attenuated fan noise gets a
 * curve, a text block and a place in the message's checks. The A-weighted limit is tested by one
 * helper for both text and message, so the two agree.
 */
#include "silencer/output/graph_results.h"

#include "platform/core/text.h"

namespace rq {

namespace {

constexpr platform::Color kRed{255, 0, 0};
constexpr platform::Color kGreen{0, 255, 0};
// Starts with a line break because it is appended: it opens a new line in the results text, and
// leaves a blank line in the messages, whose text before it already ends with a break.
constexpr const char* kLimitError =
    "\nError: The A-weighted sound power level exceeds input data limit !";

std::string SeriesLine(const SilencerInput& input) {
  return input.Silencer_Series == 0 ? "Silencer type : RQ-2" : "Silencer type : RQ-3";
}

// Each line brings its own leading break, so the block can directly follow a heading. Levels are
// rounded to whole dB: 17.6 is shown as 18.
std::string BandLines(const char* symbol, const Octaves& levels) {
  std::string text;
  for (int k = 0; k < kBandCount; ++k)
    text += platform::Format("\n%s %dHz = %1.0f dB", symbol, kBandFrequencies[k],
                             static_cast<double>(levels[k]));
  return text;
}

std::string AdditionalRequests(const SilencerInput& input) {
  // With no option chosen the result is empty, so callers can append it unconditionally without
  // leaving a lone heading.
  if (input.Option_PerforatedSheet == 0 && input.Option_Foil == 0 && input.Option_GuideRails == 0)
    return "";
  std::string text = "\n\nAdditional requests :";
  if (input.Option_PerforatedSheet != 0) text += "\nInstallation of perforated galvanised sheet";
  if (input.Option_Foil != 0) text += "\nInstallation of polyethylene foil and protection screen";
  if (input.Option_GuideRails != 0)
    text += "\nInstallation of splitter guide rails at inlet and outlet";
  return text;
}

// The limit is 0 for none; a level equal to it is within it.
bool LwaOverLimit(const SilencerState& state) {
  const float limit = state.Input.Silencer_MaxSoundPower;
  // Compares unrounded values: with a limit of 45, a level of 45.04 is over although it prints as
  // 45.0.
  return limit != 0 && limit < state.Result.Result_FlowNoiseLwA;
}

// One band is enough. Fan noise 60 less attenuation 20 leaves 40, so flow noise of 42 gives true
// and 40 does not.
bool BandShort(const SilencerState& state) {
  for (int k = 0; k < kBandCount; ++k) {
    // Not raised to 0 as in AttenuatedFanNoise: 20 less 30 stays -10, so even a flow noise of 0
    // exceeds it.
    const float left = state.Input.Silencer_FanSoundPower[k] - state.Result.Result_Attenuation[k];
    if (left < state.Result.Result_FlowNoise[k]) return true;
  }
  return false;
}

double PlotWidth(const platform::Rect& target) { return OctaveChartPlot(target).width; }
double PlotLeft(const platform::Rect& target) { return OctaveChartPlot(target).x0; }

}  // namespace

Octaves AttenuatedFanNoise(const SilencerState& state) {
  Octaves left{};
  for (int k = 0; k < kBandCount; ++k) {
    left[k] = state.Input.Silencer_FanSoundPower[k] - state.Result.Result_Attenuation[k];
    // Attenuation beyond the fan's level counts as silence: 25 less 33 gives 0, not -8.
    if (left[k] < 0) left[k] = 0;
  }
  return left;
}

// A level of 0 counts as not entered, and a single such band makes the whole set incomplete.
bool FanNoiseComplete(const SilencerInput& input) {
  for (float level : input.Silencer_FanSoundPower)
    if (level == 0) return false;
  return true;
}

// The target must be the rectangle the chart is drawn in, since the curve's x position is taken
// from its plot area.
std::vector<ChartCurve> AttenuationCurves(const SilencerState& state,
                                          const platform::Rect& target) {
  return {ChartCurve{state.Result.Result_Attenuation, kRed, "attenuation", PlotLeft(target)}};
}

std::vector<ChartCurve> FlowNoiseCurves(const SilencerState& state, const platform::Rect& target) {
  std::vector<ChartCurve> curves{
      ChartCurve{state.Result.Result_FlowNoise, kRed, "air flow noise", PlotLeft(target)}};
  // The second curve's x position lies half a plot width further right, keeping it apart from the
  // first: a plot from 100 with width 400 gives 100 and 300.
  if (FanNoiseComplete(state.Input))
    curves.push_back(ChartCurve{AttenuatedFanNoise(state), kGreen, "attenuated fan noise",
                                PlotLeft(target) + 0.5 * PlotWidth(target)});
  return curves;
}

void DrawAttenuationGraph(platform::Canvas& canvas, const platform::Rect& target,
                          const SilencerState& state) {
  OctaveChart(canvas, target, AttenuationCurves(state, target));
}

void DrawFlowNoiseGraph(platform::Canvas& canvas, const platform::Rect& target,
                        const SilencerState& state) {
  OctaveChart(canvas, target, FlowNoiseCurves(state, target));
}

std::string AttenuationResultsText(const SilencerState& state) {
  const SilencerResult& r = state.Result;
  return SeriesLine(state.Input) +
         platform::Format("\nAir velocity through the silencer : %1.1f m/s",
                          static_cast<double>(r.Result_Velocity)) +
         platform::Format("\nPressure drop across the silencer : %1.0f Pa",
                          static_cast<double>(r.Result_PressureDrop)) +
         "\n\nAttenuation at the central octave frequencies :" +
         BandLines("De", r.Result_Attenuation) + AdditionalRequests(state.Input);
}

std::string FlowNoiseResultsText(const SilencerState& state) {
  const SilencerResult& r = state.Result;
  std::string text =
      SeriesLine(state.Input) + platform::Format("\nA-weighted sound power level : %1.1f dB(A)",
                                                 static_cast<double>(r.Result_FlowNoiseLwA));
  if (LwaOverLimit(state)) text += kLimitError;
  text += "\n\nAir flow noise of the silencer :" + BandLines("Lw", r.Result_FlowNoise);
  // Prints the same levels, floored at 0, that the green curve shows.
  if (FanNoiseComplete(state.Input))
    text += "\n\nAttenuated fan noise :" + BandLines("Lw", AttenuatedFanNoise(state));
  return text + AdditionalRequests(state.Input);
}

// Returns no value when there is nothing to report, so a caller must test the result before using
// it.
std::optional<std::string> FlowNoiseResultsMessage(const SilencerState& state) {
  const std::string lwa =
      platform::Format("%1.1f", static_cast<double>(state.Result.Result_FlowNoiseLwA));
  const bool overLimit = LwaOverLimit(state);
  // The band check runs only with a complete set of fan levels; a missing one would enter it as 0
  // and could report a band that was never specified.
  if (FanNoiseComplete(state.Input)) {
    const bool bandShort = BandShort(state);
    if (!bandShort && !overLimit) return std::nullopt;
    std::string text =
        "Results for the air flow noise of the silencer :\n"
        "\nThe A-weighted sound power level LwA is " +
        lwa + " dB(A) .\n";
    // Both errors can appear together, the limit first. If only a band falls short, the LwA level
    // is still stated above it.
    if (overLimit) text += kLimitError;
    if (bandShort) text += "\nError: Air flow noise is greater than attenuated fan noise !";
    return text;
  }
  if (!overLimit) return std::nullopt;
  return "Air flow noise of the silencer :\n\nA-weighted sound power level is " + lwa +
         " dB(A) .\n" + kLimitError;
}

}  // namespace rq
