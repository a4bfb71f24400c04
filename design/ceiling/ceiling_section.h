#pragma once
// The room section of the RA-5, RE-1 and DA-1 result windows in cooling: the section along the
// room length through the row of diffusers, with the room frame, the diffusers standing on the
// ceiling, the flow label and, in the cold jet pen, the outline of the zone in which the jets
// are faster than Room_AllowedVelocity (the jets of the outer diffusers to their walls and
// down them, the meeting jets of each pair that fall as one). The window draws it on its
// picture's target; a printed report draws it again on the page's target.

#include <optional>

#include "design/ceiling/ceiling_series.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/canvas.h"
#include "platform/core/failed_check.h"

namespace mur5::ceiling {

// The face width of the drawn diffuser box, m; 0 for a size the series lacks.
double CeilingFaceWidth(CeilingSeries series, int sizeIndex);

// The screen frame on a picture of W × Hc pixels: the section frame of the jet pictures with a
// 1 m grid, a number at every metre, the length numbers 0.01 Hc below the floor, and the flow
// label 0.04 Hc above the ceiling (flowLabelDy; the frame itself draws none of its labels).
section::SectionFrameStyle ScreenCeilingSectionStyle(int canvasWidth, int canvasHeight);

// The window's target on a canvas: the screen frame over the whole canvas and the pens of
// width 1 (diffusers in the body pen, jets in the cold pen).
section::SectionTarget ScreenCeilingTarget(platform::Canvas& canvas);

// Is the supply air not warmer than the room (Room_Temperature + 273 held as a 32-bit float
// at least Supply_TemperatureK)? Only then is the section drawn.
bool IsCeilingCoolingDesign(const ProjectState& s);

// Draws the section of `series` on `target`: the frame in the target's style, the diffusers in
// its body pen and the jets in its cold pen, which keeps them inside the room. The order:
// frame, diffusers, then for the RA-5 the left wall jet, the flow label (more than one
// diffuser only; the size's flow range when the flow fit refuses the flow, and then no jets
// between the diffusers), the pairs from left to right and the right wall jet; for the RE-1
// and the DA-1 the flow label first. The label stands at the style's flowLabelDy above the
// ceiling; a style with a flowLabelColor (the printed page) writes it in that colour right
// after the diffusers, for every series and whatever the flow fit says, and the jets then
// write no text. A room without length or height leaves only the white picture; a size the
// series lacks, no flow or no allowed velocity leaves the frame without diffusers and jets. A
// jet whose wall or half spacing lies within its origin is left out; a closing line is drawn
// only from a point that was drawn.
void DrawCeilingSection(section::SectionTarget& target, const ProjectState& s,
                        CeilingSeries series);

// What the results picture takes besides the project: the series of the window that shows it
// (each of the three windows draws one). The picture records no case of its own.
struct CeilingCases {
  CeilingSeries series = CeilingSeries::RA5;
};

// The window's picture on `target`, nothing at all when the supply air is warmer than the
// room. It shows no message: a room it cannot draw is left white, as the window always had
// it, so the answer is always empty.
std::optional<platform::FailedCheck> Calculate_CoolingCeiling(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              CeilingCases& cases);

}  // namespace mur5::ceiling
