#pragma once
// The section picture of the heating mode 4: the warm jets blown vertically down from every
// duct, each drawn as the widening part of its isovel at Room_AllowedVelocity on both sides and
// closed by a cap at the depth the jet penetrates to.

#include <optional>

#include "design/project/project_state.h"
#include "design/round_slot/round_slot_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::round_slot {

// Draws the frame (duct_section_frame.h) and, with the target's warm pen, for each duct at xc:
//   the right contour from the outermost slot row (R · sin θ, R − R · cos θ off the bottom of
//     the duct, θ = DuctDiffuser_SpreadAngle) over the stations x = 0.025 m · k from the first at
//     or beyond b' / 0.15 on, while the axis velocity u(x; b' / 0.15) (the vertical warm jet,
//     design/section/plane_jet.h) is at least the allowed velocity, to the points
//     JetX = sin θ · (R + x) + cos θ · r, JetY = cos θ · (R + x) − sin θ · r below the axis,
//     r = 0.1 · x · √(ln(u / vA) / 0.937), where JetX widens and the point lies above the floor;
//     a contour that has passed the floor ends with lines to the floor at its widest offset and
//     back below the axis; b' is the slot width of the next smaller size (RTB-13/1: its own);
//   the left contour, its mirror image;
//   unless the left contour reached the floor, the cap: the lower half of the ellipse across the
//     left contour's widest offset C at its depth Jy, through the depth hp below the duct's
//     bottom, hp the heating throw of the size's own slot width (Diffuser_HeatingVertical_h1);
//     no cap when the contour drew no point.
// Leaves in `cases` the frame's slot geometry and the last point the contour traced (the
// legacy DuctDiffuser_JetX and _JetY, m off the duct's axis and below it). A design without an
// outlet (no flow, a size without data) or an allowed velocity of 0 or less gets the frame
// alone. A room without length or height gets nothing and the message why.
std::optional<platform::FailedCheck> Calculate_HeatingVertical(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               RoundSlotPictureCases& cases);

}  // namespace mur5::round_slot
