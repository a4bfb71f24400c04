#pragma once
// The room section of the RA-5, RE-1 and DA-1 result windows in cooling: the section along the
// room length through the row of diffusers, with the room frame, the diffusers standing on the
// ceiling, the flow label and, in the jet pen, the outline of the zone in which the jets are
// faster than Room_AllowedVelocity (the jets of the outer diffusers to their walls and down
// them, the meeting jets of each pair that fall as one). The window draws it over its whole
// picture; a printed report draws it again with its own frame style and pens.

#include <optional>

#include "design/ceiling/ceiling_series.h"
#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "platform/core/canvas.h"

namespace mur5::ceiling {

// The target-dependent parts of the picture.
struct CeilingSectionStyle {
  section::SectionFrameStyle frame;  // the flow and mounting-height labels are left off
  platform::Pen diffuserPen{platform::colors::Black, 1, platform::PenStyle::Solid};
  platform::Pen jetPen{platform::colors::Blue, 1, platform::PenStyle::Solid};
  double flowLabelDy = 0;  // the flow label stands at top + flowLabelDy
  // A printed page: the flow label in this colour right after the diffusers, for every series,
  // whatever the flow fit says and however many diffusers; the jets then write no text.
  std::optional<platform::Color> printedFlowLabel;
};

// The face width of the drawn diffuser box, m; 0 for a size the series lacks.
double CeilingFaceWidth(CeilingSeries series, int sizeIndex);

// The screen style on a picture of W × Hc pixels: the section frame of the jet pictures with a
// 1 m grid, a number at every metre, the length numbers 0.01 Hc below the floor, and the flow
// label 0.04 Hc above the ceiling.
CeilingSectionStyle ScreenCeilingSectionStyle(int canvasWidth, int canvasHeight);

// Is the supply air not warmer than the room (Room_Temperature + 273 held as a 32-bit float
// at least Supply_TemperatureK)? Only then is the section drawn.
bool IsCeilingCoolingDesign(const ProjectState& s);

// Draws the section of `series` with `style`. The order: frame, diffusers, then for the RA-5
// the left wall jet, the flow label (more than one diffuser only; the size's flow range when
// the flow fit refuses the flow, and then no jets between the diffusers), the pairs from left
// to right and the right wall jet; for the RE-1 and the DA-1 the flow label first. A room
// without length or height leaves only the white picture; a size the series lacks, no flow or
// no allowed velocity leaves the frame without diffusers and jets. A jet whose wall or half
// spacing lies within its origin is left out; a closing line is drawn only from a point that
// was drawn.
void DrawCeilingSection(platform::Canvas& canvas, const ProjectState& s, CeilingSeries series,
                        const CeilingSectionStyle& style);

// The window's picture: the screen style over the whole canvas, and nothing at all when the
// supply air is warmer than the room.
void Calculate_CoolingCeiling(platform::Canvas& canvas, const ProjectState& s,
                              CeilingSeries series);

}  // namespace mur5::ceiling
