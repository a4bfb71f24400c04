#pragma once
// The frame of every section picture of the round slot diffuser results window: the room
// section across the ducts with its grid, axis numbers and occupied zone, the ducts in section
// and the slot geometry the drawings and the velocity routines start from. The same routine
// draws the window's picture and the printed one; only the target differs.

#include <expected>
#include <optional>

#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::round_slot {

// The five drawings of the results window, by discharge mode 0 … 4; each begins with the frame.
enum class RoundSlotDrawing {
  CoolingOneLeft,
  CoolingOneRight,
  CoolingTwo,
  CoolingAlternate,
  HeatingVertical
};

// The window's frame on a W × Hi picture: origin (0.03 W, 0.07 Hi), 0.89 W wide, height capped
// at 0.5 W, the metre grid (0.5 m up to 5 m) with a number at every metre, the length numbers
// 0.01 Hi below the floor, "occ=" 0.015 Hi above the zone, no mounting-height and no flow
// label; the note of a partial frame 0.04 Hi above the room.
section::SectionFrameStyle ScreenRoundSlotSectionStyle(int canvasWidth, int canvasHeight);

// "Результаты расчета приведены для первых двух воздуховодов !"
inline constexpr const char* kRoundSlotPartialNote =
    "Результаты расчета приведены для первых двух воздуховодов !";

// The slot geometry every picture of the ducts starts from, each value held as a float before
// the next is computed from it: R = D / 2, the slot angle 0.047 / R (0.047 m of arc between slot
// rows; 0 for a duct without diameter) and the spread angle SizeIndex · slot angle / 2, the
// angle of the outermost row from the duct's axis.
struct RoundSlotGeometry {
  float R = 0;            // m
  float slotAngle = 0;    // rad
  float spreadAngle = 0;  // rad
};
RoundSlotGeometry RoundSlotGeometryOf(const ProjectState& s);

// Stores that geometry in DuctDiffuser_Radius, _SlotAngle and _SpreadAngle.
void WriteRoundSlotGeometry(ProjectState& s);

// What a picture of the ducts (a section or the plan) leaves besides its drawing: the unsaved
// scratch values the legacy drawing kept in the project, which the windows and the printed page
// store after drawing (StoreRoundSlotPictureCases), so that no picture writes into the design it
// draws. Each picture starts them afresh; a picture that stops before a value leaves it empty.
struct RoundSlotPictureCases {
  bool geometry = false;  // the slot geometry of the design was computed
  // DuctDiffuser_JetX and _JetY: the last point the heating contour traced (m off the duct's
  // axis and below it), or the offset of the last slot row the plan drew.
  std::optional<float> jetX, jetY;
};

// Stores what `cases` hold: the slot geometry (WriteRoundSlotGeometry) and the jet point.
void StoreRoundSlotPictureCases(ProjectState& s, const RoundSlotPictureCases& cases);

struct RoundSlotSection {
  section::SectionFrame frame;
  RoundSlotGeometry geometry;
  int ducts = 0;         // the ducts drawn
  bool partial = false;  // only the first two ducts and 1 m beyond the second are shown
};

// Draws the frame of `drawing` for the design in `s` on the target: the room (the two-sided and
// opposite drawings of other than one or two ducts show only X1 + dl + 1 m of it, with an open
// right edge), then draws the ducts as white circles of DuctDiffuser_Diameter at (X1 + i · dl,
// DuctDiffuser_MountHeight) with the body pen and, in a partial frame, the note in maroon at (left,
// top + the style's flow label offset). A room without length or height gets no frame and the
// message why. Leaves the brush white.
std::expected<RoundSlotSection, platform::FailedCheck> DuctSectionFrame(
    section::SectionTarget& target, const ProjectState& s, RoundSlotDrawing drawing);

}  // namespace mur5::round_slot
