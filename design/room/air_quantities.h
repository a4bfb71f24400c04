#pragma once
// The room's three linked air quantities: the air rate per square metre of floor (l/s per m²),
// the air flow (l/s) and the air change rate (1/h). Every terminal page of the design form
// derives the other two from the one the user gives, and the room's rate from the rates of the
// design criteria. Each quantity is formed in double from the stored floats and stored as the
// program's float before the next one is formed from it.

#include <optional>

namespace mur5::room {

struct LinkedAir {
  float ratePerArea = 0;  // Air_RatePerArea, l/s per m² of floor
  float flow = 0;         // Air_Flow, l/s
  float changeRate = 0;   // Air_ChangeRate, 1/h
};

// Statuses of the derivations.
inline constexpr int kAirDerived = 0;
inline constexpr int kRoomNotGiven = 1;

// True when the room's length, width and height (m) are all finite and non-zero: only then do
// its floor area and volume divide the air quantities. Before the room is entered they are 0.
bool RoomGiven(float length, float width, float height);

// Each derivation writes the given quantity into `air` and derives the other two for the room
// length × width × height (m):
//   flow        = rate × L × W
//   change rate = flow × 3.6 / (L × W × H)
//   rate        = flow / (L × W)
//   flow        = L × W × H × change rate × (1 / 3.6)
// Returns kAirDerived, or kRoomNotGiven when the room is not given (RoomGiven): the two
// quantities that would be derived are then 0, the program's "not given", and never a quotient
// by a zero area or volume.
int AirFromRate(float ratePerArea, float length, float width, float height, LinkedAir& air);
int AirFromFlow(float flow, float length, float width, float height, LinkedAir& air);
int AirFromChangeRate(float changeRate, float length, float width, float height, LinkedAir& air);

// The room's air rate (l/s per m²) from the design criteria: the largest of the rates for air
// quality, CO2 and heat removal. nullopt when none of them is above 0: the criteria have given
// no rate.
std::optional<float> CriteriaAirRate(float rateQuality, float rateCO2, float rateHeat);

}  // namespace mur5::room
