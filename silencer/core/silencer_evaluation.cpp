/*
 * Looks up the pressure drop, noise and attenuation of one silencer geometry, with the splitter
 * thickness choosing the product tables. EvaluateSilencer writes the requested results into the
 * state and takes Result_Velocity from there, so it must be set beforehand. SilencerCalculate
 * works out the velocity itself and tests a candidate against limits without needing a state. Both
 * use the same lookup helpers, so equal inputs give equal table values in either path.
 */
#include "silencer/core/silencer_evaluation.h"

#include "platform/core/text.h"
#include "silencer/core/casing_mass.h"
#include "silencer/core/product_tables.h"

namespace rq {
namespace {

constexpr double kFoilFactors[kBandCount] = {1, 1, 1, 0.86, 0.64, 0.5, 0.5, 0.5};

// The search's velocity band, m/s: narrower than the commands' 2..20.
constexpr float kSearchVelocityMin = 4;
constexpr float kSearchVelocityMax = 20;

// The exact comparison holds because 100 has an exact float value; 99.9 would already select the
// 200 mm tables.
bool Thin(float d) { return d == 100; }

}  // namespace

float AttenuationOf(const ProductTables& tables, float d, int band, float s, float L) {
  return Thin(d) ? de100_value(tables, band, s, L) : de200_value(tables, band, s, L);
}

float PressureDropOf(const ProductTables& tables, float d, int rails, float v, float s, float L) {
  float dp = 0;
  if (Thin(d)) {
    dp100_value(tables, dp, rails, v, s, L);
  } else {
    dp200_value(tables, dp, rails, v, s, L);
  }
  return dp;
}

float FlowNoiseOf(const ProductTables& tables, float d, int band, float v, float s, float B,
                  float H) {
  return Thin(d) ? sg100_value(tables, band, v, s, B, H) : sg200_value(tables, band, v, s, B, H);
}

float WithFoil(float attenuation, int bandIndex, int foil) {
  // Only the value 1 applies the foil; every other value, not just 0, returns the attenuation
  // unchanged.
  if (foil != 1) return attenuation;
  return platform::ToStoredFloat(attenuation * kFoilFactors[bandIndex]);
}

void EvaluateSilencer(SilencerState& state, const EvaluationSteps& steps) {
  const SilencerInput& in = state.Input;
  SilencerResult& r = state.Result;
  const ProductTables& t = state.Tables;
  const float d = in.Splitter_Thickness;
  const float v = r.Result_Velocity;
  if (steps.pressureDrop) {
    r.Result_PressureDrop =
        PressureDropOf(t, d, in.Option_GuideRails, v, in.Splitter_Distance, in.Silencer_Length);
  }
  if (steps.mass) {
    tm_project(state.Casing, r.Result_Mass, in.Splitter_Count, d, in.Silencer_Width,
               in.Silencer_Height, in.Silencer_Length, in.Splitter_Distance, in.Silencer_Series,
               in.Option_PerforatedSheet, in.Option_Foil, in.Option_Screen, in.Option_GuideRails);
  }
  if (steps.flowNoiseLwA) {
    r.Result_FlowNoiseLwA =
        FlowNoiseOf(t, d, 0, v, in.Splitter_Distance, in.Silencer_Width, in.Silencer_Height);
  }
  for (int i = 0; i < kBandCount; ++i) {
    const int band = kBandFrequencies[i];
    if (steps.flowNoise) {
      r.Result_FlowNoise[i] =
          FlowNoiseOf(t, d, band, v, in.Splitter_Distance, in.Silencer_Width, in.Silencer_Height);
    }
    if (steps.attenuation) {
      r.Result_Attenuation[i] = AttenuationOf(t, d, band, in.Splitter_Distance, in.Silencer_Length);
    }
    // Works in place on the stored value, so it must follow the lookup of the same band. Run again
    // without the attenuation step, it multiplies twice: 30 dB at 1000 Hz becomes 19.2, then
    // 12.288.
    if (steps.foil) r.Result_Attenuation[i] = WithFoil(r.Result_Attenuation[i], i, in.Option_Foil);
  }
}

std::optional<platform::FailedCheck> PressureDropWarning(const SilencerInput& input,
                                                         const SilencerResult& result,
                                                         bool pressureDropLimitGiven) {
  // A pressure drop equal to the limit gives no warning, and neither does a NaN, since the
  // comparison is negated.
  if (!pressureDropLimitGiven || !(result.Result_PressureDrop > input.Silencer_MaxPressureDrop)) {
    return std::nullopt;
  }
  return platform::InputCheckFailed(
      "Error: Pressure drop exceeds input data limit !\nPressure drop across the silencer is " +
          platform::Format("%1.0f", result.Result_PressureDrop) + " Pa .",
      "");
}

int SilencerCalculate(const ProductTables& tables, const SilencerInput& input, float& flowNoiseLwA,
                      int n, int rails, float d, float B, float H, float L, float s, float V,
                      float vsmax, float dpmax, const Octaves& De) {
  // The factor 3.6 joins m³/h and mm² into m/s: n = 6, s = 100, H = 600 give 1296000, and V =
  // 12960 then gives 12960000 / 1296000 = 10 m/s.
  const double passage = double(n) * s * H * 3.6;
  // No splitters, gap or height leaves no passage; rejecting here keeps the division below from a
  // zero divisor.
  if (passage == 0) return 1;
  const float v = platform::ToStoredFloat(V * 1000.0 / passage);
  if (v < kSearchVelocityMin || v > kSearchVelocityMax) return 1;
  if (vsmax != 0 && v > vsmax) return 1;
  const float dp = PressureDropOf(tables, d, rails, v, s, L);
  if (dpmax != 0 && dp > dpmax) return 1;
  // Written before its own limit is tested, so a geometry rejected for noise or attenuation still
  // reports its LwA; the earlier returns leave the caller's value.
  flowNoiseLwA = FlowNoiseOf(tables, d, 0, v, s, B, H);
  if (input.Silencer_MaxSoundPower != 0 && flowNoiseLwA > input.Silencer_MaxSoundPower) return 1;
  int rejected = 0;
  for (int i = 0; i < kBandCount; ++i) {
    if (De[i] == 0) continue;
    const float reached =
        WithFoil(AttenuationOf(tables, d, kBandFrequencies[i], s, L), i, input.Option_Foil);
    if (reached < De[i]) rejected = 1;
  }
  return rejected;
}

std::string SeriesLine(int series) {
  return series == 0 ? "\nSilencer type is RQ-2 ." : "\nSilencer type is RQ-3 .";
}

}  // namespace rq
