#pragma once
// The boxes of the texts a recording canvas drew, by the recording canvas's text-extent rule,
// for tests that no two texts run into each other.

#include <functional>
#include <string>

#include "platform/core/recording_canvas.h"

namespace air_testing {

// The first two texts that pass `which` and whose boxes overlap, as "'a' at (x, y) and 'b' at
// (x, y)"; empty when none do.
std::string OverlappingTexts(const platform::RecordingCanvas& canvas,
                             const std::function<bool(const std::string&)>& which);

// True for a text of digits only (an axis number).
bool IsAxisNumber(const std::string& text);

}  // namespace air_testing
