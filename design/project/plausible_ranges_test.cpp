#include "design/project/plausible_ranges.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

#include "design/project/cooled_room_fixture.h"

namespace mur5 {
namespace {

// Each range at its limit (which passes, as the float a typed limit is kept in) and just past
// it, and the values a damaged file may hold: infinities, NaN, FLT_MAX.
TEST(PlausibleRoomCheck, RefusesEachValuePastItsLimitAndPassesTheLimitItself) {
  const float inf = INFINITY, nan = NAN;
  struct Case {
    int line;
    std::function<void(ProjectState&)> edit;
    const char* text;  // "" passes
    const char* focus;
  } cases[] = {
      {__LINE__, [](ProjectState&) {}, "", ""},
      {__LINE__, [](ProjectState& s) { s.Room_Length = 1000; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Room_Length = 1000.1f; },
       "Максимальная длина помещения 1000м !", ""},
      {__LINE__, [=](ProjectState& s) { s.Room_Length = inf; },
       "Максимальная длина помещения 1000м !", ""},
      {__LINE__, [](ProjectState& s) { s.Room_Width = FLT_MAX; },
       "Максимальная ширина помещения 1000м !", ""},
      {__LINE__, [=](ProjectState& s) { s.Room_Width = nan; },
       "Максимальная ширина помещения 1000м !", ""},
      {__LINE__, [](ProjectState& s) { s.Room_Height = 35; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Room_Height = 1e30f; },
       "Максимальная высота помещения 35м !", ""},
      {__LINE__, [](ProjectState& s) { s.Air_Flow = 1000000; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Air_Flow = 1e30f; },
       "Максимальный расход воздуха 1000000л/с !", ""},
      {__LINE__, [](ProjectState& s) { s.Criteria_SoundIncrease = 100; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Criteria_SoundIncrease = 1e6f; },
       "Максимальное увеличение шума при работе системы вентиляции 100дБ !", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ProjectState s = CooledRoomWithCriteria(10, 6, 3);
    c.edit(s);
    const auto failed = PlausibleRoomCheck(s);
    EXPECT_EQ(failed ? failed->text : "", c.text);
    EXPECT_EQ(failed ? failed->focus : "", c.focus);
  }
}

TEST(PlausibleRanges, AllowedVelocityAndRows) {
  EXPECT_FALSE(AllowedVelocityRangeMessage(0.01f));
  EXPECT_FALSE(AllowedVelocityRangeMessage(50));
  EXPECT_TRUE(AllowedVelocityRangeMessage(0.00001f));
  EXPECT_TRUE(AllowedVelocityRangeMessage(NAN));
  struct Case {
    int count;
    float size, extent;
    bool fits;
  } rows[] = {
      {3, 2, 6, true},          {3, 2, 5.9f, false},  // three of 2 m in 6 m, not in 5.9 m
      {10000, 0, 1000, true},   {10001, 0, 1000, false},  // at least 0.1 m each
      {65536, 1e-6f, 1000, false}, {2147483647, 0.5f, 1000, false},
      {-1, 1, 10, false},       {1, NAN, 10, false},  {0, 1, 0, true},
  };
  for (const Case& c : rows) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(FitsInRow(c.count, c.size, c.extent), c.fits);
  }
}

}  // namespace
}  // namespace mur5
