#pragma once
// The grids of the nozzle pictures, on the screen and on the page: the section frames of the
// three windows and the axes of their placement views.

#include "design/section/room_section_frame.h"

namespace mur5::nozzle {

// Along the length 0.5, 1, 2 and 5 m by the limits 5, 10 and 50 m, up the height by 5, 10 and
// 35 m, a number at every grid line.
inline constexpr section::GridPolicy kNozzleGrid{
    {{{{5, 0.5, 0.5}, {10, 1, 1}, {50, 2, 2}, {section::GridBands::kBeyond, 5, 5}}}, 4},
    {{{{5, 0.5, 0.5}, {10, 1, 1}, {35, 2, 2}, {section::GridBands::kBeyond, 5, 5}}}, 4},
    false,
    section::AxisNumbers::Decimal};

// Ceiling nozzles: the nozzle grid with 35 m in place of 50 m along the length.
inline constexpr section::GridPolicy kCeilingNozzleGrid{kNozzleGrid.height, kNozzleGrid.height,
                                                        false, section::AxisNumbers::Decimal};

}  // namespace mur5::nozzle
