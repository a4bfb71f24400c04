#include "design/nozzle/nozzle_directivity.h"

#include "design/lookup/piecewise_linear.h"

namespace mur5::nozzle {
namespace {

constexpr lookup::CurvePoint kNozzleDirectivity[] = {
    {10, 2.0},  {20, 2.4},  {30, 2.7},  {40, 2.9},  {50, 3.1},   {60, 3.4},   {70, 3.7},
    {80, 3.9},  {90, 4.1},  {100, 4.3}, {200, 5.8}, {300, 6.4},  {400, 6.8},  {500, 6.9},
    {600, 7.0}, {700, 7.1}, {800, 7.2}, {900, 7.3}, {1000, 7.5}, {2000, 7.6}, {3000, 7.7},
};

}  // namespace

float smerni_faktor_strop(float x) { return lookup::PiecewiseLinear(kNozzleDirectivity, x); }

}  // namespace mur5::nozzle
