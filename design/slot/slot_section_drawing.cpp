/*
 * Chooses the section drawing by SlotDiffuser_Mode and converts the jet angle between the project
 * and a track bar position. DrawSlotSection checks the mode against the temperatures and then
 * calls DrawSlotModeSection, which makes no such check itself. StoreSlotJetAngle and
 * SlotJetAngleTrackPosition both turn the sign in the wall heating mode, so they must change
 * together.
 */
#include "design/slot/slot_section_drawing.h"

#include <cmath>

#include "design/slot/slot_bodies.h"
#include "design/slot/slot_ceiling_drawing.h"
#include "design/slot/slot_heating_drawing.h"
#include "design/slot/slot_types.h"
#include "design/slot/slot_unequal_drawing.h"
#include "design/slot/slot_wall_cooling_drawing.h"
#include "design/project/shown_number.h"
#include "platform/core/text.h"

namespace mur5::slot {
namespace {

constexpr double kWallJetClearance = 0.1;  // m between the heating wall jet's slot and ceiling

// Equal temperatures count as cooling: a room at 20 °C and a supply at 293 K give 293 >= 293.
bool IsCoolingCase(const ProjectState& s) {
  return s.Room_Temperature + 273.0f >= s.Supply_TemperatureK;
}

}  // namespace

std::optional<platform::FailedCheck> DrawSlotModeSection(section::SectionTarget& target,
                                                         const ProjectState& s, SlotCases& cases) {
  switch (s.SlotDiffuser_Mode) {
    case kSlotCoolWall: {
      // The wall drawing starts from the single-slot width, which its frame replaces by the
      // width of its jet.
      auto message = DrawCoolingWallByClearance(target, s, cases);
      if (!cases.sizes.slotWidth) cases.sizes.slotWidth = SingleSlotWidth(s.SlotDiffuser_Type);
      return message;
    }
    case kSlotCoolUnequal:
      return Calculate_CoolingUnis(target, s, cases);
    case kSlotHeatVertical:
      return Calculate_HeatingVertical(target, s, cases);
    case kSlotHeatTwoSides:
      return Calculate_Heating2Sided(target, s, cases);
    case kSlotHeatOpposite:
      return Calculate_HeatingInclined(target, s, cases);
    case kSlotHeatWall:
      return Calculate_HeatingWallJet(target, s, cases);
    default:
      return Calculate_CoolingCeiling(target, s, cases);
  }
}

std::optional<platform::FailedCheck> DrawSlotSection(section::SectionTarget& target,
                                                     const ProjectState& s, SlotCases& cases) {
  // Cleared before the mode test, so a mode that draws nothing does not keep the sizes of the
  // previous picture.
  cases.sizes = {};
  const int mode = s.SlotDiffuser_Mode;
  const bool cold = IsSlotCoolingMode(mode) || mode == kSlotCoolUnequal;
  if (IsCoolingCase(s) ? !cold : !IsSlotHeatingMode(mode)) return std::nullopt;
  return DrawSlotModeSection(target, s, cases);
}

bool HasSlotJetAngle(const ProjectState& s) {
  return s.SlotDiffuser_Mode == kSlotHeatWall ||
         (s.SlotDiffuser_Mode == kSlotCoolWall && IsFreeSlotWallJet(s));
}

int SlotJetAngleTrackPosition(const ProjectState& s) {
  // Turned to a positive angle for both modes. The negated test below also sends a NaN to position
  // 0, so it never reaches the conversion to int.
  const float angle =
      s.SlotDiffuser_Mode == kSlotHeatWall ? -s.SlotDiffuser_JetAngle : s.SlotDiffuser_JetAngle;
  // The track bar holds 0 … 60; a stored angle beyond (a damaged file) stops at its ends.
  if (!(angle > 0)) return 0;
  if (angle >= kSlotJetAngleMaximum) return kSlotJetAngleMaximum;
  // Rounds up: a stored 12.3° shows at position 13.
  return static_cast<int>(std::ceil(angle));
}

bool StoreSlotJetAngle(ProjectState& s, int position) {
  if (s.SlotDiffuser_Mode == kSlotCoolWall) {
    s.SlotDiffuser_JetAngle = static_cast<float>(position);
    return IsFreeSlotWallJet(s);
  }
  if (s.SlotDiffuser_Mode != kSlotHeatWall) return false;
  // The angle is stored before the checks that follow, so it is kept even when the function
  // returns false.
  s.SlotDiffuser_JetAngle = static_cast<float>(0 - position);
  const std::optional<float> b = SlotDrawingSlotWidth(s, SlotDrawing::HeatingWallJet);
  if (!b) return false;
  // Measured from the slot's upper edge: a room of 3.0 m, a mount height of 2.8 m and a slot of
  // 0.1 m leave 0.15 m, enough to redraw.
  const double clearance =
      static_cast<double>(s.Room_Height) - s.SlotDiffuser_MountHeight - 0.5 * *b;
  return clearance > kWallJetClearance;
}

std::string SlotJetAngleText(float angle) {
  if (!IsShownNumber(angle)) return kNotComputed;
  return platform::Format("%1.0f °", static_cast<double>(angle));
}

}  // namespace mur5::slot
