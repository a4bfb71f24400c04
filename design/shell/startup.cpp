/*
 * Holds the splash by a clock, picks the logo by screen density and tries the product table once.
 */
#include "design/shell/startup.h"

#include <chrono>

#include "platform/core/product_table.h"

namespace mur5 {

void SplashWait(platform::Services& services, platform::Clock::time_point hideStart) {
  using namespace std::chrono_literals;
  constexpr auto kSplashTime = 5s;
  for (;;) {
    auto elapsed = services.Now() - hideStart;
    if (elapsed > kSplashTime) return;
    // The extra millisecond carries the wait past the strict limit: 2 s elapsed sleeps 3.001 s. An
    // early wake-up just loops again.
    services.Sleep(kSplashTime - elapsed + 1ms);
  }
}

std::string LogoFileName(int pixelsPerInch) {
  return pixelsPerInch >= 120 ? "sorvel 166x60.bmp" : "sorvel 135x49.bmp";
}

void ProbeProductData() {
  auto table = platform::ProductTable::Open("GY4dpt", "GY4_dpt");
  if (!table) {
    platform::Services::Current().ErrorBox(table.error().message);
    return;
  }
  table->Close();
}

}  // namespace mur5
