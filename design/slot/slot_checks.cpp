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

}  // namespace

std::optional<platform::FailedCheck> SlotRangeCheck(const ProjectState& s) {
  if (auto failed = RoomSizeCheck(s)) return failed;
  if (auto failed = PlacementRangeCheck({s.SlotDiffuser_X1, s.SlotDiffuser_X2, s.SlotDiffuser_X3,
                                         s.SlotDiffuser_X4, s.SlotDiffuser_dl, s.SlotDiffuser_db,
                                         s.SlotDiffuser_MountHeight})) {
    return failed;
  }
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
  if (s.Air_RatePerArea == 0) return Fails("Определите требуемый воздухообмен !", "Edit49");
  if (s.Room_AllowedSoundLevel == 0) {
    return Fails("Определите допустимый уровень звукового давления в обслуживаемой зоне !",
                 "Edit52");
  }
  if (s.SlotDiffuser_Length == 0) {
    return Fails("Определите длину воздухораспределителя !", "Edit68");
  }
  if (auto failed = SlotRangeCheck(s)) return failed;
  if (SlotDiffuser_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  // Every wall distance of the mode's page at least the 0.1 m its edit asks for: the edits
  // keep a refused distance, and below 0 a diffuser would stand outside the room.
  struct Margin {
    bool used;
    float value;
    const char* text;
    const char* focus;
  };
  const bool ceiling = IsSlotCeilingMode(mode);
  const Margin margins[] = {
      {ceiling, s.SlotDiffuser_X1, "Минимальное расстояние от левой стены - 0.1м !", "Edit53"},
      {ceiling, s.SlotDiffuser_X2, "Минимальное расстояние от правой стены - 0.1м !", "Edit54"},
      {ceiling || wall, s.SlotDiffuser_X3, "Минимальное расстояние от нижней стены - 0.1м !",
       wall ? "Edit62" : "Edit55"},
      {ceiling || wall, s.SlotDiffuser_X4, "Минимальное расстояние от верхней стены - 0.1м !",
       wall ? "Edit63" : "Edit56"},
  };
  for (const Margin& m : margins) {
    if (m.used && m.value < kMinSlotWallDistance) return Fails(m.text, m.focus);
  }
  if (rows && s.SlotDiffuser_nl == 0) {
    return Fails("Определите количество диффузоров вдоль длинной стены помещения !", "Edit57");
  }
  if ((IsSlotCoolingMode(mode) || IsSlotHeatingMode(mode)) && s.SlotDiffuser_nb == 0) {
    return Fails("Определите количество диффузоров вдоль короткой стены помещения !",
                 wall ? "Edit64" : "Edit58");
  }
  if (wall && s.SlotDiffuser_MountHeight == 0) {
    return Fails("Определите высоту установки диффузора !", "Edit66");
  }
  if (auto failed = SlotAboveCeiling(s)) return failed;
  if ((IsSlotCoolingMode(mode) || IsSlotHeatingMode(mode)) && s.SlotDiffuser_FlowPerMetre == 0) {
    return Fails("Определите расход воздуха через диффузор на 1 м длины !", wall ? "Edit67" : "");
  }
  // In the stored floats, as the supply temperature is stored (°C + 273): equal temperatures
  // that no float holds exactly then compare equal.
  const float room = s.Room_Temperature + 273.0f;
  if (IsSlotCoolingMode(mode) && room < s.Supply_TemperatureK) {
    return Fails(
        "Температура приточного воздуха для охлаждения должна быть ниже температуры воздуха !",
        "Edit88");
  }
  if (IsSlotHeatingMode(mode) && room >= s.Supply_TemperatureK) {
    return Fails(
        "Температура приточного воздуха для отопления должна быть выше температуры воздуха !",
        "Edit88");
  }
  if (mode == kSlotCoolOneSide && s.SlotDiffuser_nl > 2) {
    return Fails("Расчет верен только для одного или двух диффузоров ( nl=1 / nl=2 ) !", "Edit57");
  }
  if (mode == kSlotCoolUnequal && s.SlotDiffuser_nl > 1) {
    return Fails("Расчет верен только для одного диффузора ( nl=1 ) !", "Edit57");
  }
  if (mode == kSlotCoolTwoSides && s.SlotDiffuser_Type == kSlotSeriesVE15) {
    return Fails("Этот расчет не подходит для данного типа воздухораспределителя !", "ComboBox6");
  }
  if (auto failed = SlotSeriesAndSlotsCheck(s)) return failed;
  if (auto failed = OverlappingDiffusers(s)) return failed;
  return TwoSidedHeatingSlots(s);
}

}  // namespace mur5::slot
