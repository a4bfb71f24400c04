#pragma once
// Frame rules of the silencer program that need no window: the help page and the length
// settings' number form (the splash wait and the logo rule are platform/core/splash_rules.h).

#include <string>

namespace rq {

// The program's help page, which lies beside the program.
inline constexpr const char* kHelpFileName = "Rq3.html";

// A length of the length settings as its dialog shows it: the shortest general form of the
// number that reads back as the same value ("500", "3000", "250", "62.5", "1234567").
std::string LengthSettingText(float millimetres);

}  // namespace rq
