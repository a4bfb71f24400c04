/*
 * Chooses one of four jet drawings from the supply temperature and the nozzle mode, and runs it on
 * a section target or on a canvas. Both drawing functions ask the same chooser, so the frame style
 * and the jets inside it agree for one project state. An empty result means either that the
 * drawing had no message to show or that the mode has no drawing.
 */
#include "design/nozzle/duct/duct_nozzle_picture.h"

#include "design/nozzle/duct/duct_nozzle_cooling.h"
#include "design/nozzle/duct/duct_nozzle_heating.h"
#include "design/nozzle/duct/duct_nozzle_opposite_cooling.h"
#include "design/nozzle/duct/duct_nozzle_opposite_heating.h"
#include "design/nozzle/nozzle_results_text.h"
#include "design/nozzle/nozzle_types.h"

namespace mur5::duct_nozzle {

std::optional<DuctNozzleDrawing> DuctNozzleDrawingOf(const ProjectState& s) {
  const bool heating = nozzle::IsHeatingSupply(s);
  switch (s.Nozzle_Mode) {
    case nozzle::kNozzleOneDuct:
      return heating ? DuctNozzleDrawing::Heating : DuctNozzleDrawing::Cooling;
    case nozzle::kNozzleTwoDucts:
      return heating ? DuctNozzleDrawing::HeatingOppJets : DuctNozzleDrawing::CoolingOppJets;
    // Other modes reach this function as well; the empty value makes both callers return before
    // they touch the target or canvas.
    default:
      return std::nullopt;
  }
}

std::optional<platform::FailedCheck> DrawDuctNozzleSection(section::SectionTarget& target,
                                                           const ProjectState& s,
                                                           nozzle::NozzleJetCases& cases) {
  // The case flags stay as they were when there is no drawing, since `cases` is only handed on
  // below.
  const auto drawing = DuctNozzleDrawingOf(s);
  if (!drawing) return std::nullopt;
  switch (*drawing) {
    case DuctNozzleDrawing::Cooling:
      return duct_nozzle::Calculate_Cooling(target, s, cases);
    case DuctNozzleDrawing::CoolingOppJets:
      return duct_nozzle::Calculate_Cooling_OppJets(target, s, cases);
    case DuctNozzleDrawing::Heating:
      return duct_nozzle::Calculate_Heating(target, s, cases);
    case DuctNozzleDrawing::HeatingOppJets:
      return duct_nozzle::Calculate_Heating_OppJets(target, s, cases);
  }
  // Each enumerator returns above, so this only gives the function a value on the path after the
  // switch.
  return std::nullopt;
}

std::optional<platform::FailedCheck> DrawDuctNozzlePicture(platform::Canvas& canvas,
                                                           const ProjectState& s,
                                                           nozzle::NozzleJetCases& cases) {
  // Chosen before the target is built, because the screen style depends on which drawing it is and
  // `*drawing` needs a value.
  const auto drawing = DuctNozzleDrawingOf(s);
  if (!drawing) return std::nullopt;
  section::SectionTarget target{
      canvas, ScreenDuctNozzleSectionStyle(canvas.Width(), canvas.Height(), *drawing), {}};
  return DrawDuctNozzleSection(target, s, cases);
}

}  // namespace mur5::duct_nozzle
