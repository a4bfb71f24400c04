#pragma once
// Start-up rules that both programs keep alike: the splash wait and the logo by resolution.

#include <string>

#include "platform/core/services.h"

namespace platform {

// Returns once more than five seconds (strictly) have passed since `hideStart` on the
// services' clock. Waits with Services::Sleep, so the processor is not kept busy.
void SplashWait(Services& services, Clock::time_point hideStart);

// "sorvel 166x60.bmp" at 120 pixels per inch or more, "sorvel 135x49.bmp" below.
std::string LogoFileName(int pixelsPerInch);

}  // namespace platform
