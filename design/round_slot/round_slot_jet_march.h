#pragma once
// The cooling jet of a round slot diffuser in the room section: it leaves the underside of the
// duct 10° below the horizontal and is marched in steps of 0.01 m of horizontal distance x
// from the duct axis, with its height y above the outlet (negative below), its path length s
// and its axis velocity v = v0 · √(b / (c · s)), at most v0. The velocity routines and the
// cooling drawings run their own passes of this one march, so that a drawn jet and its printed
// velocities belong together. Working values are 32-bit floats, formulas evaluated in double.

#include "design/round_slot/round_slot_outlet.h"
#include "design/section/distance_walk.h"
#include "design/section/plane_jet.h"

namespace mur5::round_slot {

inline constexpr double kRoundSlotTrajectory = 0.04056;  // the cubic coefficient of every duct jet
inline constexpr float kRoundSlotDischargeAngle = -10;   // °, below the horizontal
inline constexpr double kRoundSlotMarchStep = 0.01;      // m

struct RoundSlotJetPoint {
  float x = 0, y = 0;    // m from the duct axis, m above the outlet
  float s = 0, v = 0;    // m of path, m/s
  float xp = 0, yp = 0;  // the previous point (the outlet before the first step)
};

// The first distance, 0.025 · ⌈(b / c) / 0.15⌉ m.
float RoundSlotJetFirstDistance(const RoundSlotOutlet& o);

// The axis at the current x of `p`: y = x · tan α + 0.04056 · Ar · b · (x / (b · cos α))³,
// s grown by the chord from the previous point, and v.
void RoundSlotJetStep(const RoundSlotOutlet& o, RoundSlotJetPoint& p);

// One pass: from the first distance with v = v0, while v ≥ stop, a step and then visit(point);
// the point then becomes the previous one and x grows by 0.01 m. False when the jet is still
// faster than `stop` after section::kMaxWalkSteps steps (only an absurd flow), so that a pass
// always ends; a stop of 0 or less is refused the same way.
// The distances are a walk from the first distance (section::DistanceWalk), which also ends
// where a step of 0.01 m no longer moves x.
template <class Visit>
bool MarchRoundSlotJetAlong(section::DistanceWalk x, const RoundSlotOutlet& o, double stop,
                            Visit&& visit) {
  if (!(stop > 0)) return false;
  RoundSlotJetPoint p;
  p.v = o.v0;
  for (; x.On(); x.Next()) {
    if (!(p.v >= stop)) return true;
    p.x = x.t;
    RoundSlotJetStep(o, p);
    visit(static_cast<const RoundSlotJetPoint&>(p));
    p.xp = p.x;
    p.yp = p.y;
  }
  return !(p.v >= stop);
}
template <class Visit>
bool MarchRoundSlotJet(const RoundSlotOutlet& o, double stop, Visit&& visit) {
  return MarchRoundSlotJetAlong(
      {RoundSlotJetFirstDistance(o), kRoundSlotMarchStep, section::kMaxWalkSteps}, o, stop, visit);
}
// The same pass of a drawing, on its budget of points instead of a bound of its own: past the
// budget the pass goes on in coarse steps, and it always ends.
template <class Visit>
bool MarchRoundSlotJet(const RoundSlotOutlet& o, double stop, section::WalkBudget& walks,
                       Visit&& visit) {
  return MarchRoundSlotJetAlong({RoundSlotJetFirstDistance(o), kRoundSlotMarchStep, walks}, o, stop,
                                visit);
}

}  // namespace mur5::round_slot
