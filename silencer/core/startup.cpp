#include "silencer/core/startup.h"

#include <chrono>

#include "platform/core/text.h"

namespace rq {

void SplashWait(platform::Services& services, platform::Clock::time_point hideStart) {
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

std::string LengthSettingText(float millimetres) {
  // "%g" drops trailing zeros; more digits only when six do not read back as the same float
  // (nine always do).
  std::string text;
  for (int digits = 6; digits <= 9; ++digits) {
    text = platform::Format("%.*g", digits, static_cast<double>(millimetres));
    if (platform::ReadFloat(text) == millimetres) break;
  }
  return text;
}

}  // namespace rq
