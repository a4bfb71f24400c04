#pragma once
// The frame of every jet picture: a vertical section through the room along its length, the
// supply wall on the left, the opposite wall on the right, with the room's air, the occupied
// zone, the outline, a grid with axis numbers and up to three labels. The screen picture and
// the printed report draw the same frame into their own rectangle with their own pens, colours,
// offsets and grid policy (SectionFrameStyle); the jet drawings then map room metres to pixels
// with the SectionFrame it returns.
//
// The grille, ceiling-diffuser, slot, round-slot and nozzle pictures all draw this one frame;
// they differ in the numbers of their style (see the Screen…/Printed… style functions) and in
// what they draw after it (terminal bodies, duct circles, the flow label after the bodies).

#include <array>
#include <expected>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/core/canvas.h"
#include "platform/core/failed_check.h"

namespace mur5::section {

// What the frame shows of the design, m and l/s.
struct SectionInputs {
  float length = 0;           // L, supply wall to opposite wall (or the length shown)
  float height = 0;           // floor to ceiling
  float zoneHeight = 0;       // occupied zone, 0: none
  float mountHeight = 0;      // terminal axis above the floor
  float flowPerTerminal = 0;  // the flow label's value
  float flowLabelX = 0;       // where the flow label starts, m from the left wall
  // false: the picture shows only a piece of the room from the left wall, so its right edge
  // is no wall: the occupied zone runs to the edge and its boundary does not come down there.
  bool rightIsWall = true;
};

// One band of an axis: an extent up to `upTo` m (inclusive, a double compared with the stored
// 32-bit value) has grid lines `step` m apart and an axis number every `numberStep` m (0: the
// axis carries its "0" alone).
struct GridBand {
  double upTo = std::numeric_limits<double>::infinity();
  double step = 1;
  double numberStep = 1;
};

// The bands of one axis in rising order; the last band holds every longer extent.
struct AxisBands {
  std::array<GridBand, 5> bands{};
  int count = 1;

  const GridBand& Of(float extent) const;
};

// The steps one axis is drawn with, m.
struct AxisSteps {
  double grid = 1;
  double numbers = 1;  // 0: the axis carries its "0" alone
};

// The even step after `step`: the next of … 0.5, 1, 2, 5, 10, 20, 50 … m above it.
double NextEvenStep(double step);

// The steps of an axis `pixelsPerMetre` pixels to the metre: the band's own where they fit,
// otherwise the next even steps: grid lines at least `minGridGap` pixels apart, and numbers
// a whole multiple of the grid step at which `numbersFit(step)` holds (none collide), so
// that every axis reads in one even step however long the room. A band without numbers keeps
// none.
AxisSteps EvenAxisSteps(const GridBand& band, double pixelsPerMetre, double minGridGap,
                        const std::function<bool(double)>& numbersFit);

// The longest extent a frame grids, m: far beyond any room; a longer one comes only from an
// edited project file and keeps its outline without grid and numbers.
inline constexpr double kLongestGriddedExtent = 1e5;

// How close grid lines may come on `canvas`: half the legible text height, a few pixels.
double MinGridGap(const platform::Canvas& canvas);

// How the axis numbers are written: "%d" of whole metres, or the metres of each number with
// "%1.1f" on a 0.5 m step and "%1.0f" otherwise.
enum class AxisNumbers { WholeMetres, Decimal };

// The k-th number of an axis whose numbers stand `step` m apart, written by `rule`.
std::string AxisNumberText(AxisNumbers rule, double step, int k);

// The grid of a frame: the bands of the length axis and of the height axis, or the length's
// band for both axes (`heightByLength`), and the number rule.
struct GridPolicy {
  AxisBands length;
  AxisBands height;
  bool heightByLength = false;
  AxisNumbers numbers = AxisNumbers::WholeMetres;
};

// The grid policies that several families' pictures share, all by the room length or height in
// m; a family's own policies live with the family.
struct GridBands {
  static constexpr double kBeyond = std::numeric_limits<double>::infinity();
  // Two-wall grille pictures and the printed section of the grille and ceiling-diffuser pages:
  // 0.5 m up to 5 m (numbers every metre), 1 m up to 19.9 m, 2 m up to 49.9 m, then 10 m for
  // grid and numbers, both axes by the length.
  static constexpr GridPolicy TwoWalls{
      {{{{5, 0.5, 1}, {19.9, 1, 1}, {49.9, 2, 2}, {kBeyond, 10, 10}}}, 4},
      {},
      true,
      AxisNumbers::WholeMetres};
  // A metre grid (0.5 m up to 5 m) with a number at every whole metre however long the room:
  // the ceiling-diffuser, slot and round-slot pictures.
  static constexpr GridPolicy Ceiling{
      {{{{5, 0.5, 1}, {kBeyond, 1, 1}}}, 2}, {}, true, AxisNumbers::WholeMetres};
};

// Everything of the frame that depends on its target. Positions are pixels computed from the
// target's size; see ScreenSectionStyle for the screen values.
struct SectionFrameStyle {
  bool fillCanvas = true;                   // white over the whole canvas first
  double left = 0, top = 0;                 // origin
  double nominalWidth = 0;                  // w for a room that is not too tall
  double heightCap = 0;                     // the largest h
  platform::Color airColor{238, 238, 238};  // the room's air
  std::optional<platform::Color> zoneFill = platform::colors::Silver;
  platform::Pen outlinePen{platform::colors::Maroon, 1, platform::PenStyle::Solid};
  platform::Pen gridPen{platform::colors::Maroon, 1, platform::PenStyle::Solid};
  platform::Pen zonePen{platform::colors::Red, 1, platform::PenStyle::Solid};
  platform::Color numberColor = platform::colors::Maroon;
  double heightNumbersX = 0;                      // x of the height-axis numbers
  double heightZeroDy = 0;                        // added to the floor line for the height "0"
  double heightNumbersDy = 0;                     // added to the y of each height number
  double lengthZeroDx = 0;                        // added to left for the length axis's "0"
  double lengthNumbersDx = 0;                     // added to the x of each length number
  double lengthNumbersDy = 0;                     // added to the floor line for their y
  double labelsDx = 0;                            // right-hand labels: x = left + w + labelsDx
  double zoneLabelDy = 0;                         // "occ=" at Y(zone) + zoneLabelDy
  double mountLabelDy = 0;                        // "H=" at Y(mount) + mountLabelDy
  double mountLabelMargin = 0.5;                  // "H=" only above zone + this margin, m
  double flowLabelDy = 0;                         // flow label at (X(flowLabelX), top + this)
  bool mountLabel = true;                         // "H=" at all
  bool flowLabel = true;                          // the flow label at all (by the frame)
  bool zoneLabel = true;                          // "occ=" beside the occupied zone at all
  bool flowPerMetre = false;                      // "Vol = %1.1f l/sm" instead of "… l/s"
  std::optional<platform::Color> flowLabelColor;  // none: the colour the labels left
  GridPolicy grid = GridBands::TwoWalls;
};

// The screen frame on a canvas of W × Hc pixels: origin (0.03 W, 0.07 Hc), width 0.89 W,
// height cap 0.5 W, numbers at left − 0.025 W (heights, 0.01 W above their line) and 0.005 W
// before their line, 0.005 Hc below the floor (lengths), labels 0.005 W right of the room and
// 0.015 Hc above their height, the flow label 0.04 Hc above the room.
SectionFrameStyle ScreenSectionStyle(int canvasWidth, int canvasHeight, const GridPolicy& grid);

// The frame as drawn: origin, room size in pixels (32-bit, as every jet drawing keeps them),
// the grid steps and the mapping of a point x m from the supply wall and z m above the floor.
// The nozzle drawings call this the section layout: Section_Left, Section_Top, Section_Width,
// Section_Height, Section_GridStepX and Section_GridStepY are left, top, w, h, gridStepX and
// gridStepY, and SectionPoint is the pixel of (X, Y).
struct SectionFrame {
  float left = 0, top = 0, w = 0, h = 0;
  float length = 0, height = 0;  // L and H_room, m
  double gridStepX = 0, gridStepY = 0;
  // Where the flow label above the room ends, device pixels; `left` when there is none. A text
  // that shares the label's row starts after it.
  double flowLabelRight = 0;

