#pragma once
// Quantities of the room and its supply air that the design form derives from its inputs:
// floor area and volume, the air flow from m³/h, the supply temperature in K and back in °C.
// Each is formed in double and stored as the program's float (a value beyond the float range
// as an infinity of its sign).

namespace mur5::room {

// Floor area L × W (m²) and volume L × W × H (m³) from the room's length, width and height (m);
// the volume is formed from the three floats, not from the rounded area.
struct RoomAreaVolume {
  float area = 0;
  float volume = 0;
};
RoomAreaVolume ComputeRoomAreaVolume(float length, float width, float height);

// The air flow in l/s for a flow in m³/h: m³/h × (1 / 3.6). No range: 0 and negative flows
// convert like any other.
float AirFlowFromCubicMetresPerHour(double cubicMetresPerHour);

// The supply temperature as stored (K) for a typed one in °C: °C + 273, as the program has
// always counted (not 273.15).
float SupplyTemperatureKelvin(double celsius);
// The stored supply temperature (K) in °C, for display.
double SupplyTemperatureCelsius(float kelvin);

}  // namespace mur5::room
