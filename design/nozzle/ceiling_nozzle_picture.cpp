/*
 * Chooses the heating or cooling drawing of the ceiling nozzle from the project state and runs it
 * on a section target, either the caller's own or one built here over a canvas.
 */
#include "design/nozzle/ceiling_nozzle_picture.h"

#include "design/nozzle/ceiling_nozzle_cooling.h"
#include "design/nozzle/ceiling_nozzle_heating.h"
#include "design/nozzle/nozzle_types.h"

namespace mur5 {

std::optional<NozzleDrawing> CeilingNozzleDrawingOf(const ProjectState& s) {
  if (s.Nozzle_Mode != kNozzleCeiling) return std::nullopt;
  return ceiling_nozzle::IsHeating(s) ? NozzleDrawing::CeilingHeating
                                      : NozzleDrawing::CeilingCooling;
}

std::optional<platform::FailedCheck> DrawCeilingNozzleSection(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              NozzleJetCases& cases) {
  // Outside ceiling mode this returns empty before touching `target` or `cases`, so an empty
  // result does not prove that anything was drawn.
  const auto drawing = CeilingNozzleDrawingOf(s);
  if (!drawing) return std::nullopt;
  if (*drawing == NozzleDrawing::CeilingHeating) {
    return ceiling_nozzle::Calculate_Heating(target, s, cases);
  }
  return ceiling_nozzle::Calculate_Cooling(target, s, cases);
}

std::optional<platform::FailedCheck> DrawCeilingNozzlePicture(platform::Canvas& canvas,
                                                              const ProjectState& s,
                                                              NozzleJetCases& cases) {
  // Needed before the target exists, since the screen style depends on the drawing;
  // DrawCeilingNozzleSection derives it again from the same `s`, which keeps style and routine
  // matched.
  const auto drawing = CeilingNozzleDrawingOf(s);
  if (!drawing) return std::nullopt;
  section::SectionTarget target{
      canvas, ScreenNozzleSectionStyle(canvas.Width(), canvas.Height(), *drawing), {}};
  return DrawCeilingNozzleSection(target, s, cases);
}

}  // namespace mur5
