#pragma once
// The axis of a rising nozzle jet that attaches to the ceiling: the apex of its free curve
// (where the axis stops rising) and the ceiling exponent n of the attached curve
// y = x tan α + 0.04056 · Ar · √A0 · g^n · (x / (√A0 cos α))³, g = (gap under the ceiling at
// the apex) / (half-width at the apex). The search lowers n from 0.15 in steps of 0.01 until
// the lower edge at the search velocity stays under the ceiling. Shared by the nozzle jets that
// attach to the ceiling (duct nozzles' Jet_Apex and Jet_CeilingExponent).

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

}  // namespace mur5::section
