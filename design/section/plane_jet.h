#pragma once
// The plane jet of a linear slot: the formulas that every slot and round-slot family shares,
// its axis velocity, the trajectory of a jet bent by buoyancy, the half-width at a limit
// velocity, the vertical warm jet with its throw and rest depth, and the buoyant increase of a
// cold jet that falls down a wall or between two outlets (also the ceiling diffusers' radial
// jets, with their constants). Lengths in m, velocities in m/s, angles in radians; every
// formula is evaluated in double. A formula outside its domain gives false and no value.

#include "design/section/march_pass.h"

namespace mur5::section {

// v = k · v0 · √(b / (c · s)): the axis velocity after a path s of a jet of slot width b and
// outlet velocity v0, with the velocity constant k and the spread constant c. Needs b, c, s > 0.
double PlaneJetVelocity(double k, double v0, double b, double c, double s);

// The cubic coefficient of the trajectory for the spread constant c: 0.09 · √c.
double TrajectoryCoefficient(float c);

// y(x) = x · tan α + coefficient · Ar · b · (x / (b · cos α))³: the height of the axis above the
// outlet (negative below it) at the horizontal distance x, for the discharge angle α (positive
// upwards) and the Archimedes number Ar (positive for warm air).
double PlaneJetHeight(double x, double alpha, double coefficient, double ar, double b);
// The same height for a discharge angle whose tangent and cosine a march found once: the same
// values, as std::tan(α) and std::cos(α) give them on every call.
struct JetAngle {
  explicit JetAngle(double alpha);
  double tan, cos;
};
double PlaneJetHeight(double x, const JetAngle& angle, double coefficient, double ar, double b);

// w = c · s · √(profile · ln(u / vLimit)): the distance from the axis at which the velocity
// profile of a jet with the axis velocity u falls to vLimit. False unless u ≥ vLimit > 0.
bool PlaneJetHalfWidth(double c, double s, double profile, double u, double vLimit, double& w);

// h1max = b / |Ar|^0.66666, the depth below the outlet at which a vertical warm jet comes to
// rest. False for Ar = 0 (no buoyancy, no rest depth).
bool WarmJetRestDepth(double b, double ar, double& h1max);

// The vertical downward warm jet: the core length m = b / 0.15 (32-bit) and the velocity at the
// depth t ≥ m, v0 · √(m / t) − v0 · √(|Ar| / 0.15 · (2.83 · √(t / m) − 1)).
float WarmJetCoreLength(float b);
double WarmJetVelocity(double v0, double ar, float m, double t);

// h1: the last depth on the 0.025 m grid, from the first multiple of 0.025 m at or above the
// core length on, at which the vertical warm jet still has at least vAllowed; 0 when the first
// step is already slower. False (h1 untouched) for vAllowed ≤ 0 or a jet that is still faster
// than vAllowed after kMaxWalkSteps steps: the walk always ends.
inline constexpr int kMaxWalkSteps = kMostPassPoints;
bool WarmJetThrow(float b, double v0, double ar, double vAllowed, float& h1);

// The vertical warm jet's throw h1 (WarmJetThrow, held at h1max where its grid steps past it)
// and rest depth h1max (WarmJetRestDepth), as the heating results show them; false (both
// untouched) when either has none.
bool WarmJetDepths(float b, double v0, double ar, double vAllowed, float& h1, float& h1max);

// dv = vref · √((2.83 · √(depth · k / lr) − 1) · |arTau| / k): the velocity a cold jet gains
// by its buoyancy after falling `depth` below its start, with the buoyancy constant k, the
// reference length lr (the slot width for a plane jet) and Ar · τ, the Archimedes number times
// the temperature ratio. False (dv untouched) for a negative depth or where the root is
// negative (a depth below lr / (2.83² · k)).
bool BuoyantIncrease(double vref, double depth, double k, double lr, double arTau, double& dv);

}  // namespace mur5::section
