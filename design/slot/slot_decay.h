#pragma once
// The decay of the curtain in which the cold jets of two neighbouring ceiling slot diffusers
// fall after they meet: one curve vi · exp(−ki · G) per level vi of the meeting velocity, G
// the depth below the ceiling (lookup/curve_family.h). The jet velocities and the section
// drawing of the same mode read the same family.

#include <span>

#include "design/lookup/curve_family.h"

namespace mur5::slot {

// The curves of a family by ascending level, and for each band between two neighbouring
// levels the factor that stands for the division by its width (10 for a step of 0.1 m/s, 12.5
// for 0.08 …), one fewer than the curves.
struct DecayFamily {
  std::span<const lookup::DecayCurve> curves;
  std::span<const double> bandFactors;
};

// The jets of modes 0 and 1: RO-13 and ZU-14 at 0.1 … 1.5 m/s, VE-15 at 0.2 … 1.0 m/s.
DecayFamily MeetingDecayFamily(int type);

// The jets of mode 2 (opposite sides), six unequally spaced levels per series.
DecayFamily OppositeDecayFamily(int type);

// The decayed velocity at `depth` of the meeting velocity `vm` in `family`, stored as a 32-bit
// float: the first curve below the first level (or for a vm that is not a number), the last
// curve from the last level on, and in the band vi ≤ vm < v(i+1)
// Ji + (J(i+1) − Ji) · (vm − vi) · factor, evaluated left to right.
float CurtainVelocity(const DecayFamily& family, float vm, double depth);

}  // namespace mur5::slot
