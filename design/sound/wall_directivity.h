#pragma once
// Directivity of an outlet in a wall or a corner (grilles, wall nozzles). The ceiling outlets
// have their own directivity functions in their families' namespaces; they are not this one.

namespace mur5::sound {

// Q of an outlet in a wall as a function of phi = f · √A (f the band centre frequency in Hz,
// A the outlet's effective area in m²): linear between the data-sheet points, 4.0 below
// phi = 10 and 7.9 from phi = 3000 on.
float smerni_faktor_vogal(float phi);

}  // namespace mur5::sound
