#include "design/nozzle/nozzle_checks.h"

#include <cmath>

#include "design/nozzle/nozzle_placement.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/nozzle/nozzle_types.h"
#include "design/project/plausible_ranges.h"
#include "design/terminal/supply_temperature_check.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace {

using platform::FirstFailedRow;
using platform::Refused;

using platform::Fails;

constexpr double kMaxTemperatureDifference = 15;
constexpr double kMinVelocity = 0.1;
constexpr double kMaxInstallAngle = 30;
constexpr double kMinPlanDistance = 0.1;
constexpr double kMinSideDistance = 0.5;  // one duct from its walls

constexpr const char* kLowerPlanText =
    "Минимальное расстояние от нижней стены (по плану) до сопла - 0,1м !";
constexpr const char* kUpperPlanText =
    "Минимальное расстояние от верхней стены (по плану) до сопла - 0,1м !";
constexpr const char* kLeftSideText = "Минимальное расстояние от левой стены до сопла  - 0.5м !";
constexpr const char* kRightSideText = "Минимальное расстояние от правой стены до сопла  - 0.5м !";
constexpr double kMinHeight = 2.0;
constexpr double kMinCeilingClearance = 0.1;
constexpr double kParallelJetFactor = 13.2;

// The jet angle ranges of the walls (cooling and heating differ) and of the ceiling and ducts.
constexpr double kWallCoolingMin = -10, kWallCoolingMax = 30;
constexpr double kWallHeatingMin = -30, kWallHeatingMax = 10;
constexpr double kOtherAngleMin = -30, kOtherAngleMax = 30;

bool IsWallMode(int mode) { return mode == kNozzleOneWall || mode == kNozzleOppositeWalls; }

double TemperatureDifference(const ProjectState& s) {
  return static_cast<double>(s.Supply_TemperatureK) - 273 - s.Room_Temperature;
}

std::optional<platform::FailedCheck> CommonChecks(const ProjectState& s) {
  if (s.Room_Temperature == 0) {
    return Fails("Определите оптимальную температуру помещения !", "Edit99");
  }
  if (auto failed = terminal::SupplyTemperatureMissing(s, "Edit100")) return failed;
  const double dt = TemperatureDifference(s);
  if (dt < -kMaxTemperatureDifference) {
    return Fails("Максимальная рабочая разность температур для охлаждения -15°C !", "Edit100");
  }
  if (dt > kMaxTemperatureDifference) {
    return Fails("Максимальная рабочая разность температур для отопления +15°C !", "Edit100");
  }
  if (s.Room_AllowedVelocity == 0) {
    return Fails("Определите допустимую скорость воздуха в обслуживаемой зоне !", "Edit101");
  }
  if (!std::isgreaterequal(static_cast<double>(s.Room_AllowedVelocity), kMinVelocity)) {
    return Fails("Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,1м/c !",
                 "Edit101");
  }
  if (s.Room_AllowedSoundLevel == 0) {
    return Fails("Определите допустимый уровень звукового давления в обслуживаемой зоне !",
                 "Edit105");
  }
  return std::nullopt;
}

std::optional<platform::FailedCheck> JetAngleCheck(const ProjectState& s) {
  const bool heating = TemperatureDifference(s) > 0;
  // An angle that is not a number (from a file) lies outside every range.
  const double angle = std::isnan(s.Nozzle_JetAngle) ? 1000.0 : s.Nozzle_JetAngle;
  if (IsWallMode(s.Nozzle_Mode)) {
    if (!heating && (angle < kWallCoolingMin || angle > kWallCoolingMax)) {
      return Fails("Угол выпуска струи для охлаждения должен быть в пределах от -10° дo 30° !",
                   "Edit106");
    }
    if (heating && (angle > kWallHeatingMax || angle < kWallHeatingMin)) {
      return Fails("Угол выпуска струи для отопления должен быть в пределах от 10° дo -30° !",
                   "Edit106");
    }
    return std::nullopt;
  }
  if (angle < kOtherAngleMin || angle > kOtherAngleMax) {
    return heating
               ? Fails("Угол выпуска струи для отопления  должен быть в пределах от  -30° дo 30° !",
                       "Edit106")
               : Fails("Угол выпуска струи для охлаждения должен быть в пределах от  -30° дo 30° !",
                       "Edit106");
  }
  return std::nullopt;
}

