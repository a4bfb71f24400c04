/*
 * Judges the stored design of the variable diffuser tab and reports at most one failure, a message
 * with the edit to focus. VarDiffuserResultsCheck chains small checks that return nothing when
 * they pass, and stops at the first that fails; VarDiffuserPlanCheck runs a shorter chain for the
 * drawing. The order matters, as later steps rest on values that earlier ones have asked for. The
 * project state is only read, so a corrected blade angle travels back in the result for the caller
 * to store.
 */
#include "design/variable/var_diffuser_checks.h"

#include "design/project/plausible_ranges.h"
#include "design/terminal/supply_temperature_check.h"
#include "design/terminal/terminal_placement.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/var_diffuser_placement.h"
#include "design/variable/variable_plan.h"

namespace mur5::variable {
namespace {

using platform::FirstFailedRow;
using platform::Refused;

using platform::InputCheckFailed;

// The blade angle limits of the DE-11 with a fixed angle, °.
constexpr double kMostCoolingAngle = 50;
constexpr double kLeastHeatingAngle = 45;

// A stored 0 stands for a value not yet entered, so a room temperature of exactly 0 °C is asked
// for as well. Passing this step is what lets BladeAngleLimit compare the two temperatures.
std::optional<platform::FailedCheck> GivenInputs(const ProjectState& s) {
  if (s.Room_Temperature == 0)
    return InputCheckFailed("Определите оптимальную температуру помещения !", "Edit30");
  if (auto failed = terminal::SupplyTemperatureMissing(s, "Edit89")) return failed;
  if (s.Room_AllowedVelocity == 0)
    return InputCheckFailed("Определите допустимую скорость воздуха в обслуживаемой зоне !",
                            "Edit31");
  if (s.Room_AllowedSoundLevel == 0)
    return InputCheckFailed(
        "Определите допустимый уровень звукового давления в обслуживаемой зоне !", "Edit35");
  if (s.VarDiffuser_MountHeight == 0)
    return InputCheckFailed("Определите высоту установки диффузора !", "Edit46");
  return std::nullopt;
}

// Steps 5 and 6: the limit, for the tab to store at once, so that the next "Вычислить" passes.
std::optional<VarDiffuserCheck> BladeAngleLimit(const ProjectState& s) {
  if (s.VarDiffuser_Type != kVarDe11 || s.VarDiffuser_FixedAngle != 1) return std::nullopt;
  // Equal temperatures take the cooling branch. Both comparisons are strict, so 50° passes in
  // cooling and 45° in heating, while 55° comes back as 50 and 40° as 45.
  if (!VarDiffuserHeating(s)) {
    if (s.VarDiffuser_BladeAngle > kMostCoolingAngle) {
      return VarDiffuserCheck{
          InputCheckFailed(
              "Ограничения на угол поворота лопаток. Минимальный угол для охлаждения - 50°.", ""),
          static_cast<float>(kMostCoolingAngle)};
    }
  } else if (s.VarDiffuser_BladeAngle < kLeastHeatingAngle) {
    return VarDiffuserCheck{
        InputCheckFailed(
            "Ограничения на угол поворота лопаток. Минимальный угол для нагревания - 45°.", ""),
        static_cast<float>(kLeastHeatingAngle)};
  }
  return std::nullopt;
}

std::optional<platform::FailedCheck> Placement(const ProjectState& s) {
  // A count below 1 would reach the results as a grid without diffusers.
  if (s.VarDiffuser_X1 == 0 || s.VarDiffuser_X2 == 0 || s.VarDiffuser_X3 == 0 ||
      s.VarDiffuser_X4 == 0 || s.VarDiffuser_nl < 1 || s.VarDiffuser_nb < 1) {
    return InputCheckFailed("Выберите размещение !", "");
  }
  // Reached only with nonzero distances and counts of at least 1. Along a 10 m room, five
  // diffusers 2 m apart with 1 m at each wall add up: 1 + 4 × 2 + 1 = 10. A right distance of 1.01
  // does not.
  if (VariableDiffuser_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  return std::nullopt;
}

}  // namespace

// Kept in the order X1 to X4, because VarDiffuserRangeCheck picks the messages by index. The
// extern declaration in the header gives this const array external linkage; without it the name
// would stay local to this file.
const char* const kVarWallDistanceBlank[4] = {
    "Определите расстояние от левой стены !",
    "Определите расстояние от правой стены !",
    "Задайте расстояние от нижней границы плана помещения !",
    "Задайте расстояние от верхней границы плана помещения !",
};

std::optional<platform::FailedCheck> VarDiffuserChoiceCheck(const ProjectState& s) {
  if (!IsVarDiffuserKind(s.VarDiffuser_Type))
    return InputCheckFailed("Выберите тип диффузора !", "ComboBox2");
  if (!IsVarDiffuserSize(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex))
    return InputCheckFailed("Выберите размер диффузора !", "ComboBox5");
  return std::nullopt;
}

std::optional<platform::FailedCheck> VarDiffuserRangeCheck(const ProjectState& s) {
  // Skipping 0 matters for VarDiffuserPlanCheck, which may draw a design whose velocity is not yet
  // given; VarDiffuserResultsCheck has already refused 0 by now.
  if (s.Room_AllowedVelocity != 0) {
    if (auto message = AllowedVelocityRangeMessage(s.Room_AllowedVelocity)) {
      return InputCheckFailed(*message, "Edit31");
    }
  }
  // A wall distance below 0 puts a diffuser outside the room: its edit's own message.
  if (auto failed = FirstFailedRow({
          {true, s.VarDiffuser_X1, Refused::Below, 0, kVarWallDistanceBlank[0], "Edit36"},
          {true, s.VarDiffuser_X2, Refused::Below, 0, kVarWallDistanceBlank[1], "Edit37"},
          {true, s.VarDiffuser_X3, Refused::Below, 0, kVarWallDistanceBlank[2], "Edit38"},
          {true, s.VarDiffuser_X4, Refused::Below, 0, kVarWallDistanceBlank[3], "Edit39"},
      })) {
    return failed;
  }
  if (auto failed = PlacementRangeCheck({s.VarDiffuser_X1, s.VarDiffuser_X2, s.VarDiffuser_X3,
                                         s.VarDiffuser_X4, s.VarDiffuser_dl, s.VarDiffuser_db,
                                         s.VarDiffuser_MountHeight})) {
    return failed;
  }
  // Comes after the distance limits, so a height of 1e30 gets the placement message, while 3.01 m
  // in a 3 m room gets this one. Equal heights pass.
  if (s.VarDiffuser_MountHeight > s.Room_Height) {
    return InputCheckFailed("Высота установки диффузора превышает высоту помещения !", "Edit46");
  }
  if (auto message = DiffuserFlowRangeMessage(s.VarDiffuser_FlowPerDiffuser)) {
    return InputCheckFailed(*message, "");
  }
  if (auto message = OccupiedZoneRangeMessage(s.Room_OccupiedZoneHeight, s.Room_Height)) {
    return InputCheckFailed(*message, "");
  }
  const auto size = static_cast<float>(
      variable::VarDiffuserFaceSize(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex));
  // A count below 1 is "Выберите размещение !" of the results check.
  if (s.VarDiffuser_nl > 0 && !FitsInRow(s.VarDiffuser_nl, size, s.Room_Length)) {
    return InputCheckFailed(kTooManyTerminals, "Edit40");
  }
  if (s.VarDiffuser_nb > 0 && !FitsInRow(s.VarDiffuser_nb, size, s.Room_Width)) {
    return InputCheckFailed(kTooManyTerminals, "Edit41");
  }
  // The diffusers across the width, by their centres, in the room: the placement check adds
  // up only the length.
  return PlacementRangeCheck({}, {{s.Room_Width, s.VarDiffuser_X3, s.VarDiffuser_X4,
                                   s.VarDiffuser_nb, s.VarDiffuser_db, 0, "Edit39"}});
}

VarDiffuserCheck VarDiffuserResultsCheck(const ProjectState& s) {
  if (auto failed = PlausibleRoomCheck(s)) return {failed, std::nullopt};
  // A room below the 2 m its edits refuse (and keep).
  if (auto failed = RoomSizeCheck(s)) return {failed, std::nullopt};
  if (auto failed = GivenInputs(s)) return {failed, std::nullopt};
  // Must follow GivenInputs, since heating or cooling is told from both temperatures. A wrong
  // angle hides a later placement error until the next run. This is the only step that fills
  // limitedAngle.
  if (auto limited = BladeAngleLimit(s)) return *limited;
  // Runs before Placement so that a distance of -1 is reported at its own edit; a distance of 0
  // passes here and is then refused as a placement still to be chosen.
  if (auto failed = VarDiffuserRangeCheck(s)) return {failed, std::nullopt};
  if (auto failed = Placement(s)) return {failed, std::nullopt};
  if (auto failed = VarDiffuserChoiceCheck(s)) return {failed, std::nullopt};
  return {};
}

std::optional<platform::FailedCheck> VarDiffuserPlanCheck(const ProjectState& s) {
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  if (auto failed = VarDiffuserRangeCheck(s)) return failed;
  // Calls the placement check itself rather than Placement, so a wall distance of 0 is not
  // reported as a placement still to be chosen.
  if (VariableDiffuser_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  return std::nullopt;
}

VarDiffuserResults VarDiffuserResultsOf(int type) {
  switch (type) {
    case kVarDe11:
    case kVarZa11va:
      return VarDiffuserResults::De11;
    case kVarVa8:
      return VarDiffuserResults::Va8;
    default:
      return VarDiffuserResults::None;
  }
}

}  // namespace mur5::variable
