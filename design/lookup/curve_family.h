#pragma once
// A family of decay curves from a product's data sheet: one exponential curve of a depth (or
// distance) per level of a key, linear in the key between two neighbouring levels and the
// curve of the nearest end level outside them (its own amplitude, whatever the key).

#include <span>

namespace mur5::lookup {

// How a family writes its decay: as a rate k (1/m, exp(−k · d)) or as a length t (m,
// exp(−d / t)); the two are kept apart so that each family computes as its data sheet does.
enum class DecayForm { Rate, Length };

struct DecayCurve {
  double level;       // the key at which the curve holds
  double amplitude;   // c
  double decay;       // k or t, by the family's DecayForm
  double offset = 0;  // d, added to the exponential
};

// c · exp(−k · d) + offset (Rate) or c · exp(−d / t) + offset (Length).
double DecayCurveValue(const DecayCurve& curve, DecayForm form, double depth);

// The family's value at `key` and `depth`: the curves evaluated at `depth` and read as a
// piecewise-linear curve of the key (piecewise_linear.h: each band includes its lower level,
// the first curve below the first level and the last curve from the last level on), stored as
// a 32-bit float. The levels ascend strictly; an empty family gives 0.
float CurveFamilyValue(std::span<const DecayCurve> family, DecayForm form, float key, double depth);

// The same for a family whose levels lie 1 / `perLevel` apart, where the data sheet applies the
// step as that factor: u(j) + (u(j+1) − u(j)) · (key − level(j)) · perLevel
// (PiecewiseLinearByFactor).
float CurveFamilyValueByFactor(std::span<const DecayCurve> family, DecayForm form, float key,
                               double depth, double perLevel);

}  // namespace mur5::lookup
