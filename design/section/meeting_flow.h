#pragma once
// The meeting flow of two opposite jets: where the jets from two opposite walls (or ducts) meet
// in the middle, the combined air falls towards the floor. Its fall velocity at a depth below
// the meeting height follows eleven measured curves g(depth) = a · exp(−depth / λ) + c, chosen
// and interpolated by the axis velocity vM of the jets where they meet; a cold pair falls
// faster by a buoyancy term.

#include "design/section/jet_march.h"

namespace mur5::section {

// Where the jets meet: the axis velocity, path length and axis height above the floor of the
// last point of a march while v ≥ 0.1 that has v ≥ 0.1 and lies at or before the middle.
struct MeetingValues {
  float vM = 0, sM = 0, hM = 0;
};
// `march` fresh from its outlet; `middle` the meeting line in room coordinates (the march's
// RoomX); `outletHeight` the height of the march's axis origin above the floor (the march's y
// is added to it). The wall nozzles' MeetingPoint (vM, sM, zM) and the duct nozzles' meeting
// values at Jet_MiddleX (Jet_MeetVelocity, Jet_MeetPath, Jet_MeetHeight).
MeetingValues MeetJets(JetMarch march, double middle, float outletHeight);

// Fall velocity uF(vM, depth), m/s, at `depth` m below the meeting height (negative above it).
// The wall nozzles' DownflowProfile(vM, z); the duct nozzles' Jet_DescentVelocity(U, P) is
// FallVelocity(P, U), its arguments the other way round.
float FallVelocity(float vM, float depth);

// Half-width of the falling air at `depth` for the path length sM (m) of the jets at the
// meeting point and the jets' spread m (0.29 m for grilles, the nozzle constant K for nozzles):
// m · (sM + depth) · √(0.5 ln(uF / va)) where uF ≥ va, else 0.
float FallHalfWidth(float uF, float sM, float depth, float va, double spread);

// The buoyancy term of a cold pair of nozzle jets at `depth` below the meeting height, for the
// nozzle constant K, the outlet diameter d, the Archimedes number Ar and the meeting path sM:
// 3 · √((ln(4 K depth / d) + 1) · |Ar · 0.75 d / (K sM)| / (2 K)) where ln(4 K depth / d) > −1,
// else 0 (so 0 at and above the meeting height). The wall nozzles' DownflowBuoyancy(z) and the
// duct nozzles' Jet_DescentCorrection(U).
float DownflowBuoyancy(float depth, float K, float d, float Ar, float sM);

// The centre velocity of the stream of a pair of nozzle jets at `depth` below the meeting
// height: FallVelocity plus DownflowBuoyancy for a cold pair, minus it for a warm one, which
// its buoyancy brakes; 0 where the braking outweighs the fall (the stream stops above that
// depth). The wall nozzles' FallingSpeed and the duct nozzles' MeetingDescent.
float PairFallVelocity(float vM, float depth, bool cold, float K, float d, float Ar, float sM);

}  // namespace mur5::section
