#pragma once
// The frame of every jet picture: a vertical section through the room along its length, the
// supply wall on the left, the opposite wall on the right, with the room's air, the occupied
// zone, the outline, a grid with axis numbers and three labels. The screen picture and the
// printed report draw the same frame into their own rectangle with their own pens, colours and
// offsets (SectionFrameStyle); the jet drawings then map room metres to pixels with the
// SectionFrame it returns.

#include <optional>

#include "platform/core/canvas.h"

namespace mur5::section {

// What the frame shows of the design, m and l/s.
struct SectionInputs {
  float length = 0;          // L, supply wall to opposite wall
  float height = 0;          // floor to ceiling
  float zoneHeight = 0;      // occupied zone, 0: none
  float mountHeight = 0;     // terminal axis above the floor
  float flowPerTerminal = 0; // the flow label
};

// Grid bands of the room length: one-wall pictures step 2 m beyond 19.9 m, two-wall pictures
// step 10 m (grid and numbers) beyond 49.9 m as well; ceiling pictures keep a 1 m grid and a
// number at every metre however long the room.
enum class GridBands { OneWall, TwoWalls, Ceiling };

// Everything of the frame that depends on its target. Positions are pixels computed from the
// target's size; see ScreenSectionStyle for the screen values.
struct SectionFrameStyle {
  bool fillCanvas = true;                          // white over the whole canvas first
  double left = 0, top = 0;                        // origin
  double nominalWidth = 0;                         // w for a room that is not too tall
  double heightCap = 0;                            // the largest h
  platform::Color airColor{238, 238, 238};         // the room's air
  std::optional<platform::Color> zoneFill = platform::colors::Silver;
  platform::Pen outlinePen{platform::colors::Maroon, 1, platform::PenStyle::Solid};
  platform::Pen gridPen{platform::colors::Maroon, 1, platform::PenStyle::Solid};
  platform::Pen zonePen{platform::colors::Red, 1, platform::PenStyle::Solid};
  platform::Color numberColor = platform::colors::Maroon;
  double heightNumbersX = 0;                       // x of the height-axis numbers
  double heightNumbersDy = 0;                      // added to the y of each height number
  double lengthZeroDx = 0;                         // added to left for the length axis's "0"
  double lengthNumbersDx = 0;                      // added to the x of each length number
  double lengthNumbersDy = 0;                      // added to the floor line for their y
  double labelsDx = 0;                             // right-hand labels: x = left + w + labelsDx
  double labelsDy = 0;                             // their y = Y(height) + labelsDy
  double mountLabelMargin = 0.5;                   // "H=" only above zone + this margin, m
  double flowLabelDy = 0;                          // flow label at (left, top + flowLabelDy)
  bool mountLabel = true;                          // "H=" at all
  bool flowLabel = true;                           // the flow label at all
  bool zoneLabel = true;                           // "occ=" beside the occupied zone at all
  GridBands bands = GridBands::OneWall;
};

// The screen frame on a canvas of W × Hc pixels: origin (0.03 W, 0.07 Hc), width 0.89 W,
// height cap 0.5 W, numbers at left − 0.025 W (heights, 0.01 W above their line) and 0.005 W
// before their line, 0.005 Hc below the floor (lengths), labels 0.005 W right of the room and
// 0.015 Hc above their height, the flow label 0.04 Hc above the room.
SectionFrameStyle ScreenSectionStyle(int canvasWidth, int canvasHeight, GridBands bands);

// The frame as drawn: origin, room size in pixels (32-bit, as every jet drawing keeps them)
// and the mapping of a point x m from the supply wall and z m above the floor.
struct SectionFrame {
  float left = 0, top = 0, w = 0, h = 0;
  float length = 0, height = 0;  // L and H_room, m
  // Where the flow label above the room ends, device pixels; `left` when there is none. A text
  // that shares the label's row starts after it.
  double flowLabelRight = 0;

  double X(double x) const { return left + x * w / length; }
  double Y(double z) const { return top + h - z * h / height; }
  // The pixel row `d` m below the ceiling.
  double Depth(double d) const { return top + d * h / height; }
  // The mirror image of X about the middle of the room, for the jet from the opposite wall.
  double XMirror(double x) const { return X(static_cast<float>(length - x)); }
};

// Draws the frame and returns it. Needs length > 0 and height > 0 (the caller refuses other
// designs before it draws). A grid with more lines than the canvas has pixels along them is
// left out with its numbers. Leaves the pen at the zone pen's colour when the zone was drawn
// (otherwise the grid pen), the font colour at red when a right-hand label was drawn
// (otherwise the number colour) and the brush white.
SectionFrame RoomSectionFrame(platform::Canvas& canvas, const SectionInputs& in,
                              const SectionFrameStyle& style);

}  // namespace mur5::section
