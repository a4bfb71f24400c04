#pragma once
// The axis of a nozzle jet that bends onto a surface: a cold jet blown upward onto the
// ceiling, a warm jet blown downward onto the floor. The turning point of its free curve (the
// apex, where a rising axis stops rising; the lowest point, where a falling axis stops falling)
// and the exponent n of the attached curve
// y = x tan α + 0.04056 · Ar · √A0 · g^n · (x / (√A0 cos α))³, g = (gap to the surface at the
// turning point) / (half-width there). The search lowers n from 0.15 in steps of 0.01 until the
// far edge at the search velocity (the lower edge under the ceiling, the upper edge over the
// floor) stays inside the room. Shared by the duct nozzles' jets (Jet_Apex and
// Jet_CeilingExponent when cooling, Jet_LowestPoint and Jet_FloorExponent when heating).

#include "design/section/jet_march.h"

namespace mur5::section {

// The apex of a march: the first point (v ≥ limit) at which the axis no longer rises, its rise
// above the outlet and its half-width at `limit`. Not found for a jet that does not start
// upwards (angle ≤ 0) or that keeps rising until it slows below `limit`.
struct JetApex {
  bool found = false;
  float y = 0, r = 0;
};
JetApex FindApex(JetMarch march, float angle, double limit);
// The lowest point the same way: the first point at which a jet that starts downwards
// (angle < 0) no longer falls; `y` is negative below the outlet.
JetApex FindLowestPoint(JetMarch march, float angle, double limit);

// The attached curve and the exponent that the search settled on. `attached` is false when the
// free curve is used: no apex, no gap under the ceiling at the apex, a start that does not rise,
// or a search that cannot bring the edge under the ceiling.
struct CeilingCurve {
  Trajectory trajectory;
  float exponent = 0.15f;
  bool attached = false;
};

// How far the exponent is lowered at most: to 0.15 − 3.
inline constexpr int kCeilingExponentSteps = 300;

// The search for the march `base` (a fresh plain march from the outlet at height `outletY` m
// above the floor) under the ceiling `ceiling` m above the floor. Lowering n brings the edge
// down only where g < 1 and the jet has buoyancy (Ar ≠ 0); elsewhere, and when the capped
// search ends with the edge still above the ceiling, the free curve is used, so the search
// always ends.
CeilingCurve CeilingExponent(const JetMarch& base, const JetApex& apex, float angle,
                             float outletY, float ceiling, double limit);
// The same search over the floor for a jet that starts downwards, from its lowest point: the
// gap is the height of the lowest point above the floor and the upper edge must end at or above
// the floor. Capped as the ceiling's; the free curve where the search cannot end.
CeilingCurve FloorExponent(const JetMarch& base, const JetApex& lowest, float angle,
                           float outletY, double limit);

}  // namespace mur5::section
