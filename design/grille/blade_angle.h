#pragma once
// The blade characteristic of the thermostatic grilles PN-18/NX and QV-8/NX (types 8 and 17):
// their blades follow the supply air temperature, so their jet angle is derived from it rather
// than typed in, and the grille tab can show the characteristic as a small chart.

#include "platform/core/canvas.h"

namespace mur5::grille {

// Writes the blade angle in degrees (−10 down to −53) for the supply air temperature in K
// (°C + 273, as the project keeps it) into `angle`, and returns 0; it cannot fail. Below
// 19.74 °C the angle is −10° (also for a temperature not yet given, 0 K), from 26.23 °C on it
// is −53°, between them linear between the points of the characteristic.
int Grille_AngleBlades(float supplyTemperatureK, float& angle);

// Draws the characteristic over the whole canvas (the grille picture box, 262 × 214 on the
// form): white background, a maroon frame and grid from 18 to 28 °C and −10 to −60°, maroon
// axis numbers in the canvas's current font, the characteristic in olive, and in red the
// current jet angle `jetAngle` (°) as a horizontal line and, when the supply temperature in K
// lies in 291..301, that temperature as a vertical line. Leaves pen colour red, brush white
// and font colour maroon; a value that maps outside the int range draws nothing for its line.
void Grille_CharacteristicCurve(platform::Canvas& canvas, float supplyTemperatureK, float jetAngle);

}  // namespace mur5::grille
