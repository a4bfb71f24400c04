#pragma once
// The silencer data sheet: one page with the title, the project data, the input data, the
// attenuation and air-flow noise as two charts and two tables (or the attenuation chart and
// the dimensioned geometry), the additional requests, the type key, the results at 250 Hz, the
// logo and the program line, in one of seven languages (data_sheet_texts.h). Every place and
// font height is a fraction of the canvas's width W or height H, so the preview picture and the
// printed page differ only in scale.

#include <string>

#include "platform/core/canvas.h"
#include "platform/core/error.h"
#include "silencer/core/silencer_state.h"

namespace rq {

inline constexpr const char* kSheetLogoFile = "sorvel 166x60.bmp";
inline constexpr const char* kSheetProgramLine = "Tarvo RQ 3.0 / N5520913388";

// The results box, computed by the sheet itself from the inputs: the velocity between the
// splitters vs = V·1000 / (n·s·H·3.6) in m/s (0 when n, s or H is not positive), and only for
// 2 < vs < 20 m/s the pressure drop (Pa) and the A-weighted air-flow noise (dB(A)) of the
// thickness's tables; otherwise those stay 0, which the sheet leaves empty.
struct SheetResults {
  float velocity = 0;
  float pressureDrop = 0;
  float flowNoiseLwA = 0;
};
SheetResults ComputeSheetResults(const SilencerInput& input, const ProductTables& tables);

// "RQ-2" (RQ-3 for any series but 0), " / P", " / F", " / V" for the options chosen, then
// " / d / n   BxHxL": "RQ-2 / P / V / 100 / 4   1200x600x1500".
std::string SheetKeyLine(const SilencerInput& input);

// Draws the whole sheet on `canvas` (its Width() × Height()) for the state's texts, inputs,
// results and product tables and the chosen language and template. The logo is read from
// `logoPath` at every drawing; when it cannot be loaded the sheet is drawn without it and the
// error (naming the file) is returned.
platform::Result<void> DrawDataSheet(platform::Canvas& canvas, const SilencerState& state,
                                     const PrintSettings& settings, const std::string& logoPath);

}  // namespace rq
