/*
 * Turns the supply's heating or cooling and the nozzle mode into one of four section drawings and
 * runs the routine for it. WallNozzleDrawingOf alone makes the choice, and the two drawing
 * functions ask it. The picture function only wraps the canvas in a screen target and hands over
 * to the section function, which accepts any target.
 */
#include "design/nozzle/wall/wall_nozzle_picture.h"

#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/nozzle/wall/wall_nozzle_heating.h"
#include "design/nozzle/wall/wall_nozzle_opposite_cooling.h"
#include "design/nozzle/wall/wall_nozzle_opposite_heating.h"

namespace mur5::wall_nozzle {

std::optional<nozzle::NozzleDrawing> WallNozzleDrawingOf(const ProjectState& s) {
  const bool heating = nozzle::IsHeatingSupply(s);
  switch (s.Nozzle_Mode) {
    case nozzle::kNozzleOneWall:
      return heating ? nozzle::NozzleDrawing::OneWallHeating
                     : nozzle::NozzleDrawing::OneWallCooling;
    case nozzle::kNozzleOppositeWalls:
      return heating ? nozzle::NozzleDrawing::OppositeWallsHeating
                     : nozzle::NozzleDrawing::OppositeWallsCooling;
    // No fallback drawing is chosen, so callers have to test the result before dereferencing it.
    default:
      return std::nullopt;
  }
}

std::optional<platform::FailedCheck> DrawWallNozzleSection(section::SectionTarget& target,
                                                           const ProjectState& s,
                                                           nozzle::NozzleJetCases& cases) {
  const auto drawing = WallNozzleDrawingOf(s);
  if (!drawing) return std::nullopt;
  switch (*drawing) {
    case nozzle::NozzleDrawing::OneWallCooling:
      return Calculate_Cooling(target, s, cases);
    case nozzle::NozzleDrawing::OppositeWallsCooling:
      return Calculate_Cooling_OppJets(target, s, cases);
    case nozzle::NozzleDrawing::OneWallHeating:
      return Calculate_Heating(target, s, cases);
    // Stands for OppositeWallsHeating, the one value left that WallNozzleDrawingOf can return. A
    // new drawing added there would also land here until it gets its own case.
    default:
      return Calculate_Heating_OppJets(target, s, cases);
  }
}

std::optional<platform::FailedCheck> DrawWallNozzlePicture(platform::Canvas& canvas,
                                                           const ProjectState& s,
                                                           nozzle::NozzleJetCases& cases) {
  // The screen style depends on the drawing, so the choice is needed before the target exists.
  // DrawWallNozzleSection makes it again from the same state and arrives at the same result.
  const auto drawing = WallNozzleDrawingOf(s);
  if (!drawing) return std::nullopt;
  section::SectionTarget target{
      canvas, nozzle::ScreenNozzleSectionStyle(canvas.Width(), canvas.Height(), *drawing), {}};
  return DrawWallNozzleSection(target, s, cases);
}

}  // namespace mur5::wall_nozzle
