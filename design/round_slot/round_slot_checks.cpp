#include "design/round_slot/round_slot_checks.h"

#include <cmath>

#include "design/round_slot/round_slot_placement.h"
#include "design/round_slot/round_slot_types.h"
#include "design/project/plausible_ranges.h"
#include "design/terminal/supply_temperature_check.h"

namespace mur5::round_slot {
namespace {

using platform::FirstFailedRow;
using platform::Refused;

constexpr double kMinMountHeight = 2.0;
// The highest flow per metre of a round slot diffuser, l/s·m: a few times the product tables'
// top.
constexpr double kLargestFlowPerMetre = 2000;
constexpr double kSmallestDuct = 0.15;  // m, the smallest duct of the smallest sizes

using platform::Fails;

// A wall distance below 0 puts a diffuser outside the room: the edit's own message.
std::optional<platform::FailedCheck> RoundSlotWallMargins(const ProjectState& s) {
  return FirstFailedRow({
      {true, s.DuctDiffuser_X1, Refused::Below, 0, "Определите расстояние от левой стены !",
       "Edit77"},
      {true, s.DuctDiffuser_X2, Refused::Below, 0, "Определите расстояние от правой стены !",
       "Edit78"},
      {true, s.DuctDiffuser_X3, Refused::Below, 0,
       "Задайте расстояние от нижней границы плана помещения !", "Edit79"},
      {true, s.DuctDiffuser_X4, Refused::Below, 0,
       "Задайте расстояние от верхней границы плана помещения !", "Edit80"},
  });
}

// Every placement distance, size and height within 1000 m.
std::optional<platform::FailedCheck> RoundSlotDistanceRange(const ProjectState& s) {
  return PlacementRangeCheck({s.DuctDiffuser_X1, s.DuctDiffuser_X2, s.DuctDiffuser_X3,
                              s.DuctDiffuser_X4, s.DuctDiffuser_dl, s.DuctDiffuser_db,
                              s.DuctDiffuser_Length, s.DuctDiffuser_Diameter,
                              s.DuctDiffuser_MountHeight});
}

// The diffusers of a duct across the width (by their centres, as the count edits place them)
// in the room: the placement check adds up only the ducts along the length.
std::optional<platform::FailedCheck> RoundSlotRowsInRoom(const ProjectState& s) {
  return PlacementRangeCheck({}, {{s.Room_Width, s.DuctDiffuser_X3, s.DuctDiffuser_X4,
                                   s.DuctDiffuser_nb, s.DuctDiffuser_db, 0, "Edit80"}});
}

}  // namespace

std::optional<std::string> RoundSlotMountHeightMessage(float height) {
  if (height < kMinMountHeight) return "Минимальная высота установки диффузора составляет 2.0м !";
  return std::nullopt;
}

std::optional<platform::FailedCheck> RoundSlotRangeCheck(const ProjectState& s) {
  if (auto failed = RoomSizeCheck(s)) return failed;
  if (auto failed = RoundSlotDistanceRange(s)) return failed;
  // The smallest duct of every size; below it the slots' pitch angle grows without bound (also
  // for a size outside the list, which has no range of its own).
  if (!AtLeast(s.DuctDiffuser_Diameter, kSmallestDuct)) {
    const auto message =
        RoundSlotDiameterMessage(s.DuctDiffuser_SizeIndex, s.DuctDiffuser_Diameter);
    return Fails(message ? message->c_str() : "Определите диаметр воздуховода !", "Edit75");
  }
  if (!AtMost(std::fabs(s.DuctDiffuser_FlowPerMetre), kLargestFlowPerMetre)) {
    return Fails("Максимальный расход воздуха через диффузор на 1 м длины 2000л/с !", "Edit86");
  }
  if (!FitsInRow(s.DuctDiffuser_nl, s.DuctDiffuser_Diameter, s.Room_Length)) {
    return Fails(kTooManyTerminals, "Edit81");
  }
  if (!FitsInRow(s.DuctDiffuser_nb, s.DuctDiffuser_Length, s.Room_Width)) {
    return Fails(kTooManyTerminals, "Edit82");
  }
  return RoundSlotRowsInRoom(s);
}

std::optional<platform::FailedCheck> RoundSlotResultsCheck(const ProjectState& s) {
  const int mode = s.DuctDiffuser_Mode;
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  if (auto failed = terminal::SupplyTemperatureMissing(s, "Edit87")) return failed;
  // In the stored floats, as the supply temperature is stored (°C + 273): equal temperatures
  // that no float holds exactly then compare equal.
  const float room = s.Room_Temperature + 273.0f;
  // Every jet of the results is traced down to the allowed velocity: none above 0 would never
  // end the trace.
  if (auto failed = FirstFailedRow({
          {mode >= 0 && mode < kRoundSlotHeatingMode, s.Supply_TemperatureK, Refused::Above, room,
           "Температура приточного воздуха для охлаждения должна быть ниже температуры воздуха !",
           "Edit87"},
          {mode == kRoundSlotHeatingMode, s.Supply_TemperatureK, Refused::NotAbove, room,
           "Температура приточного воздуха для отопления должна быть выше температуры воздуха !",
           "Edit87"},
          {true, s.Room_AllowedVelocity, Refused::NotAbove, 0,
           "Определите допустимую скорость воздуха в обслуживаемой зоне !", "Edit70"},
      })) {
    return failed;
  }
  if (auto message = AllowedVelocityRangeMessage(s.Room_AllowedVelocity)) {
    return Fails(message->c_str(), "Edit70");
  }
  constexpr const char* kNoPlacement = "Выберите размещение !";
  if (auto failed = FirstFailedRow({
          {true, s.DuctDiffuser_Diameter, Refused::Equal, 0, "Определите диаметр воздуховода !",
           "Edit75"},
          {true, s.DuctDiffuser_X1, Refused::Equal, 0, kNoPlacement, "Edit77"},
          {true, s.DuctDiffuser_X2, Refused::Equal, 0, kNoPlacement, "Edit78"},
          {true, s.DuctDiffuser_X3, Refused::Equal, 0, kNoPlacement, "Edit79"},
          {true, s.DuctDiffuser_X4, Refused::Equal, 0, kNoPlacement, "Edit80"},
          {true, double(s.DuctDiffuser_nl), Refused::Equal, 0, kNoPlacement, "Edit81"},
          {true, double(s.DuctDiffuser_nb), Refused::Equal, 0, kNoPlacement, "Edit82"},
          {true, s.DuctDiffuser_MountHeight, Refused::Equal, 0, kNoPlacement, "Edit85"},
      })) {
    return failed;
  }
  if (auto failed = RoundSlotWallMargins(s)) return failed;
  // What the edits refuse and keep stored: a diameter outside its size's range, a duct
  // mounted below 2.0 m.
  if (auto message = RoundSlotDiameterMessage(s.DuctDiffuser_SizeIndex, s.DuctDiffuser_Diameter)) {
    return Fails(message->c_str(), "Edit75");
  }
  if (auto message = RoundSlotMountHeightMessage(s.DuctDiffuser_MountHeight)) {
    return Fails(message->c_str(), "Edit85");
  }
  // No flow leaves a diffuser without a slotted length or a flow per metre.
  if (auto failed = FirstFailedRow({
          {true, s.DuctDiffuser_Length, Refused::NotAbove, 0,
           "Определите длину воздухораспределителя !", "Edit76"},
          {true, s.DuctDiffuser_FlowPerMetre, Refused::NotAbove, 0,
           "Определите расход воздуха через диффузор на 1 м длины !", ""},
      })) {
    return failed;
  }
  if (auto failed = RoundSlotRangeCheck(s)) return failed;
  if (DuctDiffuser_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  if (auto failed = FirstFailedRow({
          {true, s.DuctDiffuser_MountHeight, Refused::Above, s.Room_Height,
           "Высота установки диффузора превышает высоту помещения !", "Edit85"},
          {mode == 0 || mode == 1, double(s.DuctDiffuser_nl), Refused::Above, 1,
           "Расчет действителен только для одного воздуховода !", "Edit81"},
      })) {
    return failed;
  }
  return RoundSlotChoiceCheck(s);
}

std::optional<platform::FailedCheck> RoundSlotPlanCheck(const ProjectState& s) {
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  if (auto failed = RoundSlotWallMargins(s)) return failed;
  if (auto failed = RoundSlotDistanceRange(s)) return failed;
  if (auto failed = RoundSlotRowsInRoom(s)) return failed;
  if (DuctDiffuser_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  return std::nullopt;
}

std::optional<platform::FailedCheck> RoundSlotChoiceCheck(const ProjectState& s) {
  if (s.DuctDiffuser_Series != 0) return Fails("Выберите тип диффузора !", "ComboBox9");
  if (!IsRoundSlotSize(s.DuctDiffuser_SizeIndex)) {
    return Fails("Выберите размер диффузора !", "ComboBox10");
  }
  if (!IsRoundSlotMode(s.DuctDiffuser_Mode)) {
    return Fails("Выберите способ раздачи воздуха !", "ComboBox11");
  }
  return std::nullopt;
}

}  // namespace mur5::round_slot
