#pragma once
// The key that names a silencer: "RQ-2-d-B-H-L-s-n" (RQ-3 for any series but 0), the
// dimensions in whole mm, then a mark for each additional request chosen (option flag 1), in
// the order perforated sheet, foil, guide rails. The protection screen goes with the foil.
// The search's results and the list file mark the options differently.

#include <string>

#include "silencer/core/silencer_state.h"

namespace rq {

struct OptionMarks {
  const char* perforatedSheet;
  const char* foil;
  const char* guideRails;
};
inline constexpr OptionMarks kSolutionMarks{" /P", " /F", " /V"};  // "...-30-4 /F"
inline constexpr OptionMarks kListMarks{"-P", "-F", "-V"};         // "...-100-4-P-F-V"

// The key of thickness d and series and options of `input`, with B, H, L, s (mm) and n.
std::string SilencerKey(const SilencerInput& input, float B, float H, float L, float s, int n,
                        const OptionMarks& marks);

}  // namespace rq
