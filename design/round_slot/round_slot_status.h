#pragma once
// Statuses of the round slot diffuser calculations (duct_outlet.h, duct_velocity.h,
// duct_pressure_drop.h, duct_sound.h). Every routine sets all its outputs to 0 first, so a
// caller that prints them after a non-zero status prints no garbage.

namespace mur5::round_slot {

inline constexpr int kRoundSlotFound = 0;
// The duct diameter (pressure drop) or the flow per metre and slot row (sound) lies outside
// the product data.
inline constexpr int kRoundSlotOutside = 1;
// The design has no data for the routine: a series other than the one there is, a size outside
// the list, an even size index blowing to two sides (no two-sided constants), no duct.
inline constexpr int kRoundSlotNoData = 2;
// No jet can be formed: no flow, a room at absolute zero, an allowed velocity of 0 or less, a
// cooling outlet slower than 0.1 m/s, supply air at room temperature in heating, or a march
// that would not end.
inline constexpr int kRoundSlotNoJet = 3;
// The cooling jet reaches neither the wall nor the floor and does not die in the room either
// (an allowed velocity below 0.1 m/s carries it on past them).
inline constexpr int kRoundSlotNoCase = 4;
// The jet reaches the wall, but already its first point lies beyond it (a wall, or the middle
// between two ducts, nearer than the first step): no point to start the wall jet from.
inline constexpr int kRoundSlotNoWallPoint = 5;
// The jet runs down the wall but its wall jet starts at or below the floor: vH1 is given,
// vH2 is 0.
inline constexpr int kRoundSlotNoFloorVelocity = 6;
// No finite room level: a room without volume.
inline constexpr int kRoundSlotNoLevel = 7;
// The listener stands at a diffuser (nearer than sound::kNearestListener): no room level.
inline constexpr int kRoundSlotListenerAtSource = 8;

}  // namespace mur5::round_slot