// "Выберите размещение !" at the first placement value of the mode that is 0.
std::optional<platform::FailedCheck> PlacementGivenCheck(const ProjectState& s) {
  struct Given {
    bool given;
    const char* focus;
  };
  const bool sides = !IsWallMode(s.Nozzle_Mode);
  const Given values[] = {
      {!sides || s.Nozzle_X1 != 0, "Edit107"}, {!sides || s.Nozzle_X2 != 0, "Edit108"},
      {s.Nozzle_X3 != 0, "Edit109"},           {s.Nozzle_X4 != 0, "Edit110"},
      {s.Nozzle_nb != 0, "Edit111"},           {s.Nozzle_MountHeight != 0, "Edit113"},
  };
  for (const Given& g : values) {
    if (!g.given) return Fails("Выберите размещение !", g.focus);
  }
  if (s.Nozzle_nb < 1) return Fails("Выберите размещение !", "Edit111");
  return std::nullopt;
}

// True when the nozzle or duct of `size` m, mounted at Nozzle_MountHeight, leaves less than
// 0.1 m below the ceiling. The highest mount height is compared as the float a typed height is
// kept in, so that a height leaving exactly 0.1 m passes.
bool TooCloseToCeiling(const ProjectState& s, float size) {
  const double highest =
      static_cast<double>(s.Room_Height) - static_cast<double>(size) / 2 - kMinCeilingClearance;
  return s.Nozzle_MountHeight > platform::ToStoredFloat(highest);
}

}  // namespace

const char* const kOneNozzleQuestion =
    "Тарво MUR разместила одно сопло. Нажмите OK, чтобы продолжить !";
const char* const kOneNozzleCaption = "Предупреждение";

platform::FailedCheck NozzleMinimumSpacingMessage(float outletDiameter) {
  return platform::InputCheckFailed(
      platform::Format("Минимальное расстояние между соплами %1.1fм !",
                       NozzleMinimumSpacing(outletDiameter)),
      "Edit111");
}

std::optional<std::string> InstallAngleMessage(float angle) {
  // An angle that is not a number (from a file) lies outside the range.
  if (std::isnan(angle) || angle < -kMaxInstallAngle) {
    return "Минимальное значение для угла установки -30° !";
  }
  if (angle > kMaxInstallAngle) return "Максимальное значение угла установки 30° !";
  return std::nullopt;
}

std::optional<std::string> PlanDistanceMessage(float distance, bool lower) {
  if (!(distance < kMinPlanDistance)) return std::nullopt;
  return lower ? kLowerPlanText : kUpperPlanText;
}

std::string SideDistanceMessage(bool left) { return left ? kLeftSideText : kRightSideText; }

const char* SideDistanceBlank(bool left) {
  return left ? "Определите расстояние от левой стены !"
              : "Определите расстояние от правой стены !";
}

double LeastSideDistance(int mode) { return mode == kNozzleOneDuct ? kMinSideDistance : 0; }

