#pragma once
// Directivity of the ceiling and duct nozzles. It is not the step function of the same name
// that the ceiling diffusers use (design/sound/ceiling_directivity.h): the nozzles' jets are
// narrower, and their data sheet gives other values. The wall nozzles take the wall outlets'
// function (design/sound/wall_directivity.h).

namespace mur5::nozzle {

// Q, a 32-bit value, of x = f · √A (f the band centre frequency in Hz, A the outlet area in
// m²): linear between the data-sheet points from (10, 2.0) to (3000, 7.7), each segment
// including its lower point; 2.0 below x = 10 (also for a NaN), 7.7 from 3000 on.
float smerni_faktor_strop(float x);

}  // namespace mur5::nozzle
