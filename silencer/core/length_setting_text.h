#pragma once
// The number form of the length settings, as their dialog shows them.

#include <string>

namespace rq {

// A length of the length settings as its dialog shows it: the shortest general form of the
// number that reads back as the same value ("500", "3000", "250", "62.5", "1234567"), so that
// OK without a change stores what was shown, the largest float and the infinities included
// (platform::ShortestFloatText).
std::string LengthSettingText(float millimetres);

}  // namespace rq
