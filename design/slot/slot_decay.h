#pragma once
// The decay of the curtain in which the cold jets of two neighbouring ceiling slot diffusers
// fall after they meet: one curve vi · exp(−ki · G) per level vi of the meeting velocity, G
// the depth below the ceiling (lookup/curve_family.h). The jet velocities and the section
// drawing of the same mode read the same family.

#include <span>

#include "design/lookup/curve_family.h"

namespace mur5::slot {

// The jets of modes 0 and 1: RO-13 and ZU-14 at 0.1 … 1.5 m/s, VE-15 at 0.2 … 1.0 m/s.
std::span<const lookup::DecayCurve> MeetingDecayFamily(int type);

// The jets of mode 2 (opposite sides), six unequally spaced levels per series.
std::span<const lookup::DecayCurve> OppositeDecayFamily(int type);

// The decayed velocity at `depth` of the meeting velocity `vm` in `family`.
float CurtainVelocity(std::span<const lookup::DecayCurve> family, float vm, double depth);

}  // namespace mur5::slot
