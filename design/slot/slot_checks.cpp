#include "design/slot/slot_checks.h"

#include <cmath>
#include <utility>
#include <vector>

#include "design/slot/slot_bodies.h"
#include "design/slot/slot_placement.h"
#include "design/slot/slot_types.h"
#include "design/project/plausible_ranges.h"
#include "design/terminal/supply_temperature_check.h"
#include "design/project/shown_number.h"
#include "platform/core/text.h"

namespace mur5::slot {
namespace {

using platform::FirstFailedRow;
using platform::Refused;

using platform::Fails;

// A wall diffuser whose slot stands above the ceiling (h > H − b1/2, b1 the width of one slot):
// its jet would start outside the room. The edit only warns below 0.1 m, since a jet close to
// the ceiling is what the attached wall jet is drawn for.
std::optional<platform::FailedCheck> SlotAboveCeiling(const ProjectState& s) {
  if (!IsSlotWallMode(s.SlotDiffuser_Mode) || !IsSlotSeries(s.SlotDiffuser_Type)) {
    return std::nullopt;
  }
  // The highest height as the float a typed height is kept in, as the edit's own test.
  const float top =
      platform::ToStoredFloat(static_cast<double>(s.Room_Height) -
                              0.5 * static_cast<double>(SingleSlotWidth(s.SlotDiffuser_Type)));
  if (!(s.SlotDiffuser_MountHeight > top)) return std::nullopt;
  return Fails("Минимальное расстояние от потолка - 0.1м !", "Edit66");
}

// Neighbouring diffusers that overlap: a spacing below 0 on an axis with more than one of them
// (the count solvers keep such a spacing, and the ceiling modes check only the length axis
// against the room). The count edit of the axis gets the focus.
std::optional<platform::FailedCheck> OverlappingDiffusers(const ProjectState& s) {
  const bool wall = IsSlotWallMode(s.SlotDiffuser_Mode);
  if (!wall && s.SlotDiffuser_nl > 1 && s.SlotDiffuser_dl < 0) {
    return Fails(ShownPlaceLine("Диффузоры перекрывают друг друга по длине помещения "
                                "( dl=%1.2fм ) !",
                                static_cast<double>(s.SlotDiffuser_dl)),
                 "Edit57");
  }
  if (s.SlotDiffuser_nb > 1 && s.SlotDiffuser_db < 0) {
    return Fails(ShownPlaceLine("Диффузоры перекрывают друг друга по ширине помещения "
                                "( db=%1.2fм ) !",
                                static_cast<double>(s.SlotDiffuser_db)),
                 wall ? "Edit64" : "Edit58");
  }
  return std::nullopt;
}

// Warm air to both sides at 60° leaves through pairs of slots: RO-13 and ZU-14 with two or
// four (the slot list keeps to them, but a change of series starts it again at one slot).
std::optional<platform::FailedCheck> TwoSidedHeatingSlots(const ProjectState& s) {
  if (s.SlotDiffuser_Mode != kSlotHeatTwoSides) return std::nullopt;
  const int slots = SlotsOfIndex(s.SlotDiffuser_SlotCountIndex);
  if (s.SlotDiffuser_Type != kSlotSeriesVE15 && (slots == 2 || slots == 4)) return std::nullopt;
  return Fails(
      "Расчет в две стороны ( 60° ) верен только для диффузоров с двумя или четырьмя щелями "
      "( RO-13/2, RO-13/4, ZU-14/2, ZU-14/4 ) !",
      s.SlotDiffuser_Type == kSlotSeriesVE15 ? "ComboBox6" : "ComboBox7");
}

// The highest flow per metre of a slot diffuser, l/s·m: several times the product tables' top.
constexpr double kLargestFlowPerMetre = 1000;

// Every wall distance of the mode's page at least the 0.1 m its edit asks for: the edits keep
// a refused distance, and below 0 a diffuser would stand outside the room.
std::optional<platform::FailedCheck> SlotWallMargins(const ProjectState& s) {
  const bool wall = IsSlotWallMode(s.SlotDiffuser_Mode);
  const bool ceiling = IsSlotCeilingMode(s.SlotDiffuser_Mode);
  const double least = kMinSlotWallDistance;
  return FirstFailedRow({
      {ceiling, s.SlotDiffuser_X1, Refused::Below, least,
       "Минимальное расстояние от левой стены - 0.1м !", "Edit53"},
      {ceiling, s.SlotDiffuser_X2, Refused::Below, least,
       "Минимальное расстояние от правой стены - 0.1м !", "Edit54"},
      {ceiling || wall, s.SlotDiffuser_X3, Refused::Below, least,
       "Минимальное расстояние от нижней стены - 0.1м !", wall ? "Edit62" : "Edit55"},
      {ceiling || wall, s.SlotDiffuser_X4, Refused::Below, least,
       "Минимальное расстояние от верхней стены - 0.1м !", wall ? "Edit63" : "Edit56"},
  });
}

// Every placement distance and the height within 1000 m.
std::optional<platform::FailedCheck> SlotDistanceRange(const ProjectState& s) {
  return PlacementRangeCheck({s.SlotDiffuser_X1, s.SlotDiffuser_X2, s.SlotDiffuser_X3,
                              s.SlotDiffuser_X4, s.SlotDiffuser_dl, s.SlotDiffuser_db,
                              s.SlotDiffuser_MountHeight});
}

// The ceiling page's diffusers across the width in the room: the placement check adds up the
// ceiling's rows along the length and the wall page's row, not this.
std::optional<platform::FailedCheck> SlotRowsInRoom(const ProjectState& s) {
  const int across = IsSlotCeilingMode(s.SlotDiffuser_Mode) ? s.SlotDiffuser_nb : 0;
  return PlacementRangeCheck({}, {{s.Room_Width, s.SlotDiffuser_X3, s.SlotDiffuser_X4, across,
                                   s.SlotDiffuser_db, s.SlotDiffuser_Length, "Edit56"}});
}

}  // namespace

std::optional<platform::FailedCheck> SlotRangeCheck(const ProjectState& s) {
  if (auto failed = RoomSizeCheck(s)) return failed;
  if (auto failed = SlotDistanceRange(s)) return failed;
  const std::vector<std::string> length = SlotLengthMessages(s.SlotDiffuser_Length, s.Room_Width);
  if (!length.empty()) return Fails(length.front().c_str(), "Edit68");
  if (!std::isfinite(s.SlotDiffuser_Length)) {
    return Fails("Определите длину воздухораспределителя !", "Edit68");
  }
  const bool wall = IsSlotWallMode(s.SlotDiffuser_Mode);
  // The damper's track bar gives 0 … 100 %; a file may hold anything.
  if (!AtLeast(s.SlotDiffuser_Opening, 0) || !AtMost(s.SlotDiffuser_Opening, 100)) {
    return Fails("Положение регулятора выходит за пределы ( 0% ... 100% ) !", "");
  }
  if (!AtMost(std::fabs(s.SlotDiffuser_FlowPerMetre), kLargestFlowPerMetre)) {
    return Fails("Максимальный расход воздуха через диффузор на 1 м длины 1000л/с !",
                 wall ? "Edit67" : "");
  }
  if (!FitsInRow(s.SlotDiffuser_nl, 0, s.Room_Length)) return Fails(kTooManyTerminals, "Edit57");
  if (!FitsInRow(s.SlotDiffuser_nb, s.SlotDiffuser_Length, s.Room_Width)) {
    return Fails(kTooManyTerminals, wall ? "Edit64" : "Edit58");
  }
  return std::nullopt;
}

std::optional<std::string> SlotMountHeightMessage(float height, float roomHeight) {
  // The highest mount height as the float a typed height is kept in, so that 2.9 m passes in a
  // 3.0 m room.
  if (height > platform::ToStoredFloat(static_cast<double>(roomHeight) - kMinSlotWallDistance)) {
    return "Минимальное расстояние от потолка - 0.1м !";
  }
  return std::nullopt;
}

namespace {

std::optional<platform::FailedCheck> SlotSeriesAndSlotsCheck(const ProjectState& s) {
  if (!IsSlotSeries(s.SlotDiffuser_Type)) return Fails("Выберите тип диффузора !", "ComboBox6");
  const auto slots = static_cast<int>(SlotCountLabels(s.SlotDiffuser_Type).size());
  if (s.SlotDiffuser_SlotCountIndex < 0 || s.SlotDiffuser_SlotCountIndex >= slots) {
    return Fails("Выберите число щелей !", "ComboBox7");
  }
  return std::nullopt;
}

}  // namespace

std::optional<platform::FailedCheck> SlotPlanCheck(const ProjectState& s) {
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  if (auto failed = SlotDistanceRange(s)) return failed;
  if (SlotDiffuser_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  if (auto failed = SlotWallMargins(s)) return failed;
  return SlotRowsInRoom(s);
}

std::optional<platform::FailedCheck> SlotChoiceCheck(const ProjectState& s) {
  if (auto failed = SlotSeriesAndSlotsCheck(s)) return failed;
  if (s.SlotDiffuser_Mode < 0 || s.SlotDiffuser_Mode >= kSlotModeCount) {
    return Fails("Выберите способ раздачи воздуха !", "ComboBox8");
  }
  return std::nullopt;
}

std::optional<platform::FailedCheck> SlotResultsCheck(const ProjectState& s) {
  const int mode = s.SlotDiffuser_Mode;
  const bool wall = IsSlotWallMode(mode);
  // The ceiling modes with a row count: all but 8, the one diffuser blowing both ways.
  const bool rows = IsSlotCeilingMode(mode) && mode != kSlotCoolUnequal;
  const bool blown = IsSlotCoolingMode(mode) || IsSlotHeatingMode(mode);
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  if (s.Room_Temperature == 0) {
    return Fails("Определите оптимальную температуру помещения !", "Edit47");
  }
  if (auto failed = terminal::SupplyTemperatureMissing(s, "Edit88")) return failed;
  // Every jet outline is bounded by this velocity: a negative one would never be reached.
  if (!(s.Room_AllowedVelocity > 0)) {
    return Fails("Определите допустимую скорость воздуха в обслуживаемой зоне !", "Edit48");
  }
  if (auto message = AllowedVelocityRangeMessage(s.Room_AllowedVelocity)) {
    return Fails(message->c_str(), "Edit48");
  }
  if (auto failed = FirstFailedRow({
          {true, s.Air_RatePerArea, Refused::Equal, 0, "Определите требуемый воздухообмен !",
           "Edit49"},
          {true, s.Room_AllowedSoundLevel, Refused::Equal, 0,
           "Определите допустимый уровень звукового давления в обслуживаемой зоне !", "Edit52"},
          {true, s.SlotDiffuser_Length, Refused::Equal, 0,
           "Определите длину воздухораспределителя !", "Edit68"},
      })) {
    return failed;
  }
  if (auto failed = SlotRangeCheck(s)) return failed;
  if (SlotDiffuser_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  if (auto failed = SlotWallMargins(s)) return failed;
  if (auto failed = SlotRowsInRoom(s)) return failed;
  if (auto failed = FirstFailedRow({
          {rows, static_cast<double>(s.SlotDiffuser_nl), Refused::Equal, 0,
           "Определите количество диффузоров вдоль длинной стены помещения !", "Edit57"},
          {blown, static_cast<double>(s.SlotDiffuser_nb), Refused::Equal, 0,
           "Определите количество диффузоров вдоль короткой стены помещения !",
           wall ? "Edit64" : "Edit58"},
          {wall, s.SlotDiffuser_MountHeight, Refused::Equal, 0,
           "Определите высоту установки диффузора !", "Edit66"},
      })) {
    return failed;
  }
  if (auto failed = SlotAboveCeiling(s)) return failed;
  // The temperatures in the stored floats, as the supply temperature is stored (°C + 273):
  // equal temperatures that no float holds exactly then compare equal.
  const float room = s.Room_Temperature + 273.0f;
  if (auto failed = FirstFailedRow({
          {blown, s.SlotDiffuser_FlowPerMetre, Refused::Equal, 0,
           "Определите расход воздуха через диффузор на 1 м длины !", wall ? "Edit67" : ""},
          {IsSlotCoolingMode(mode), room, Refused::Below, s.Supply_TemperatureK,
           "Температура приточного воздуха для охлаждения должна быть ниже температуры воздуха !",
           "Edit88"},
          {IsSlotHeatingMode(mode), room, Refused::NotBelow, s.Supply_TemperatureK,
           "Температура приточного воздуха для отопления должна быть выше температуры воздуха !",
           "Edit88"},
          {mode == kSlotCoolOneSide, static_cast<double>(s.SlotDiffuser_nl), Refused::Above, 2,
           "Расчет верен только для одного или двух диффузоров ( nl=1 / nl=2 ) !", "Edit57"},
          {mode == kSlotCoolUnequal, static_cast<double>(s.SlotDiffuser_nl), Refused::Above, 1,
           "Расчет верен только для одного диффузора ( nl=1 ) !", "Edit57"},
          {mode == kSlotCoolTwoSides, static_cast<double>(s.SlotDiffuser_Type), Refused::Equal,
           kSlotSeriesVE15, "Этот расчет не подходит для данного типа воздухораспределителя !",
           "ComboBox6"},
      })) {
    return failed;
  }
  if (auto failed = SlotSeriesAndSlotsCheck(s)) return failed;
  if (auto failed = OverlappingDiffusers(s)) return failed;
  return TwoSidedHeatingSlots(s);
}

}  // namespace mur5::slot
