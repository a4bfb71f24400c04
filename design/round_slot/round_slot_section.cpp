/*
 * Chooses the section picture of a design and draws it, as two separate steps. The choice combines
 * the temperature case with the discharge mode and may be empty. Drawing takes the chosen picture
 * as given and does not test the temperatures or the mode again, so a caller chooses first and
 * draws only when there is a picture.
 */
#include "design/round_slot/round_slot_section.h"

#include "design/round_slot/round_slot_cooling_drawing.h"
#include "design/round_slot/round_slot_heating_drawing.h"
#include "design/round_slot/round_slot_types.h"

namespace mur5::round_slot {

bool IsRoundSlotCoolingCase(const ProjectState& s) {
  // The sum is rounded to a float before comparing. With 22.1 °C and a supply of 295.1 K, both
  // held as floats, the unrounded sum 295.1000004 would fall below 295.1000061 and equal
  // temperatures would count as heating.
  const auto room = static_cast<float>(static_cast<double>(s.Room_Temperature) + 273.0);
  return room >= s.Supply_TemperatureK;
}

std::optional<RoundSlotDrawing> RoundSlotSectionOf(const ProjectState& s) {
  const bool cooling = IsRoundSlotCoolingCase(s);
  switch (s.DuctDiffuser_Mode) {
    case 0:
      // The explicit optional gives both branches a common type, which the bare enumerator and
      // nullopt lack.
      return cooling ? std::optional(RoundSlotDrawing::CoolingOneLeft) : std::nullopt;
    case 1:
      return cooling ? std::optional(RoundSlotDrawing::CoolingOneRight) : std::nullopt;
    case kRoundSlotTwoSidedMode:
      return cooling ? std::optional(RoundSlotDrawing::CoolingTwo) : std::nullopt;
    case 3:
      return cooling ? std::optional(RoundSlotDrawing::CoolingAlternate) : std::nullopt;
    case kRoundSlotHeatingMode:
      return cooling ? std::nullopt : std::optional(RoundSlotDrawing::HeatingVertical);
    default:
      return std::nullopt;
  }
}

std::optional<platform::FailedCheck> DrawRoundSlotSection(section::SectionTarget& target,
                                                          const ProjectState& s,
                                                          RoundSlotDrawing drawing,
                                                          RoundSlotPictureCases& cases) {
  switch (drawing) {
    case RoundSlotDrawing::CoolingOneLeft:
      return Calculate_CoolingOneLeft(target, s, cases);
    case RoundSlotDrawing::CoolingOneRight:
      return Calculate_CoolingOneRight(target, s, cases);
    case RoundSlotDrawing::CoolingTwo:
      return Calculate_CoolingTwo(target, s, cases);
    case RoundSlotDrawing::CoolingAlternate:
      return Calculate_CoolingAlternate(target, s, cases);
    case RoundSlotDrawing::HeatingVertical:
      return Calculate_HeatingVertical(target, s, cases);
  }
  // Reached only by a value outside the five enumerators: nothing is drawn and no message is
  // given.
  return std::nullopt;
}

}  // namespace mur5::round_slot