namespace {

// The wall distances of the mode at least what their edits take: a nozzle or duct outside the
// room, or nearer its wall than the edit allows.
std::optional<platform::FailedCheck> NozzleWallMargins(const ProjectState& s) {
  const bool sides = !IsWallMode(s.Nozzle_Mode);
  const bool duct = s.Nozzle_Mode == kNozzleOneDuct;
  const double side = LeastSideDistance(s.Nozzle_Mode);
  return FirstFailedRow({
      {sides, s.Nozzle_X1, Refused::Below, side, duct ? kLeftSideText : SideDistanceBlank(true),
       "Edit107"},
      {sides, s.Nozzle_X2, Refused::Below, side, duct ? kRightSideText : SideDistanceBlank(false),
       "Edit108"},
      {true, s.Nozzle_X3, Refused::Below, kMinPlanDistance, kLowerPlanText, "Edit109"},
      {true, s.Nozzle_X4, Refused::Below, kMinPlanDistance, kUpperPlanText, "Edit110"},
  });
}

// Every placement distance and the height within 1000 m.
std::optional<platform::FailedCheck> NozzleDistanceRange(const ProjectState& s) {
  return PlacementRangeCheck({s.Nozzle_X1, s.Nozzle_X2, s.Nozzle_X3, s.Nozzle_X4, s.Nozzle_db,
                              s.Nozzle_DuctGap, s.Nozzle_MountHeight});
}

// The ceiling row along the length, X1 and X2 from the walls, in the room: the placement check
// adds up the width in every mode and the length of the ducts, not this.
std::optional<platform::FailedCheck> NozzleRowsInRoom(const ProjectState& s) {
  const int ceiling = s.Nozzle_Mode == kNozzleCeiling ? 1 : 0;
  return PlacementRangeCheck({},
                             {{s.Room_Length, s.Nozzle_X1, s.Nozzle_X2, ceiling, 0, 0, "Edit108"}});
}

}  // namespace

std::vector<std::string> MountHeightMessages(const ProjectState& s) {
  std::vector<std::string> messages;
  if (s.Nozzle_MountHeight < kMinHeight)
    messages.emplace_back("Минимальное значение высоты для установки 2.0м !");
  if (IsWallMode(s.Nozzle_Mode) && TooCloseToCeiling(s, s.Nozzle_OutletDiameter)) {
    messages.emplace_back("Минимальное расстояние от сопла до потолка - 0,1м !");
  }
  if (NozzleResultsOf(s.Nozzle_Mode) == NozzleResults::Ducts &&
      TooCloseToCeiling(s, s.Nozzle_DuctDiameter)) {
    messages.emplace_back("Минимальное расстояние от потолка до воздуховода 0.1м !");
  }
  return messages;
}

std::optional<platform::FailedCheck> DuctDiameterCheck(const ProjectState& s) {
  if (!(s.Nozzle_DuctDiameter < s.Nozzle_MinDuctDiameter)) return std::nullopt;
  return platform::InputCheckFailed(platform::Format("Минимальный диаметр воздуховода %1.3fм !",
                                                     static_cast<double>(s.Nozzle_MinDuctDiameter)),
                                    "ComboBox18");
}

std::optional<platform::FailedCheck> NozzleRangeCheck(const ProjectState& s) {
  if (auto failed = RoomSizeCheck(s)) return failed;
  if (auto message = AllowedVelocityRangeMessage(s.Room_AllowedVelocity)) {
    return Fails(message->c_str(), "Edit101");
  }
  // The mounting height as its edit holds it (a refused height stays stored).
  const std::vector<std::string> height = MountHeightMessages(s);
  if (!height.empty() || !std::isfinite(s.Nozzle_MountHeight)) {
    return Fails(height.empty() ? "Минимальное значение высоты для установки 2.0м !"
                                : height.front().c_str(),
                 "Edit113");
  }
  if (auto failed = NozzleDistanceRange(s)) return failed;
  // The ducts' installation angle as its edit holds it (a refused angle stays stored).
  if (NozzleResultsOf(s.Nozzle_Mode) == NozzleResults::Ducts) {
    if (auto message = InstallAngleMessage(s.Nozzle_InstallAngle)) {
      return Fails(message->c_str(), "Edit28");
    }
  }
  // The outlet velocity of every window's pictures (35 m/s on the ceiling, else 30 m/s), so
  // that the texts and reports, which draw no picture first, never march a faster jet.
  // The ducts' velocity lines read the product data from 3 m/s on, as the walls' pictures do:
  // a slower outlet (no flow at all among them) is refused here.
  const NozzleResults results = NozzleResultsOf(s.Nozzle_Mode);
  const int fastest = results == NozzleResults::Ceiling ? 35 : 30;
  if (auto failed = NozzleOutletVelocityCheck(s, results == NozzleResults::Ducts, fastest)) {
    return failed;
  }
  // A flow per nozzle below 0 (from a negative air flow) blows no jet.
  if (!std::isgreaterequal(static_cast<double>(s.Nozzle_FlowPerNozzle), 0.0)) {
    return Fails("Определите расход воздуха через сопло !", "");
  }
  const float along = std::fmax(s.Room_Length, s.Room_Width);
  if (!FitsInRow(s.Nozzle_nb, s.Nozzle_OutletDiameter, along)) {
    return Fails(kTooManyTerminals, "Edit111");
  }
  return NozzleRowsInRoom(s);
}

