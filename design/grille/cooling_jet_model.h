#pragma once
// The pieces of the cold jet from one wall that its classification, its velocity routine and
// its outlines share: the three trajectories with the damping exponent, the peak of the plain
// trajectory, the state of the jet where it meets the ceiling or the far wall, and the
// separation distance of a ceiling-attached jet.

#include "design/grille/grille_jet_cases.h"
#include "design/section/jet_march.h"
#include "platform/core/numbers.h"

namespace mur5::grille {

inline constexpr double kDegree = platform::kPi / 180.0;

// The jet where its axis meets the ceiling (ceiling meeting state) or last lies before the far
// wall (far-wall state): axis velocity J, b = half the 0.1 m/s half-width, direction θi, the
// distance xi (ceiling) or the height K above the floor (far wall). All 0 until recorded.
struct SurfaceState {
  float J = 0, b = 0, theta = 0;
  float xi = 0;        // ceiling: distance of the last point before the ceiling
  float K = 0;         // far wall: height of the last point before the far wall
  bool reach = false;  // a step with v ≥ va beyond the far wall (cases 2 and 8)
};

// The plain march while v ≥ 0.1, stopping at the first step whose axis is at or above the
// ceiling; the last step before it with v ≥ 0.1.
SurfaceState CeilingMeeting(const GrilleJet& jet);

// The peak of the plain trajectory: the first step with v ≥ 0.2 that no longer rises, for a jet
// blown upwards; its axis height and 0.2 m/s half-width.
struct Peak {
  bool found = false;
  float y = 0, r = 0;
};
Peak PlainPeak(const GrilleJet& jet);

// The ceiling-damped trajectory with exponent p: the cubic term times ((H − Hm − y_pk) / r_pk)^p
// for α > 0 with a peak, a gap above it and a half-width; the plain trajectory otherwise.
section::Trajectory CeilingDamped(const GrilleJet& jet, const Peak& peak, float p);

// The fixed-damped trajectory with exponent p: the cubic term times 0.01^p for α > 0, and for an
// isothermal or warm jet (Ts − Tr ≥ 0) with the Archimedes number of a jet 0.5 K colder than
// the room unless `firstPass`; the plain trajectory for α ≤ 0.
section::Trajectory FixedDamped(const GrilleJet& jet, float p, bool firstPass);

enum class Damping { Ceiling, Fixed };

// The damping exponent: from 0.15 down in steps of 0.01 while the lower 0.2 m/s edge at the end
// of the march (while v ≥ 0.2) lies above the ceiling. The search stops at the exponent it has
// when the next one would not bring that edge lower (the damping no longer depends on p, or
// works the other way), and after 500 steps.
float DampingExponent(const GrilleJet& jet, Damping damping, const Peak& peak);

// The trajectory of a damped pass after the search.
section::Trajectory Damped(const GrilleJet& jet, Damping damping, const Peak& peak, float p);

// The far-wall state of a pass with `trajectory` run while v > 0.1 (`strict`) or v ≥ 0.1: each
// step with v ≥ 0.1 and x ≤ L records J, b, K and θi; `reach` as in SurfaceState.
SurfaceState FarWallMeeting(const GrilleJet& jet, section::Trajectory trajectory, bool strict);

// Is the gap above the grille below the square root of the grille face (Coanda effect)?
bool NearCeiling(const GrilleJet& jet);

// The separation distance of the cold jet from the ceiling, m:
// √2 · 1.6 · 1.13 · 4.1 · veff · A0 / A0^0.75 / √|Ts − Tr|. Needs Ts ≠ Tr.
float SeparationDistance(float veff, float a0, float dT);

// The separation text "Расстояние отрыва струи от потолка по расчету составляет %1.1fм !".
std::string SeparationText(float xs);

}  // namespace mur5::grille
