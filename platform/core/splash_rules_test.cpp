#include "platform/core/splash_rules.h"

#include <chrono>

#include <gtest/gtest.h>

#include "platform/core/scripted_services.h"

namespace platform {
namespace splash_rules_test {
namespace {

using namespace std::chrono_literals;

// The wait ends only when strictly more than five seconds lie behind the hide, however much of
// that time had already passed when the wait began, and it sleeps instead of polling the clock.
TEST(SplashWait, EndsStrictlyAfterFiveSecondsWithoutSpinning) {
  struct Case {
    int line;
    Clock::duration alreadyPassed;
    size_t sleeps;
  };
  const Case cases[] = {
      {__LINE__, 0s, 1},     {__LINE__, 4900ms, 1},
      {__LINE__, 5s, 1},  // exactly five seconds is not yet more than five
      {__LINE__, 5001ms, 0}, {__LINE__, 60s, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptedServices services;
    auto hideStart = services.Now();
    services.Advance(c.alreadyPassed);
    SplashWait(services, hideStart);
    EXPECT_GT(services.Now() - hideStart, 5s);
    EXPECT_EQ(services.Sleeps().size(), c.sleeps);
  }
}

// A clock that wakes the sleeper early: the wait sleeps again until the time is really up.
TEST(SplashWait, SleepsAgainWhenWokenEarly) {
  class EarlyWaker : public ScriptedServices {
   public:
    void Sleep(Clock::duration d) override {
      ++sleeps;
      Advance(d / 2 + 1ms);
    }
    int sleeps = 0;
  };
  EarlyWaker services;
  auto hideStart = services.Now();
  SplashWait(services, hideStart);
  EXPECT_GT(services.Now() - hideStart, 5s);
  EXPECT_GT(services.sleeps, 1);
  EXPECT_LT(services.sleeps, 40);
}

TEST(Startup, LogoByScreenResolution) {
  EXPECT_EQ(LogoFileName(96), "sorvel 135x49.bmp");
  EXPECT_EQ(LogoFileName(119), "sorvel 135x49.bmp");
  EXPECT_EQ(LogoFileName(120), "sorvel 166x60.bmp");
  EXPECT_EQ(LogoFileName(144), "sorvel 166x60.bmp");
}

}  // namespace
}  // namespace splash_rules_test
}  // namespace platform