namespace {

std::optional<platform::FailedCheck> NozzleTypeAndSizeCheck(const ProjectState& s) {
  if (!IsNozzleType(s.Nozzle_Type)) return Fails("Выберите тип сопла !", "ComboBox13");
  if (!IsNozzleSize(s.Nozzle_Type, s.Nozzle_SizeIndex)) {
    return Fails("Выберите размер сопла !", "ComboBox14");
  }
  return std::nullopt;
}

}  // namespace

std::optional<platform::FailedCheck> NozzleResultsCheck(const ProjectState& s) {
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  if (auto failed = CommonChecks(s)) return failed;
  const NozzleResults results = NozzleResultsOf(s.Nozzle_Mode);
  if (results == NozzleResults::None) {
    return Fails("Выберите способ раздачи воздуха !", "ComboBox15");
  }
  if (auto failed = JetAngleCheck(s)) return failed;
  if (auto failed = PlacementGivenCheck(s)) return failed;
  if (auto failed = NozzleWallMargins(s)) return failed;
  if (Nozzle_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  if (results == NozzleResults::Walls && TooCloseToCeiling(s, s.Nozzle_OutletDiameter)) {
    return Fails("Минимальное расстояние от сопла до потолка - 0,1м !", "Edit113");
  }
  if (results == NozzleResults::Ducts) {
    if (auto failed = DuctDiameterCheck(s)) return failed;
  }
  // The results read the outlet data of the type and size.
  if (auto failed = NozzleTypeAndSizeCheck(s)) return failed;
  return NozzleRangeCheck(s);
}

std::optional<platform::FailedCheck> NozzlePlanCheck(const ProjectState& s) {
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  if (auto failed = NozzleWallMargins(s)) return failed;
  if (auto failed = NozzleDistanceRange(s)) return failed;
  if (auto failed = NozzleRowsInRoom(s)) return failed;
  if (Nozzle_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  return std::nullopt;
}

std::optional<platform::FailedCheck> NozzleChoiceCheck(const ProjectState& s) {
  if (auto failed = NozzleTypeAndSizeCheck(s)) return failed;
  if (NozzleResultsOf(s.Nozzle_Mode) == NozzleResults::None) {
    return Fails("Выберите способ раздачи воздуха !", "ComboBox15");
  }
  return std::nullopt;
}

std::optional<platform::FailedCheck> ParallelJetsNotice(const ProjectState& s) {
  if (!IsWallMode(s.Nozzle_Mode) || s.Nozzle_nb <= 1) return std::nullopt;
  const double reach = s.Nozzle_Mode == kNozzleOneWall ? static_cast<double>(s.Room_Length)
                                                       : static_cast<double>(s.Room_Length) / 2;
  if (!(kParallelJetFactor * s.Nozzle_db < reach)) return std::nullopt;
  return platform::InputCheckFailed(
      "Из-за взаимодействия параллельных струй действительная длина выброса струи больше чем "
      "расчетная !",
      "");
}

NozzleResults NozzleResultsOf(int mode) {
  switch (mode) {
    case kNozzleOneWall:
    case kNozzleOppositeWalls:
      return NozzleResults::Walls;
    case kNozzleCeiling:
      return NozzleResults::Ceiling;
    case kNozzleOneDuct:
    case kNozzleTwoDucts:
      return NozzleResults::Ducts;
    default:
      return NozzleResults::None;
  }
}

}  // namespace mur5::nozzle