  double X(double x) const { return left + x * w / length; }
  double Y(double z) const { return top + h - z * h / height; }
  // The pixel row `d` m below the ceiling.
  double Depth(double d) const { return top + d * h / height; }
  // The mirror image of X about the middle of the room, for the jet from the opposite wall.
  double XMirror(double x) const { return X(static_cast<float>(length - x)); }
  double Right() const { return static_cast<double>(left) + w; }
  double Floor() const { return static_cast<double>(top) + h; }
};

// The frame, or why nothing could be drawn.
using DrawnSection = std::expected<SectionFrame, platform::FailedCheck>;

// The room a frame can show: "Определите длину помещения !" for a length that is not above 0,
// "Определите высоту помещения !" for such a height (no scale and no grid step exist then).
std::optional<platform::FailedCheck> SectionRoomCheck(const SectionInputs& in);

// Draws the frame and returns it. A room that SectionRoomCheck refuses gets no frame (a style
// that fills the canvas leaves it white) and the check's message. Each axis steps evenly
// (EvenAxisSteps) from its band of the style's grid; a room longer or higher than
// kLongestGriddedExtent gets no grid and no numbers. Leaves the pen
// at the zone pen's colour when the zone was drawn (otherwise the grid pen), the font colour
// at red when a right-hand label was drawn (otherwise the number colour) and the brush white.
// The grille drawing's `SectionDrawingFrame`, shared by every section picture.
DrawnSection RoomSectionFrame(platform::Canvas& canvas, const SectionInputs& in,
                              const SectionFrameStyle& style);

// The flow label "Vol = %1.1f l/s" (or "… l/sm") of the flow at (X(flowLabelX), top +
// flowLabelDy) in the style's flow label colour, or else the current font colour; the frame writes
// it itself unless a family draws its terminal bodies first and then this. Returns where the label
// ends, device pixels.
double DrawFlowLabel(platform::Canvas& canvas, const SectionFrame& frame, const SectionInputs& in,
                     const SectionFrameStyle& style);

// Where a text in the flow label's row starts: two blanks of the canvas's font after the label.
double AfterFlowLabel(platform::Canvas& canvas, const SectionFrame& frame);

}  // namespace mur5::section
