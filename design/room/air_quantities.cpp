#include "design/room/air_quantities.h"

#include <cmath>

#include "platform/core/text.h"

namespace mur5::room {
namespace {

// 1 l/s = 3.6 m³/h; the air change rate counts m³/h per m³ of room.
constexpr double kCubicMetresPerHour = 3.6;

bool Given(float size) { return std::isfinite(size) && size != 0; }

// The air change rate (1/h) of the stored flow (l/s) in a room of volume l × w × h.
float ChangeRateOf(float flow, double l, double w, double h) {
  return platform::ToStoredFloat(flow * kCubicMetresPerHour / (l * w * h));
}

// The air rate (l/s per m²) of the stored flow (l/s) over the floor l × w.
float RateOf(float flow, double l, double w) { return platform::ToStoredFloat(flow / (l * w)); }

}  // namespace

bool RoomGiven(float length, float width, float height) {
  return Given(length) && Given(width) && Given(height);
}

int AirFromRate(float ratePerArea, float length, float width, float height, LinkedAir& air) {
  air = LinkedAir{.ratePerArea = ratePerArea};
  if (!RoomGiven(length, width, height)) return kRoomNotGiven;
  const double l = length, w = width, h = height;
  air.flow = platform::ToStoredFloat(air.ratePerArea * l * w);
  air.changeRate = ChangeRateOf(air.flow, l, w, h);
  return kAirDerived;
}

int AirFromFlow(float flow, float length, float width, float height, LinkedAir& air) {
  air = LinkedAir{.flow = flow};
  if (!RoomGiven(length, width, height)) return kRoomNotGiven;
  const double l = length, w = width, h = height;
  air.ratePerArea = RateOf(air.flow, l, w);
  air.changeRate = ChangeRateOf(air.flow, l, w, h);
  return kAirDerived;
}

int AirFromChangeRate(float changeRate, float length, float width, float height, LinkedAir& air) {
  air = LinkedAir{.changeRate = changeRate};
  if (!RoomGiven(length, width, height)) return kRoomNotGiven;
  const double l = length, w = width, h = height;
  air.flow = platform::ToStoredFloat(l * w * h * air.changeRate * (1 / kCubicMetresPerHour));
  air.ratePerArea = RateOf(air.flow, l, w);
  return kAirDerived;
}

std::optional<float> CriteriaAirRate(float rateQuality, float rateCO2, float rateHeat) {
  if (!(rateQuality > 0 || rateCO2 > 0 || rateHeat > 0)) return std::nullopt;
  // A later rate replaces the one so far only when it is greater.
  float rate = rateQuality;
  if (rateCO2 > rate) rate = rateCO2;
  if (rateHeat > rate) rate = rateHeat;
  return rate;
}

}  // namespace mur5::room
