/*
 * Writes a silencer's key, taking series, thickness and options from the input but B, H, L, s and
 * n from the arguments.
 */
#include "silencer/core/silencer_key.h"

#include "platform/core/text.h"

namespace rq {

std::string SilencerKey(const SilencerInput& in, float B, float H, float L, float s, int n,
                        const OptionMarks& marks) {
  std::string options;
  if (in.Option_PerforatedSheet == 1) options += marks.perforatedSheet;
  if (in.Option_Foil == 1) options += marks.foil;
  if (in.Option_GuideRails == 1) options += marks.guideRails;
  const char* format = in.Silencer_Series == 0 ? "RQ-2-%1.0f-%1.0f-%1.0f-%1.0f-%1.0f-%d%s"
                                               : "RQ-3-%1.0f-%1.0f-%1.0f-%1.0f-%1.0f-%d%s";
  // Lengths are rounded to whole millimetres: gaps of 99.6 and 100 give the same key.
  return platform::Format(format, in.Splitter_Thickness, B, H, L, s, n, options.c_str());
}

}  // namespace rq
