#pragma once
// The grid of the grille's jet pictures on the screen. A one-wall design has its own; the
// two-wall pictures share the printed section's (section::GridBands::TwoWalls).

#include "design/section/room_section_frame.h"

namespace mur5::grille {

// One-wall grille pictures: 0.5 m up to 5 m (numbers every metre), 1 m up to 19.9 m, then
// 2 m, both axes by the length.
inline constexpr section::GridPolicy kOneWallGrid{
    {{{{5, 0.5, 1}, {19.9, 1, 1}, {section::GridBands::kBeyond, 2, 2}}}, 3},
    {},
    true,
    section::AxisNumbers::WholeMetres};

}  // namespace mur5::grille
