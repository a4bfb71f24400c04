#pragma once
// The results of one silencer geometry: the product-table values of its splitter thickness,
// the result steps the commands run after the check block, and the accept-or-reject test of
// one candidate of the automatic search.

#include <optional>
#include <string>

#include "platform/core/failed_check.h"
#include "silencer/core/silencer_state.h"

namespace rq {

// The product-table values of thickness `d`: the 100 mm tables when d equals 100, the 200 mm
// tables otherwise (product_tables.h). Lengths in mm, v in m/s, `band` in Hz (0 for LwA).
float AttenuationOf(const ProductTables& tables, float d, int band, float s, float L);
// Pa; 0 where the tables give none.
float PressureDropOf(const ProductTables& tables, float d, int rails, float v, float s, float L);
float FlowNoiseOf(const ProductTables& tables, float d, int band, float v, float s, float B,
                  float H);

// The polyethylene foil lowers the attenuation of the upper bands: 1, 1, 1, 0.86, 0.64, 0.5,
// 0.5, 0.5 from 63 to 8000 Hz. `bandIndex` 0..7; unchanged when `foil` is 0.
float WithFoil(float attenuation, int bandIndex, int foil);

// The result steps, each run when its flag is set, in this order (the pressure-drop warning
// and the perforated-sheet box are the window's own steps between them):
struct EvaluationSteps {
  bool pressureDrop = false;  // E1 Result_PressureDrop at Result_Velocity, s and L, rails
  bool mass = false;          // E3 Result_Mass (tm_project) and the casing piece list
  bool flowNoiseLwA = false;  // E4 Result_FlowNoiseLwA
  bool flowNoise = false;     // E5 Result_FlowNoise, 63..8000 Hz
  bool attenuation = false;   // E6 Result_Attenuation, 63..8000 Hz
  bool foil = false;          // E8 the foil factors on Result_Attenuation, when Option_Foil
};

// Runs `steps` over the state's inputs, Result_Velocity and product tables, writing
// SilencerResult (and the casing piece list for the mass).
void EvaluateSilencer(SilencerState& state, const EvaluationSteps& steps);

// E2: with a pressure-drop limit given and Result_PressureDrop above it, the warning
// "Error: Pressure drop exceeds input data limit !" with the pressure drop; nothing otherwise.
std::optional<platform::FailedCheck> PressureDropWarning(const SilencerInput& input,
                                                         const SilencerResult& result,
                                                         bool pressureDropLimitGiven);

// The search's test of one geometry: n splitters (rails non-zero with guide rails), thickness
// d, width B, height H, length L, gap s (mm), air flow V (m³/h), limits vsmax (m/s) and dpmax
// (Pa), 0 meaning none, and the requested attenuation per band (0: no requirement). Also reads
// Silencer_MaxSoundPower (0: none) and Option_Foil of `input`. Rejected: a velocity below 4 or
// above 20 m/s or above vsmax, a pressure drop above dpmax, an air-flow noise LwA above the
// limit, or a requested band not reached. Writes the air-flow noise LwA into `flowNoiseLwA`
// once it gets that far. Returns 0 for an accepted, 1 for a rejected geometry.
int SilencerCalculate(const ProductTables& tables, const SilencerInput& input, float& flowNoiseLwA,
                      int n, int rails, float d, float B, float H, float L, float s, float V,
                      float vsmax, float dpmax, const Octaves& De);

// "Silencer type is RQ-2 ." or "... RQ-3 ." after a line break, for the result messages.
std::string SeriesLine(int series);

}  // namespace rq
