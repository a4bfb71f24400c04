#pragma once
// The scaffold of every placement plan view: a white picture, the drawn area at one scale in
// both directions, light grey, with a maroon outline, a grid and axis numbers (the metre grid
// unless the view's style brings its own); then the view's terminals, black on white. Each view
// gives its own extent (a wall elevation puts the room width across and the room height up, a
// top view the room length across and the width up), its margins and its terminals, and adds
// its own labels.

#include <vector>

#include "design/section/room_section_frame.h"
#include "platform/core/canvas.h"

namespace mur5::plan {

// The extent of the drawn area, m: `across` to the right, `up` upwards.
struct PlanExtent {
  float across = 0;
  float up = 0;
};

// How the grid of a view steps: each axis's grid and number steps by its own extent (the bands
// of the section pictures) and how its numbers are written. With `acrossFollowsUp`, a view
// shorter across than up takes the up axis's band across as well.
struct PlanGridPolicy {
  section::AxisBands across;
  section::AxisBands up;
  section::AxisNumbers numbers = section::AxisNumbers::WholeMetres;
  bool acrossFollowsUp = false;
};

// The plan views' metre grid: 1 m up to 19.9 m, 2 m up to 49.9 m across (39.9 m upwards) and
// 5 m beyond, with numbers 1 m, 2 m and 10 m apart in the same ranges, written as whole metres.
// Every plan to scale of the terminals, on the screen or on a printed page, steps by these.
inline constexpr PlanGridPolicy kMetrePlanGrid{
    {{{{19.9, 1, 1}, {49.9, 2, 2}, {section::GridBands::kBeyond, 5, 10}}}, 3},
    {{{{19.9, 1, 1}, {39.9, 2, 2}, {section::GridBands::kBeyond, 5, 10}}}, 3},
    section::AxisNumbers::WholeMetres,
    false};

// Where the area starts: fractions of the picture's width (left) and height (top).
struct PlanMargins {
  double left = 0.04;
  double top = 0.03;
};

// The area as drawn, in pixels: origin (x0, y0) at its top-left corner, size drawW × drawH,
// scale kx = drawW / across, ky = drawH / up in pixels per metre.
struct PlanFrame {
  bool drawn = false;  // false: the extent cannot be drawn and the picture was left white
  double x0 = 0;
  double y0 = 0;
  float drawW = 0;
  float drawH = 0;
  double kx = 0;
  double ky = 0;

  // The pixel of `a` m across; of `c` m up from the bottom edge; of `d` m down from the top edge.
  double X(double a) const { return x0 + a * kx; }
  double Y(double c) const { return y0 + drawH - c * ky; }
  double YDown(double d) const { return y0 + d * ky; }
};

// The outline of the rectangle (x1, y1)–(x2, y2) as four lines with the current pen, from the
// top-left corner clockwise back to it (the end pixels included, unlike Rectangle's right and
// bottom edges). Coordinates truncated toward zero.
void OutlineRect(platform::Canvas& canvas, double x1, double y1, double x2, double y2);

// The rectangle filled with the current brush (FillRect, right and bottom exclusive), then
// outlined with the current pen as OutlineRect does: a symbol of the placement sketches.
void FillOutlinedRect(platform::Canvas& canvas, double x1, double y1, double x2, double y2);

// Draws the scaffold over the whole canvas. The area is 0.9 of the picture's width across,
// unless that would make it taller than 0.55 of the width: then it is that tall and narrower.
// The grid and its numbers (`PlanGrid`) step by kMetrePlanGrid, thinned evenly where they would
// crowd (section::EvenAxisSteps). An extent that is not a positive finite number, or whose grid
// would have more lines than the picture has pixels along it, cannot be drawn: the picture stays
// white and the frame says so (drawn false). Leaves a black pen and a white brush for what the view
// draws next.
PlanFrame PlanViewFrame(platform::Canvas& canvas, PlanExtent extent, PlanMargins margins);

// How a view draws the scaffold; the defaults are the window's. Sizes and offsets are fractions
// of the picture's width (w) or height (h); a printed page is the picture of its report.
struct PlanFrameStyle {
  bool whitePicture = true;  // the whole picture white first
  double width = 0.9;        // of w, unless taller than heightCap
  double heightCap = 0.55;   // of w
  platform::Color areaColor{238, 238, 238};
  platform::Pen outlinePen{platform::colors::Maroon, 1, platform::PenStyle::Solid};
  platform::Pen gridPen{platform::colors::Maroon, 1, platform::PenStyle::Solid};
  platform::Color numberColor = platform::colors::Maroon;
  // The numbers' cell height, of w: the window's 8 pixels in its 900-pixel picture; never
  // below the legible floor (platform/core/picture_text.h).
  double numberFont = 8.0 / 900;
  double upNumbersDx = -0.035;      // of w, from the left edge
  double upZeroDy = -0.01;          // of w, from the bottom edge
  double upNumberLift = 0.01;       // of h, above a 1-m grid line
  double upWideNumberLift = 0.02;   // of h, above a 2-m or 10-m number's line
  bool liftsOfWidth = false;        // the two lifts above are fractions of w instead
  double acrossNumbersDy = 0.01;    // of h, below the bottom edge
  double acrossNumbersDx = -0.005;  // of w, from the line (and the left edge for "0")
  // A printed page keeps its positions and sizes as 32-bit floats where the window computes
  // in double: the origin rounded to a float; the height compared with the cap once rounded;
  // a capped area's width taken from the cap in double rather than from the rounded height.
  bool storedOrigin = false;
  bool capStoredHeight = false;
  bool cappedWidthFromCap = false;
  // An extent whose grid the picture cannot hold still gets its area and outline (drawn
  // true, without grid or numbers) instead of a white picture.
  bool areaWithoutGrid = false;
  PlanGridPolicy grid = kMetrePlanGrid;
};
PlanFrame PlanViewFrame(platform::Canvas& canvas, PlanExtent extent, PlanMargins margins,
                        const PlanFrameStyle& style);

// A terminal as a rectangle, m: `left` and `right` across, `top` and `bottom` down from the
// area's top edge.
struct PlanTerminal {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// Draws each terminal, outlined with `pen` (black, 1 pixel on the screen) on a white face, at
// the frame's scale; terminals that reach past the area are drawn past it. Nothing for a frame
// that was not drawn.
void DrawPlanTerminals(platform::Canvas& canvas, const PlanFrame& frame,
                       const std::vector<PlanTerminal>& terminals,
                       const platform::Pen& pen = {platform::colors::Black, 1,
                                                   platform::PenStyle::Solid});

}  // namespace mur5::plan
