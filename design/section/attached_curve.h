#pragma once
// The axis of a nozzle jet that bends onto a surface: a cold jet blown upward onto the
// ceiling, a warm jet blown downward onto the floor. The turning point of its free curve (the
// apex, or the lowest point) and the exponent n of the bent curve
// y = x tan α + 0.04056 · Ar · √A0 · g^n · (x / (√A0 cos α))³, g = (gap to the surface at the
// turning point) / (half-width there). The search lowers n from 0.15 in steps of 0.01 until
// the far edge at the search velocity stays off the surface; how far it goes and where it ends
// without success is the caller's (ExponentSearch). Shared by the duct nozzles' Jet_Apex and
// Jet_CeilingExponent and the wall nozzles' bent axes.

#include "design/section/jet_march.h"

namespace mur5::section {

// The surface a jet bends onto.
enum class BendSurface { Ceiling, Floor };

// The turning point of a march: the first point (v ≥ limit) at which the axis no longer rises
// (Ceiling) or no longer falls (Floor), its height above the outlet and its half-width at
// `limit`. Not found for a jet that does not start towards the surface (angle ≤ 0 for the
// ceiling, ≥ 0 for the floor) or that keeps going until it slows below `limit`.
struct JetApex {
  bool found = false;
  float y = 0, r = 0;
};
JetApex FindApex(JetMarch march, float angle, double limit,
                 BendSurface surface = BendSurface::Ceiling);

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

// How a search runs and ends. The default is the duct nozzles': lowering n brings the edge
// back only where g < 1 and the jet has buoyancy (Ar ≠ 0), so elsewhere one pass with 0.15
// decides; at most kCeilingExponentSteps steps; the free curve when the edge stays beyond.
struct ExponentSearch {
  BendSurface surface = BendSurface::Ceiling;
  // No exponent below it is tried (half a step below the last one, against rounding).
  float lowest = 0.15f - 0.01f * (kCeilingExponentSteps + 0.5f);
  // Lower n only where that can bring the edge back; false: wherever n bends the axis at all.
  bool onlyWhereItHelps = true;
  // The end with the edge still beyond: the free curve, or else the bent curve of the last
  // exponent tried.
  bool freeCurveAtEnd = true;
};

// The axis of `base` bent with the exponent n: the buoyancy term scaled by g^n. The plain axis
// where there is no turning point, the angle does not point at the surface, or the gap or the
// half-width is not positive. `surfaceY` is the ceiling's (or the floor's) height and
// `outletY` the outlet's, m above the floor.
Trajectory BentAxis(const JetMarch& base, const JetApex& apex, float angle, float outletY,
                    float surfaceY, float n, BendSurface surface = BendSurface::Ceiling);

// The search for the march `base` (a fresh plain march from the outlet at height `outletY` m
// above the floor) bending onto the surface `surfaceY` m above the floor (the ceiling, or the
// floor at 0). It always ends.
CeilingCurve CeilingExponent(const JetMarch& base, const JetApex& apex, float angle, float outletY,
                             float surfaceY, double limit, const ExponentSearch& search = {});

}  // namespace mur5::section
