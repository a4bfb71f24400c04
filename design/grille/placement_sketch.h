#pragma once
// The dimension sketch of the placement page, shown in the grille picture box while the user
// works on the placement and regulation pages: a wall with two grilles and the symbols X3, db,
// X4 and H of the placement edits. It shows no values and is the same for every design.

#include "platform/core/canvas.h"

namespace mur5::grille {

// Draws the sketch over the whole canvas (262 × 214 pixels on the form): white ground, the
// wall outline, the dimension lines and their texts in maroon, the grilles black on white.
// Leaves a maroon pen, a white brush and a maroon font of height 7.
void DrawPlacementSketch(platform::Canvas& canvas);

}  // namespace mur5::grille
