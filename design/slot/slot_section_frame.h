#pragma once
// The frame of every section picture of the slot diffuser results window: the room section
// with its grid, occupied zone and labels, the diffuser bodies (on the ceiling along the room,
// or one face in the end wall), and the slot width, outlet velocity and Archimedes number the
// jets of the drawing start from. The same routine draws the window's picture and the printed
// one; only the target differs.

#include <expected>
#include <optional>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "design/slot/slot_bodies.h"
#include "platform/core/failed_check.h"

namespace mur5::slot {

// The eight drawings of the results window; each begins with this frame.
enum class SlotDrawing {
  CoolingCeiling,     // modes 0, 1, 2
  CoolingWallCoanda,  // mode 3, the jet attached to the ceiling
  CoolingWallJet,     // mode 3, the free jet at its angle
  HeatingVertical,    // mode 4
  Heating2Sided,      // mode 5
  HeatingInclined,    // mode 6
  HeatingWallJet,     // mode 7
  CoolingUnis,        // mode 8, 2/3 of the flow to the left, 1/3 to the right
};

// The diffusers of a wall drawing sit in the end wall; all others in the ceiling.
bool IsSlotWallDrawing(SlotDrawing drawing);

// What the jets of a drawing start from.
struct SlotJetStart {
  float b = 0;   // slot width, m
  float v0 = 0;  // outlet velocity, m/s
  float Ar = 0;  // Archimedes number, negative when cooling
};

struct SlotSection {
  section::SectionFrame frame;
  // Nothing when the drawing defines no slot for the diffuser (the two-sided heating drawing
  // knows RO-13 and ZU-14 with two or four slots only; a series or slot count outside the
  // table; no flow or no room temperature): the picture then shows the frame without bodies
  // and no jet, and no value of an earlier drawing is used.
  std::optional<SlotJetStart> jet;
  // The body drawn: with the jet, or on the page also without one; nothing outside the table.
  std::optional<SlotBody> body;
};

// The b the jets of `drawing` start from for the design in `s`; nothing where the drawing
// defines no slot or no body for the diffuser (as SlotSection::jet).
std::optional<float> SlotDrawingSlotWidth(const ProjectState& s, SlotDrawing drawing);

// What the printed page draws otherwise than the window's picture; the defaults are the
// window's. Places are device pixels of the target.
struct SlotDrawingOptions {
  // Ceiling bodies: a connection box right of each plenum, from 0.2 to 0.8 of its height, and
  // then, in red, "X1=%1.1f", "dl=%1.1f" (between each pair) and "X2=%1.1f" of the distances
  // longer than `labelMinWidth` on the target, each `labelShift` left of the middle of its
  // distance with its top `labelsRise` above the ceiling line. The font stays red after them.
  bool distanceLabels = false;
  double labelMinWidth = 0, labelShift = 0, labelsRise = 0;
  // The bodies from the size table even where the drawing defines no slot for the diffuser
  // (the two-sided heating of a VE-15 or of an odd slot count), without jets.
  bool bodiesWithoutJet = false;
  // "h=%1.1f" of the mounting height beside a wall drawing.
  bool mountLabel = true;
  // Where the labels beside the room must end, a blank before the next column of a page,
  // device pixels; a longer label stands inside the room against its right wall. 0: no limit.
  double labelsRight = 0;
  // The jet attached to the ceiling (mode 3): each edge begins with a short line along the wall
  // across the slot, or straight from the outlet centre; its run down the far wall has this
  // many points per metre of path.
  bool attachedStartLines = true;
  int attachedFallPointsPerMetre = 40;
  // Mode 8: the points along the ceiling from 0.05 m on every 0.01 m of summed path, or at
  // 0.05 · k.
  bool unequalCentimetreSteps = true;
};

// The window's frame on a W × Hi picture: origin (0.03 W, 0.09 Hi), 0.89 W wide, height capped
// at 0.49 W, the metre grid with a number at every metre ("0" of the length axis under the wall,
// 0.01 Hi below the floor), "occ=" and "h=" 0.015 Hi above their heights, the flow label
// "Vol = %1.1f l/sm" 0.04 Hi above the ceiling.
section::SectionFrameStyle ScreenSlotSectionStyle(int canvasWidth, int canvasHeight);

// Draws the frame of `drawing` for the design in `s` on the target, then the bodies: in a wall
// drawing "h=%1.1f" of the mounting height beside the room (lowered to 0.95 h for the right
// wall) and the face outside that wall, centred on h; in a ceiling drawing face and plenum of
// each of the SlotDiffuser_nl diffusers above the ceiling line and then the flow label at
// X1 + plenum width; the page changes what `options` say. A room without length or height gets
// no frame and the message why.
std::expected<SlotSection, platform::FailedCheck> SlotSectionFrame(
    section::SectionTarget& target, const ProjectState& s, SlotDrawing drawing,
    const SlotDrawingOptions& options = {});

// The unsaved drawing sizes a slot picture leaves, which the legacy drawing kept in the project:
// the slot width its jets start from and the body it drew (a wall drawing the face alone).
// Empty for what the picture did not find.
struct SlotDrawingSizes {
  std::optional<float> slotWidth;  // SlotDiffuser_SlotWidth
  std::optional<SlotBody> body;    // SlotDiffuser_FaceWidth and _FaceHeight
  bool plenum = false;             // and SlotDiffuser_PlenumWidth and _PlenumHeight
};

// What a slot picture takes besides the project, and the sizes it leaves. The results window
// and the printed page store the sizes after drawing (StoreSlotDrawingSizes), so that no picture
// writes into the design it draws.
struct SlotCases {
  SlotDrawingOptions options{};  // the printed page's; the window's by default
  // The temperature ratios of the ceiling jets (Diffuser_TQ).
  const lookup::TableSource* tables = &lookup::KeptTables();
  SlotDrawingSizes sizes;
};

// The frame of a picture: SlotSectionFrame with the options of `cases`, whose sizes it sets to
// those of the frame drawn (empty for a room it refuses).
std::expected<SlotSection, platform::FailedCheck> SlotPictureFrame(section::SectionTarget& target,
                                                                   const ProjectState& s,
                                                                   SlotDrawing drawing,
                                                                   SlotCases& cases);

// Stores the sizes a picture left; a size it did not find keeps its stored value.
void StoreSlotDrawingSizes(ProjectState& s, const SlotDrawingSizes& sizes);

}  // namespace mur5::slot
