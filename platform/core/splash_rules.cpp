#include "platform/core/splash_rules.h"

#include <chrono>

namespace platform {

void SplashWait(Services& services, Clock::time_point hideStart) {
  using namespace std::chrono_literals;
  constexpr auto kSplashTime = 5s;
  for (;;) {
    auto elapsed = services.Now() - hideStart;
    if (elapsed > kSplashTime) return;
    // One sleep normally suffices; the loop covers a clock that wakes early.
    services.Sleep(kSplashTime - elapsed + 1ms);
  }
}

std::string LogoFileName(int pixelsPerInch) {
  return pixelsPerInch >= 120 ? "sorvel 166x60.bmp" : "sorvel 135x49.bmp";
}

}  // namespace platform
