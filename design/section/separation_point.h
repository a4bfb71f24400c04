#pragma once
// Where a cold jet attached to the ceiling leaves it, and the message that tells the user: the
// grille and the ceiling diffuser results windows share both and differ only in the terminal's
// constant k and its free area.

#include <string>

namespace mur5::section {

// The separation distance, m: √2 · 1.6 · 1.13 · k · veff · A0 / A0^0.75 / √|dT|, with veff
// the free-area velocity (m/s), A0 the free area (m²) and dT the supply minus the room
// temperature (K). Needs A0 > 0 and dT ≠ 0.
float SeparationDistance(long double k, float veff, float a0, float dT);

// The first line "Расстояние отрыва струи от потолка по расчету составляет %1.1fм !".
std::string SeparationText(float xs);

// The whole message: that line followed by the two paragraphs that explain it.
std::string SeparationMessageText(float xs);

}  // namespace mur5::section
