#include "design/round_slot/round_slot_section.h"

#include "design/round_slot/round_slot_cooling_drawing.h"
#include "design/round_slot/round_slot_heating_drawing.h"
#include "design/round_slot/round_slot_types.h"

namespace mur5::round_slot {

bool IsDuctCoolingCase(const ProjectState& s) {
  const auto room = static_cast<float>(static_cast<double>(s.Room_Temperature) + 273.0);
  return room >= s.Supply_TemperatureK;
}

std::optional<DuctDrawing> DuctSectionOf(const ProjectState& s) {
  const bool cooling = IsDuctCoolingCase(s);
  switch (s.DuctDiffuser_Mode) {
    case 0:
      return cooling ? std::optional(DuctDrawing::CoolingOneLeft) : std::nullopt;
    case 1:
      return cooling ? std::optional(DuctDrawing::CoolingOneRight) : std::nullopt;
    case kDuctTwoSidedMode:
      return cooling ? std::optional(DuctDrawing::CoolingTwo) : std::nullopt;
    case 3:
      return cooling ? std::optional(DuctDrawing::CoolingAlternate) : std::nullopt;
    case kDuctHeatingMode:
      return cooling ? std::nullopt : std::optional(DuctDrawing::HeatingVertical);
    default:
      return std::nullopt;
  }
}

std::optional<platform::FailedCheck> DrawDuctSection(section::SectionTarget& target,
                                                     const ProjectState& s, DuctDrawing drawing,
                                                     DuctPictureCases& cases) {
  switch (drawing) {
    case DuctDrawing::CoolingOneLeft:
      return Calculate_CoolingOneLeft(target, s, cases);
    case DuctDrawing::CoolingOneRight:
      return Calculate_CoolingOneRight(target, s, cases);
    case DuctDrawing::CoolingTwo:
      return Calculate_CoolingTwo(target, s, cases);
    case DuctDrawing::CoolingAlternate:
      return Calculate_CoolingAlternate(target, s, cases);
    case DuctDrawing::HeatingVertical:
      return Calculate_HeatingVertical(target, s, cases);
  }
  return std::nullopt;
}

}  // namespace mur5::round_slot
