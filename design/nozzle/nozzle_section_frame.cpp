/*
 * Builds the section picture's frame in steps: a style scaled to the canvas, the inputs taken from
 * the project state, the shared room-frame routine, then the outlet-velocity check for some
 * drawings. The style must already be in the target, since drawing reads it from there.
 */
#include <cmath>

#include "design/nozzle/nozzle_section_frame.h"

#include "design/nozzle/nozzle_grid_bands.h"
#include "design/nozzle/nozzle_pressure_drop.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace {

bool IsCeiling(NozzleDrawing d) {
  return d == NozzleDrawing::CeilingCooling || d == NozzleDrawing::CeilingHeating;
}

bool IsOneWall(NozzleDrawing d) {
  return d == NozzleDrawing::OneWallCooling || d == NozzleDrawing::OneWallHeating;
}

}  // namespace

section::SectionFrameStyle ScreenNozzleSectionStyle(int canvasWidth, int canvasHeight,
                                                    NozzleDrawing drawing) {
  const double W = canvasWidth;
  const bool ceiling = IsCeiling(drawing);
  section::SectionFrameStyle s = section::ScreenSectionStyle(
      canvasWidth, canvasHeight, ceiling ? kCeilingNozzleGrid : kNozzleGrid);
  s.lengthZeroDx = -0.005 * W;
  // The offset scales with the canvas: 800 wide gives -12. Opposite-wall heating keeps the shared
  // style's value.
  if (ceiling || drawing == NozzleDrawing::OneWallHeating) s.zoneLabelDy = -0.015 * W;
  s.mountLabel = !ceiling;
  return s;
}

section::SectionInputs NozzleSectionInputs(const ProjectState& s) {
  // Matched by position, so the order must follow the members of SectionInputs.
  return {s.Room_Length, s.Room_Height, s.Room_OccupiedZoneHeight, s.Nozzle_MountHeight,
          s.Nozzle_FlowPerNozzle};
}

std::optional<platform::FailedCheck> NozzleOutletVelocityCheck(const ProjectState& s, bool checkLow,
                                                               int upperLimit) {
  const auto tooFast = [upperLimit] {
    return platform::InputCheckFailed(
        platform::Format("Скорость воздуха в живом сечении сопла превышает %dм/с !", upperLimit),
        "");
  };
  const std::optional<float> veff = nozzle::OutletVelocity(s);
  // No velocity counts as too fast, even when checkLow is set.
  if (!veff) return tooFast();
  if (checkLow && *veff < 3) {
    return platform::InputCheckFailed("Скорость воздуха в живом сечении сопла меньше, чем 3м/с !",
                                      "");
  }
  // NaN also fails the `< 3` test above, so it reaches this negated comparison and is refused;
  // exactly upperLimit passes.
  if (!std::islessequal(static_cast<double>(*veff), upperLimit)) return tooFast();  // NaN too
  return std::nullopt;
}

section::DrawnSection DrawNozzleFrame(section::SectionTarget& target, const ProjectState& s,
                                      NozzleDrawing drawing) {
  section::SectionInputs in = NozzleSectionInputs(s);
  // Moves the flow label from the left wall to the first ceiling row.
  in.flowLabelX = IsCeiling(drawing) ? s.Nozzle_X1 : 0;
  return section::RoomSectionFrame(target, in, target.style);
}

std::expected<section::SectionFrame, platform::FailedCheck> DrawSectionFrame(
    section::SectionTarget& target, const ProjectState& s, NozzleDrawing drawing) {
  section::DrawnSection frame = DrawNozzleFrame(target, s, drawing);
  // A frame error goes back first, so the velocity message can't replace it.
  if (!frame) return frame;
  // Opposite-wall drawings skip the check here.
  if (IsOneWall(drawing) || IsCeiling(drawing)) {
    if (auto failed = NozzleOutletVelocityCheck(s, true, IsCeiling(drawing) ? 35 : 30)) {
      return std::unexpected(*failed);
    }
  }
  return frame;
}

}  // namespace mur5::nozzle
