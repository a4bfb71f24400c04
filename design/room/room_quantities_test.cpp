#include "design/room/room_quantities.h"

#include <gtest/gtest.h>

#include <limits>

namespace mur5::room {
namespace room_quantities_test {
namespace {

// Products worked out by hand; the volume is formed from the three floats in double, not from
// the rounded area.
TEST(RoomAreaVolume, ProductsOfTheStoredFloats) {
  struct Case {
    int line;
    float l, w, h;
    float area, volume;
  };
  const Case cases[] = {
      {__LINE__, 10, 6, 3, 60, 180},
      {__LINE__, 10, 6, 1.5f, 60, 90},
      {__LINE__, 2.5f, 4, 2.5f, 10, 25},
      {__LINE__, 12.3f, 2, 35, static_cast<float>(12.3f * 2.0),
       static_cast<float>(double{12.3f} * 2.0 * 35.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const RoomAreaVolume r = ComputeRoomAreaVolume(c.l, c.w, c.h);
    EXPECT_EQ(r.area, c.area);
    EXPECT_EQ(r.volume, c.volume);
  }
  // Typed sizes whose product leaves the float range give an infinity, a defined value.
  const float inf = std::numeric_limits<float>::infinity();
  const RoomAreaVolume huge = ComputeRoomAreaVolume(1e38f, 1e38f, 3);
  EXPECT_EQ(huge.area, inf);
  EXPECT_EQ(huge.volume, inf);
  const RoomAreaVolume negative = ComputeRoomAreaVolume(-1e38f, 1e30f, 1e30f);
  EXPECT_EQ(negative.area, -inf);
  EXPECT_EQ(negative.volume, -inf);
  EXPECT_EQ(ComputeRoomAreaVolume(1e20f, 1e18f, 10).area,
            static_cast<float>(double{1e20f} * 1e18f));
}

// m³/h to l/s: 3.6 m³/h make 1 l/s; the float nearest to 1000 / 3.6 is 277.77777.
TEST(AirFlowConversion, CubicMetresPerHourToLitresPerSecond) {
  struct Case {
    int line;
    double m3h;
    float litres;
  };
  const Case cases[] = {
      {__LINE__, 360, 100}, {__LINE__, 720, 200}, {__LINE__, 1000, 277.77777f},
      {__LINE__, 3.6, 1},   {__LINE__, 0, 0},     {__LINE__, -36, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FLOAT_EQ(AirFlowFromCubicMetresPerHour(c.m3h), c.litres);
  }
  EXPECT_EQ(AirFlowFromCubicMetresPerHour(1000), static_cast<float>(1000 * (1.0 / 3.6)));
  // A typed flow far beyond the float range is stored as an infinity of its sign.
  EXPECT_EQ(AirFlowFromCubicMetresPerHour(1e300), std::numeric_limits<float>::infinity());
  EXPECT_EQ(AirFlowFromCubicMetresPerHour(-1e300), -std::numeric_limits<float>::infinity());
}

// The supply temperature is kept in K with the program's offset of 273.
TEST(SupplyTemperature, CelsiusToStoredKelvinAndBack) {
  EXPECT_EQ(SupplyTemperatureKelvin(20), 293.0f);
  EXPECT_EQ(SupplyTemperatureKelvin(-5.5), 267.5f);
  EXPECT_EQ(SupplyTemperatureCelsius(293.0f), 20.0);
  EXPECT_EQ(SupplyTemperatureKelvin(1e300), std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace room_quantities_test
}  // namespace mur5::room
