/*
 * Draws what the section pictures share, the room frame with the ducts in it, and derives the slot
 * geometry from the diameter and size index. Drawing reads the project as const and hands the
 * geometry back in its result. Writing scratch values into the project is a separate step, done
 * from the cases a picture has left.
 */
#include "design/round_slot/round_slot_section_frame.h"

#include <algorithm>

namespace mur5::round_slot {
namespace {

constexpr double kSlotPitch = 0.047;   // m of arc between neighbouring slot rows
constexpr double kBeyondSecond = 1.0;  // m shown beyond the second duct of a partial frame

bool ShowsFirstTwoOnly(const ProjectState& s, RoundSlotDrawing drawing) {
  const bool pairs =
      drawing == RoundSlotDrawing::CoolingTwo || drawing == RoundSlotDrawing::CoolingAlternate;
  return pairs && (s.DuctDiffuser_nl > 2 || s.DuctDiffuser_nl < 1);
}

}  // namespace

RoundSlotGeometry RoundSlotGeometryOf(const ProjectState& s) {
  RoundSlotGeometry g;
  g.R = static_cast<float>(s.DuctDiffuser_Diameter * 0.5);
  // Without the test a zero radius would give an infinite angle, and a size index of 0 would then
  // turn the spread angle into NaN.
  g.slotAngle = g.R > 0 ? static_cast<float>(kSlotPitch / g.R) : 0.0f;
  g.spreadAngle =
      static_cast<float>(s.DuctDiffuser_SizeIndex * static_cast<double>(g.slotAngle) * 0.5);
  return g;
}

void WriteRoundSlotGeometry(ProjectState& s) {
  const RoundSlotGeometry g = RoundSlotGeometryOf(s);
  s.DuctDiffuser_Radius = g.R;
  s.DuctDiffuser_SlotAngle = g.slotAngle;
  s.DuctDiffuser_SpreadAngle = g.spreadAngle;
}

void StoreRoundSlotPictureCases(ProjectState& s, const RoundSlotPictureCases& cases) {
  // The cases carry only a flag, so the geometry is computed anew from the project, whose diameter
  // and size index must still be those that were drawn. Empty jet values leave the stored ones as
  // they were.
  if (cases.geometry) WriteRoundSlotGeometry(s);
  if (cases.jetX) s.DuctDiffuser_JetX = *cases.jetX;
  if (cases.jetY) s.DuctDiffuser_JetY = *cases.jetY;
}

section::SectionFrameStyle ScreenRoundSlotSectionStyle(int canvasWidth, int canvasHeight) {
  section::SectionFrameStyle s =
      section::ScreenSectionStyle(canvasWidth, canvasHeight, section::GridBands::Ceiling);
  s.lengthNumbersDy = 0.01 * canvasHeight;
  s.mountLabel = false;
  s.flowLabel = false;
  return s;
}

std::expected<RoundSlotSection, platform::FailedCheck> DuctSectionFrame(
    section::SectionTarget& target, const ProjectState& s, RoundSlotDrawing drawing) {
  RoundSlotSection out;
  out.partial = ShowsFirstTwoOnly(s, drawing);
  section::SectionInputs in;
  in.length = out.partial ? static_cast<float>(static_cast<double>(s.DuctDiffuser_X1) +
                                               s.DuctDiffuser_dl + kBeyondSecond)
                          : s.Room_Length;
  in.height = s.Room_Height;
  in.zoneHeight = s.Room_OccupiedZoneHeight;
  in.mountHeight = s.DuctDiffuser_MountHeight;
  in.rightIsWall = !out.partial;
  // The labels are switched off on a copy, so they stay out whatever style the target brings, and
  // the target's own style is unchanged.
  section::SectionFrameStyle style = target.style;
  style.mountLabel = false;
  style.flowLabel = false;
  const section::DrawnSection drawn = section::RoomSectionFrame(target, in, style);
  // Returning here leaves the canvas without ducts or note when the room is refused.
  if (!drawn) return std::unexpected(drawn.error());
  out.frame = *drawn;
  out.geometry = RoundSlotGeometryOf(s);

  platform::Canvas& canvas = target.canvas;
  canvas.pen = target.pens.body;
  // The solid fill hides the grid behind each duct, so the ducts must follow the room.
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  // At most one duct per pixel across: a count from an edited file cannot stall the picture.
  out.ducts = out.partial ? 2 : std::clamp(s.DuctDiffuser_nl, 0, canvas.Width());
  const double R = out.geometry.R;
  const section::SectionFrame& f = out.frame;
  for (int i = 0; i < out.ducts; ++i) {
    // Each centre is computed from the first duct rather than from its neighbour, so rounding does
    // not build up along the row: X1 = 1.5 and dl = 3 put the third at 7.5 m.
    const auto xc = static_cast<float>(static_cast<double>(s.DuctDiffuser_X1) +
                                       i * static_cast<double>(s.DuctDiffuser_dl));
    const double zc = s.DuctDiffuser_MountHeight;
    // Heights count up from the floor, so zc + R is the top edge: a 0.4 m duct mounted at 3 m
    // spans 3.2 down to 2.8 m.
    canvas.Ellipse(f.X(xc - R), f.Y(zc + R), f.X(xc + R), f.Y(zc - R));
  }
  if (out.partial) {
    canvas.font.color = platform::colors::Maroon;
    canvas.TextOut(static_cast<double>(f.left), f.top + target.style.flowLabelDy,
                   kRoundSlotPartialNote);
  }
  return out;
}

}  // namespace mur5::round_slot
