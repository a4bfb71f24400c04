/*
 * Stateless conversions from typed room and supply air values to stored floats; both temperature
 * functions share one offset, so they undo each other up to float rounding.
 */
#include "design/room/room_quantities.h"

#include "platform/core/text.h"

namespace mur5::room {
namespace {

// The offset between the program's °C and K.
constexpr double kKelvinOffset = 273.0;

}  // namespace

// Widening before multiplying keeps intermediate products finite: 1e30 × 1e30 × 1e-30 gives a
// volume of 1e30, where float would overflow at the area.
RoomAreaVolume ComputeRoomAreaVolume(float length, float width, float height) {
  const double l = length, w = width, h = height;
  return {platform::ToStoredFloat(l * w), platform::ToStoredFloat(l * w * h)};
}

float AirFlowFromCubicMetresPerHour(double cubicMetresPerHour) {
  return platform::ToStoredFloat(cubicMetresPerHour * (1.0 / 3.6));
}

float SupplyTemperatureKelvin(double celsius) {
  return platform::ToStoredFloat(celsius + kKelvinOffset);
}

// A typed 20.1 returns only to within about 0.00002, because the kelvin value was rounded to
// float.
double SupplyTemperatureCelsius(float kelvin) {
  return static_cast<double>(kelvin) - kKelvinOffset;
}

}  // namespace mur5::room
