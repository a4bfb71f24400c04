/*
 * Maps phi to the directivity factor of a wall outlet through a constant table of 21 points in
 * ascending phi. For example, 150 lies halfway between 100 (5.9) and 200 (6.7) and gives 6.3.
 */
#include "design/sound/wall_directivity.h"

#include "design/lookup/piecewise_linear.h"

namespace mur5::sound {
namespace {

// The segments 600 … 700, 800 … 900 and 2000 … 3000 are flat.
constexpr lookup::CurvePoint kWallDirectivity[] = {
    {10, 4.0},  {20, 4.2},  {30, 4.6},  {40, 4.7},  {50, 5.0},   {60, 5.1},   {70, 5.3},
    {80, 5.5},  {90, 5.8},  {100, 5.9}, {200, 6.7}, {300, 7.1},  {400, 7.3},  {500, 7.4},
    {600, 7.5}, {700, 7.5}, {800, 7.6}, {900, 7.6}, {1000, 7.7}, {2000, 7.9}, {3000, 7.9},
};

}  // namespace

float smerni_faktor_vogal(float phi) { return lookup::PiecewiseLinear(kWallDirectivity, phi); }

}  // namespace mur5::sound
