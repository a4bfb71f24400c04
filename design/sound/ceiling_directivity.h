#pragma once
// Directivity of an outlet in the ceiling: the one function of the ceiling diffusers, swirl
// diffusers included. The ceiling and duct nozzles have a function of the same name with other
// values; it lives in their family and is not this one.

namespace mur5::sound {

// Q, a 32-bit value, as a step function of x = f · √A (f the band centre frequency in Hz, A
// the outlet area in m²), each step from its lower bound on: 2.0 below 30 (also for a negative
// x or a NaN), then 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 3.0, 3.3, 3.5, 3.6, 3.7, 3.8, 3.9 and 4.0 from
// 30, 40, 50, 70, 80, 100, 200, 300, 400, 500, 700, 900, 2000 and 3000 on.
float smerni_faktor_strop(float x);

}  // namespace mur5::sound
