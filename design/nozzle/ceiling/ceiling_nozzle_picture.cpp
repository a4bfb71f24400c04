/*
 * Picks the cooling or the heating drawing of the ceiling nozzle and serves two callers. The
 * window's path runs the full calculation, which decides the jet case into `cases`; the redraw
 * path only reads `cases` and builds the jet again from the project. A redraw therefore needs the
 * calculation to have run first on the same project.
 */
#include "design/nozzle/ceiling/ceiling_nozzle_picture.h"

#include "design/nozzle/ceiling/ceiling_nozzle_cooling.h"
#include "design/nozzle/ceiling/ceiling_nozzle_heating.h"
#include "design/nozzle/ceiling/ceiling_nozzle_landing.h"
#include "design/nozzle/ceiling/ceiling_nozzle_turning.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"

namespace mur5::ceiling_nozzle {

std::optional<nozzle::NozzleDrawing> CeilingNozzleDrawingOf(const ProjectState& s) {
  if (s.Nozzle_Mode != nozzle::kNozzleCeiling) return std::nullopt;
  return nozzle::IsHeatingSupply(s) ? nozzle::NozzleDrawing::CeilingHeating
                                    : nozzle::NozzleDrawing::CeilingCooling;
}

std::optional<platform::FailedCheck> DrawCeilingNozzleSection(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              nozzle::NozzleJetCases& cases) {
  const auto drawing = CeilingNozzleDrawingOf(s);
  // An empty result means either that another mode drew nothing or that the drawing has no message
  // to show; the caller cannot tell them apart.
  if (!drawing) return std::nullopt;
  if (*drawing == nozzle::NozzleDrawing::CeilingHeating) {
    return ceiling_nozzle::Calculate_Heating(target, s, cases);
  }
  return ceiling_nozzle::Calculate_Cooling(target, s, cases);
}

void DrawCeilingNozzleCase(section::SectionTarget& target, const section::SectionFrame& frame,
                           const ProjectState& s, const nozzle::NozzleJetCases& cases) {
  // The nozzle mode is not tested here, so the caller has to rule out the other modes first. When
  // cooling, a stored Case1 is ignored.
  if (!nozzle::IsHeatingSupply(s)) {
    if (cases.Nozzle_CeilingJetCase2 == 1) {
      DrawLandingJet(target, frame, CeilingNozzleJetOf(s, Supply::Cooling));
    }
    return;
  }
  // Both warm cases share this one jet, and their flags are tested independently.
  const CeilingNozzleJet jet = CeilingNozzleJetOf(s, Supply::Heating);
  if (cases.Nozzle_CeilingJetCase1 == 1) {
    DrawTurningJet(target, frame, jet, TurningJetLowestPoint(jet));
  }
  if (cases.Nozzle_CeilingJetCase2 == 1) DrawLandingJet(target, frame, jet);
}

std::optional<platform::FailedCheck> DrawCeilingNozzlePicture(platform::Canvas& canvas,
                                                              const ProjectState& s,
                                                              nozzle::NozzleJetCases& cases) {
  const auto drawing = CeilingNozzleDrawingOf(s);
  // The screen style below dereferences `drawing`, so another mode has to leave before it.
  if (!drawing) return std::nullopt;
  section::SectionTarget target{
      canvas, nozzle::ScreenNozzleSectionStyle(canvas.Width(), canvas.Height(), *drawing), {}};
  return DrawCeilingNozzleSection(target, s, cases);
}

}  // namespace mur5::ceiling_nozzle
