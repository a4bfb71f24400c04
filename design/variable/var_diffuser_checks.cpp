#include "design/variable/var_diffuser_checks.h"

#include "design/terminal/supply_temperature_check.h"
#include "design/terminal/terminal_placement.h"
#include "design/variable/var_diffuser_kinds.h"
#include "design/variable/var_diffuser_placement.h"

namespace mur5::variable {
namespace {

using platform::InputCheckFailed;

// The blade angle limits of the DE-11 with a fixed angle, °.
constexpr double kMostCoolingAngle = 50;
constexpr double kLeastHeatingAngle = 45;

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

// Steps 5 and 6: the limit is stored at once, so that the next "Вычислить" passes.
std::optional<platform::FailedCheck> BladeAngleLimit(ProjectState& s) {
  if (s.VarDiffuser_Type != kVarDe11 || s.VarDiffuser_FixedAngle != 1) return std::nullopt;
  if (!VarDiffuserHeating(s)) {
    if (s.VarDiffuser_BladeAngle > kMostCoolingAngle) {
      s.VarDiffuser_BladeAngle = static_cast<float>(kMostCoolingAngle);
      return InputCheckFailed(
          "Ограничения на угол поворота лопаток. Минимальный угол для охлаждения - 50°.", "");
    }
  } else if (s.VarDiffuser_BladeAngle < kLeastHeatingAngle) {
    s.VarDiffuser_BladeAngle = static_cast<float>(kLeastHeatingAngle);
    return InputCheckFailed(
        "Ограничения на угол поворота лопаток. Минимальный угол для нагревания - 45°.", "");
  }
  return std::nullopt;
}

std::optional<platform::FailedCheck> Placement(const ProjectState& s) {
  // A count below 1 would reach the results as a grid without diffusers.
  if (s.VarDiffuser_X1 == 0 || s.VarDiffuser_X2 == 0 || s.VarDiffuser_X3 == 0 ||
      s.VarDiffuser_X4 == 0 || s.VarDiffuser_nl < 1 || s.VarDiffuser_nb < 1) {
    return InputCheckFailed("Выберите размещение !", "");
  }
  if (VariableDiffuser_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  return std::nullopt;
}

}  // namespace

std::optional<platform::FailedCheck> VarDiffuserChoiceCheck(const ProjectState& s) {
  if (!IsVarDiffuserKind(s.VarDiffuser_Type))
    return InputCheckFailed("Выберите тип диффузора !", "ComboBox2");
  if (!IsVarDiffuserSize(s.VarDiffuser_Type, s.VarDiffuser_SizeIndex))
    return InputCheckFailed("Выберите размер диффузора !", "ComboBox5");
  return std::nullopt;
}

VarDiffuserCheck VarDiffuserResultsCheck(ProjectState& s) {
  if (auto failed = GivenInputs(s)) return {failed, false};
  if (auto failed = BladeAngleLimit(s)) return {failed, true};
  if (auto failed = Placement(s)) return {failed, false};
  if (auto failed = VarDiffuserChoiceCheck(s)) return {failed, false};
  return {};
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
