// Pressure drops worked out by hand from the fits: RA-5 A · exp(q / t) − C times the opening
// factor; RE-1 and DA-1 /4 at 100 l/s (v_out 2.6247 and 2.2727 m/s) from the register's
// curves at 25, 50 and 100 %.
#include "design/ceiling/ceiling_pressure_drop.h"

#include <gtest/gtest.h>

#include "design/ceiling/ceiling_status.h"

namespace mur5::ceiling {
namespace ceiling_pressure_drop_test {
namespace {

constexpr float kUnwritten = -1;

struct Case {
  int line;
  CeilingSeries series;
  int size;
  int boxOrRegister;  // Diffuser_ConnectionBox for the RA-5, Diffuser_Register otherwise
  float q;
  float opening;
  int status;
  float dpt;
};

void Check(const Case& c) {
  SCOPED_TRACE(c.line);
  ProjectState s;
  s.Diffuser_SizeIndex = c.size;
  s.Diffuser_ConnectionBox = c.boxOrRegister;
  s.Diffuser_Register = c.boxOrRegister;
  s.Diffuser_FlowPerDiffuser = c.q;
  s.Diffuser_Opening = c.opening;
  float dpt = kUnwritten;
  EXPECT_EQ(Diffuser_dpt(s, c.series, dpt), c.status);
  if (c.status == kCeilingValueFound) {
    EXPECT_NEAR(dpt, c.dpt, 2e-5);
  } else {
    EXPECT_EQ(dpt, kUnwritten);
  }
}

TEST(CeilingPressureDropTest, Ra5ByBoxFlowAndOpening) {
  constexpr auto RA5 = CeilingSeries::RA5;
  const Case cases[] = {
      {__LINE__, RA5, 0, 0, 30, 100, kCeilingValueFound, 5.7801092f},
      {__LINE__, RA5, 0, 0, 29.9f, 100, kCeilingOutOfRange, 0},        // below the minimum flow
      {__LINE__, RA5, 0, 0, 30, 50, kCeilingValueFound, 6.3581202f},   // f50 = 1.1
      {__LINE__, RA5, 0, 0, 30, 25, kCeilingValueFound, 10.693202f},   // 2.6 − 0.03 · 25
      {__LINE__, RA5, 0, 0, 30, 0, kCeilingValueFound, 15.028284f},    // f0 = 2.6
      {__LINE__, RA5, 0, 0, 30, 120, kCeilingValueFound, 5.7801092f},  // no factor outside
      {__LINE__, RA5, 0, 0, 30, -5, kCeilingValueFound, 5.7801092f},
      // No upper limit: above the flow fits' range.
      {__LINE__, RA5, 0, 0, 150, 100, kCeilingValueFound, 180.21835f},
      {__LINE__, RA5, 0, 1, 30, 100, kCeilingValueFound, 5.9062847f},  // box S
      {__LINE__, RA5, 0, 7, 30, 100, kCeilingValueFound, 5.9062847f},  // any box but V is S
      {__LINE__, RA5, 3, 0, 200, 100, kCeilingValueFound, 36.873969f},
      {__LINE__, RA5, 4, 0, 200, 100, kCeilingValueFound, 36.873969f},  // 625 as 600
      {__LINE__, RA5, 4, 1, 200, 75, kCeilingValueFound, 43.045946f},   // f = 1.5 − 0.01 · 25
      {__LINE__, RA5, 4, 1, 79.9f, 100, kCeilingOutOfRange, 0},
      {__LINE__, RA5, 5, 0, 200, 100, kCeilingUnknownProduct, 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CeilingPressureDropTest, RegisterDiffusersByRegisterAndOpening) {
  constexpr auto RE1 = CeilingSeries::RE1;
  constexpr auto DA1 = CeilingSeries::DA1;
  const Case cases[] = {
      // RE-1 J2: the second curve set.
      {__LINE__, RE1, 3, 4, 100, 25, kCeilingValueFound, 11.541433f},
      {__LINE__, RE1, 3, 4, 100, 40, kCeilingValueFound, 8.2589715f},  // p25 + 0.6 (p50 − p25)
      {__LINE__, RE1, 3, 4, 100, 50, kCeilingValueFound, 6.0706637f},
      {__LINE__, RE1, 3, 4, 100, 75, kCeilingValueFound, 4.7447911f},  // mean of p50, p100
      {__LINE__, RE1, 3, 4, 100, 100, kCeilingValueFound, 3.4189186f},
      // RE-1 E2 and DA-1 E1: the first set.
      {__LINE__, RE1, 3, 1, 100, 100, kCeilingValueFound, 6.9187167f},
      {__LINE__, DA1, 3, 0, 100, 25, kCeilingValueFound, 16.947338f},
      {__LINE__, DA1, 3, 0, 100, 50, kCeilingValueFound, 8.1167147f},
      {__LINE__, DA1, 3, 0, 100, 100, kCeilingValueFound, 4.8357864f},
      // DA-1 F1 and J1: the second set, the same value.
      {__LINE__, DA1, 3, 2, 100, 50, kCeilingValueFound, 4.0257202f},
      {__LINE__, DA1, 3, 3, 100, 50, kCeilingValueFound, 4.0257202f},
      // A small flow makes every curve negative: 0, not a negative drop.
      {__LINE__, RE1, 3, 4, 1, 60, kCeilingValueFound, 0},
      // Registers the series lacks, openings outside 25 … 100 %, sizes outside /1 … /8.
      {__LINE__, RE1, 3, 0, 100, 50, kCeilingUnknownProduct, 0},
      {__LINE__, RE1, 3, 2, 100, 50, kCeilingUnknownProduct, 0},
      {__LINE__, RE1, 3, 3, 100, 50, kCeilingUnknownProduct, 0},
      {__LINE__, DA1, 3, 1, 100, 50, kCeilingUnknownProduct, 0},
      {__LINE__, DA1, 3, 4, 100, 50, kCeilingUnknownProduct, 0},
      {__LINE__, DA1, 3, 5, 100, 50, kCeilingUnknownProduct, 0},
      {__LINE__, RE1, 3, 4, 100, 24.9f, kCeilingUnknownProduct, 0},
      {__LINE__, RE1, 3, 4, 100, 100.1f, kCeilingUnknownProduct, 0},
      {__LINE__, DA1, 3, 0, 100, 0, kCeilingUnknownProduct, 0},
      {__LINE__, DA1, 8, 0, 100, 50, kCeilingUnknownProduct, 0},
  };
  for (const Case& c : cases) Check(c);
}

}  // namespace
}  // namespace ceiling_pressure_drop_test
}  // namespace mur5::ceiling
