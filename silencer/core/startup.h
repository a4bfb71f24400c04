#pragma once
// Start-up and frame rules of the silencer program that need no window: the splash wait, the
// logo by screen resolution, the help page and the length settings' number form.

#include <string>

#include "platform/core/services.h"

namespace rq {

// Returns once more than five seconds (strictly) have passed since `hideStart` on the
// services' clock. Waits with Services::Sleep, so the processor is not kept busy.
void SplashWait(platform::Services& services, platform::Clock::time_point hideStart);

// "sorvel 166x60.bmp" at 120 pixels per inch or more, "sorvel 135x49.bmp" below.
std::string LogoFileName(int pixelsPerInch);

// The program's help page, which lies beside the program.
inline constexpr const char* kHelpFileName = "Rq3.html";

// A length of the length settings as its dialog shows it: the shortest general form of the
// number that reads back as the same value ("500", "3000", "250", "62.5", "1234567").
std::string LengthSettingText(float millimetres);

}  // namespace rq
