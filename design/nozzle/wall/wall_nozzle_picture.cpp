#include "design/nozzle/wall/wall_nozzle_picture.h"

#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"
#include "design/nozzle/wall/wall_nozzle_cooling.h"
#include "design/nozzle/wall/wall_nozzle_heating.h"
#include "design/nozzle/wall/wall_nozzle_opposite_cooling.h"
#include "design/nozzle/wall/wall_nozzle_opposite_heating.h"

namespace mur5 {

std::optional<NozzleDrawing> WallNozzleDrawingOf(const ProjectState& s) {
  const bool heating = nozzle::IsHeatingSupply(s);
  switch (s.Nozzle_Mode) {
    case kNozzleOneWall:
      return heating ? NozzleDrawing::OneWallHeating : NozzleDrawing::OneWallCooling;
    case kNozzleOppositeWalls:
      return heating ? NozzleDrawing::OppositeWallsHeating : NozzleDrawing::OppositeWallsCooling;
    default:
      return std::nullopt;
  }
}

std::optional<platform::FailedCheck> DrawWallNozzleSection(section::SectionTarget& target,
                                                           const ProjectState& s,
                                                           NozzleJetCases& cases) {
  const auto drawing = WallNozzleDrawingOf(s);
  if (!drawing) return std::nullopt;
  switch (*drawing) {
    case NozzleDrawing::OneWallCooling:
      return wall_nozzle::Calculate_Cooling(target, s, cases);
    case NozzleDrawing::OppositeWallsCooling:
      return wall_nozzle::Calculate_Cooling_OppJets(target, s, cases);
    case NozzleDrawing::OneWallHeating:
      return wall_nozzle::Calculate_Heating(target, s, cases);
    default:
      return wall_nozzle::Calculate_Heating_OppJets(target, s, cases);
  }
}

std::optional<platform::FailedCheck> DrawWallNozzlePicture(platform::Canvas& canvas,
                                                           const ProjectState& s,
                                                           NozzleJetCases& cases) {
  const auto drawing = WallNozzleDrawingOf(s);
  if (!drawing) return std::nullopt;
  section::SectionTarget target{
      canvas, ScreenNozzleSectionStyle(canvas.Width(), canvas.Height(), *drawing), {}};
  return DrawWallNozzleSection(target, s, cases);
}

}  // namespace mur5
