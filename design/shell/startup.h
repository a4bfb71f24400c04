#pragma once
// Start-up rules of the design program that need no window: the splash wait, the logo choice
// and the one look at the product data.

#include <string>

#include "platform/core/services.h"

namespace mur5 {

// The splash stays until more than five seconds have passed since `hideStart` (strictly more).
// Waits with Services::Sleep, so the processor is not kept busy.
void SplashWait(platform::Services& services, platform::Clock::time_point hideStart);

// "sorvel 166x60.bmp" at 120 pixels per inch or more, "sorvel 135x49.bmp" below.
std::string LogoFileName(int pixelsPerInch);

// Opens and closes the nozzle pressure-drop table once; a missing database or table is shown in
// the error box and start-up goes on.
void ProbeProductData();

}  // namespace mur5
