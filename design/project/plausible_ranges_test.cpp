#include "design/project/plausible_ranges.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

#include "design/project/cooled_room_fixture.h"

namespace mur5 {
namespace plausible_ranges_test {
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
      {__LINE__, [](ProjectState& s) { s.Room_Temperature = 0; }, "", ""},  // not given
      {__LINE__, [=](ProjectState& s) { s.Room_Temperature = inf; },
       "Температура помещения выходит за пределы ( -50°C <= t <= +50°C ) !", ""},
      {__LINE__, [](ProjectState& s) { s.Supply_TemperatureK = 0; }, "", ""},  // not given
      {__LINE__, [](ProjectState& s) { s.Supply_TemperatureK = 100 + 273.0f; }, "", ""},
      {__LINE__, [=](ProjectState& s) { s.Supply_TemperatureK = nan; },
       "Температура приточного воздуха выходит за пределы ( -50°C <= t <= +100°C ) !", ""},
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 7.4e28f; },
       "Максимальная высота обслуживаемой зоны 35м !", ""},
      // A zone at or above the ceiling (room 3 m) leaves no throw to any jet from above.
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 2.99f; }, "", ""},
      {__LINE__, [](ProjectState& s) { s.Room_OccupiedZoneHeight = 3; },
       "Высота обслуживаемой зоны должна быть меньше высоты помещения !", ""},
      {__LINE__, [](ProjectState& s) { s.Room_AllowedSoundLevel = 7.4e28f; },
       "Максимальный допустимый уровень звукового давления 140дБ(A) !", ""},
      {__LINE__, [](ProjectState& s) { s.Criteria_ReverberationTime = 1e9f; },
       "Максимальное время отражения звука 100с !", ""},
      {__LINE__, [](ProjectState& s) { s.Air_Flow = -1e30f; },
       "Максимальный расход воздуха 1000000л/с !", ""},
      {__LINE__, [](ProjectState& s) { s.Supply_TemperatureK = -2e18f; },
       "Температура приточного воздуха выходит за пределы ( -50°C <= t <= +100°C ) !", ""},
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

// A room of 10^-36 m scaled every jet point off the picture.
TEST(PlausibleRanges, RoomSizeAsTheRoomTabAsksIt) {
  ProjectState s = CooledRoomWithCriteria(2, 2, 2);
  EXPECT_FALSE(RoomSizeCheck(s));
  s.Room_Height = 2e-36f;
  EXPECT_EQ(RoomSizeCheck(s)->text, "Минимальная высота помещения 2м !");
  s.Room_Length = 0;
  EXPECT_EQ(RoomSizeCheck(s)->text, "Минимальная длина помещения 2м !");
}

TEST(PlausibleRanges, AllowedVelocityAndRows) {
  EXPECT_FALSE(AllowedVelocityRangeMessage(0.01f));
  EXPECT_FALSE(AllowedVelocityRangeMessage(10));
  EXPECT_TRUE(AllowedVelocityRangeMessage(50));
  EXPECT_TRUE(AllowedVelocityRangeMessage(9.9e27f));
  EXPECT_TRUE(AllowedVelocityRangeMessage(0.00001f));
  EXPECT_TRUE(AllowedVelocityRangeMessage(NAN));
  struct Case {
    int count;
    float size, extent;
    bool fits;
  } rows[] = {
      {3, 2, 6, true},
      {3, 2, 5.9f, false},  // three of 2 m in 6 m, not in 5.9 m
      {10000, 0, 1000, true},
      {10001, 0, 1000, false},  // at least 0.1 m each
      {65536, 1e-6f, 1000, false},
      {2147483647, 0.5f, 1000, false},
      {-1, 1, 10, false},
      {1, NAN, 10, false},
      {0, 1, 0, true},
  };
  for (const Case& c : rows) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(FitsInRow(c.count, c.size, c.extent), c.fits);
  }
  EXPECT_FALSE(PlacementRangeCheck({1000, -1000, 0}));
  EXPECT_EQ(PlacementRangeCheck({1, -6.5e32f})->text, "Размещение выходит за пределы помещения !");
  EXPECT_TRUE(PlacementRangeCheck({NAN}));
}

// A row is in the room when no terminal stands past either wall, reckoned from either end:
// the wall distances at least 0 and the whole row with its distances no longer than the room
// (a centimetre over passes, as the counts place it); a row without terminals is not judged.
TEST(PlacementRangeCheck, RowsLieInTheRoom) {
  struct Case {
    int line;
    RoomRow row;  // extent, start, end, count, spacing, unit
    bool inside;
  } cases[] = {
      {__LINE__, {6, 1, 1, 4, 4.0f / 3}, true},
      {__LINE__, {6, 1, 6, 4, 4.0f / 3}, false},  // X4 typed after the counts: 11 m
      {__LINE__, {6, 7, -1, 1, 0}, false},        // X3 past the wall, X4 derived
      {__LINE__, {2.986f, 0.104f, -9.576f, 6, 2.492f}, false},
      {__LINE__, {6, 0, 0, 1, 0}, true},
      {__LINE__, {6, 3, 3.009f, 1, 0}, true},
      {__LINE__, {6, 3, 3.02f, 1, 0}, false},
      {__LINE__, {6, 1, 0.5f, 3, 1.5f}, true},           // short of the far wall
      {__LINE__, {6, 0.1f, 0.1f, 2, 0.8f, 2.5f}, true},  // 2 × 2.5 m with a 0.8 m gap
      {__LINE__, {6, 0.1f, 0.1f, 2, 1, 2.5f}, false},
      {__LINE__, {6, 0.5f, 4.5f, 2, -1}, false},  // overlapping, back past the first wall
      {__LINE__, {6, NAN, 1, 1, 0}, false},
      {__LINE__, {6, -5, -5, 0, 0}, true},  // no terminals
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RoomRow row = c.row;
    row.focus = "Edit80";
    const auto failed = PlacementRangeCheck({1}, {row});
    EXPECT_EQ(!failed, c.inside);
    if (failed) {
      EXPECT_EQ(failed->text, "Размещение выходит за пределы помещения !");
      EXPECT_EQ(failed->focus, "Edit80");
    }
  }
}

}  // namespace
}  // namespace plausible_ranges_test
}  // namespace mur5
