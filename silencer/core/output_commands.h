#pragma once
// The plain side of the main window's output commands "De Graph", "Nr Graph" and "Print
// Preview": the results their windows show, computed after the full check block, and the
// "Nr Graph" question about the air-flow noise.

#include <optional>
#include <string>

#include "silencer/core/silencer_state.h"

namespace rq {

// Which window the results are for.
enum class OutputResults {
  Attenuation,  // "De Graph": pressure drop, attenuation (with the foil factors)
  AllResults,   // "Nr Graph", "Print Preview": also the air-flow noise LwA and per band
};

// Writes SilencerResult for `results` from the inputs, Result_Velocity and the product tables
// of the state; the casing mass is not computed.
void ComputeOutputResults(SilencerState& state, OutputResults results);

// After the results of "Nr Graph": the question whether to open the window anyway ("Nr Graph",
// warning icon, OK and Cancel), when the A-weighted air-flow noise exceeds a limit that is not
// 0, or, with all eight fan levels given (not 0), the attenuated fan noise Lw − De lies below
// the air-flow noise in at least one band. Nothing when neither applies.
std::optional<std::string> FlowNoiseQuestion(const SilencerState& state);
inline constexpr const char* kFlowNoiseCaption = "Nr Graph";

}  // namespace rq
