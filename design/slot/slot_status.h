#pragma once
// Statuses of the slot diffuser calculations (slot_velocity.h, slot_heating.h, slot_tables.h,
// slot_sound.h). Every routine writes its outputs only with kSlotFound, except where its
// comment says otherwise (the wall jet's room-length flag).

namespace mur5::slot {

inline constexpr int kSlotFound = 0;
// The flow lies outside the product table (pressure drop, sound power).
inline constexpr int kSlotFlowOutside = 1;
// The series, slot count or mode has no outlet data or no table for this routine (VE-15 with
// more than one slot, VE-15 to unequal sides, an odd slot count blowing to two sides at 60°,
// a heating mode in the temperature ratio).
inline constexpr int kSlotNoData = 2;
// The diffuser is shorter than the shortest length of the tables, 0.5 m.
inline constexpr int kSlotTooShort = 3;
// No jet can be formed: no flow, a spacing or path of 0 or less, a room at absolute zero, an
// allowed velocity of 0 or less, a jet angle of ±90° or more, or a walk that would not end.
inline constexpr int kSlotNoJet = 4;
// The regulator of a VE-15 set outside 0 … 100 % open.
inline constexpr int kSlotOpeningOutside = 5;
// No finite room level: a room without volume.
inline constexpr int kSlotNoLevel = 6;
// The listener stands at a diffuser (nearer than sound::kNearestListener): no room level, the
// diffuser's sound power alone is written.
inline constexpr int kSlotListenerAtSource = 7;
// The meeting velocity of two neighbouring jets lies past the last level of the curtain's decay
// curves: the velocity below it is outside the product data (the routine writes the meeting
// velocity in place of vH1).
inline constexpr int kSlotMeetingOutside = 8;

}  // namespace mur5::slot
