/*
 * Judges the stored ceiling diffuser design and reports the first failure as a message with the
 * control to focus; an empty optional means it passed. DiffuserResultsCheck and DiffuserPlanCheck
 * both run the room check, then DiffuserRangeCheck, then the placement check, and the results
 * check adds the criteria, the edits and the counts around them. DiffuserChoiceCheck comes last
 * and only for the results command. The order of the tests decides which message the user sees,
 * and some later tests rely on earlier ones.
 */
#include "design/terminal/diffuser_validation.h"

#include "design/project/plausible_ranges.h"
#include "design/terminal/diffuser_plan.h"
#include "design/terminal/diffuser_types.h"
#include "design/terminal/supply_temperature_check.h"
#include "design/terminal/terminal_placement.h"
#include "platform/core/text.h"

namespace mur5::terminal {
namespace {

using platform::FirstFailedRow;
using platform::Refused;

using platform::Fails;

// As a float, 2.6 is about 2.5999999, which is below the double 2.6, hence the slack. The upper
// bounds 5.0 and 4.0 are exact in a float and need none.
constexpr double kMinHeight = 2.599999;
constexpr double kMaxResultsHeight = 5.0;
constexpr double kMaxAutoHeight = 4.0;
constexpr double kMinVelocity = 0.1;

}  // namespace

platform::FailedCheck DiffuserMinimumSpacingMessage(const char* focus) {
  return platform::InputCheckFailed(
      platform::Format("Минимальное расстояние между диффузорами %1.1fм !", kMinDiffuserSpacing),
      focus);
}

// Index 0..3 stands for X1..X4. The extern declarations in the header give these const arrays and
// pointers external linkage; without them they would be local to this file.
const char* const kWallDistanceBlank[4] = {
    "Определите расстояние от стены X1 !",
    "Определите расстояние от стены X2 !",
    "Определите расстояние от стены X3 !",
    "Определите расстояние от стены X4 !",
};

const char* const kOneDiffuserQuestion =
    "Tarvo MUR разместила один диффузор. Нажмите OK, чобы продолжить.";
const char* const kOneDiffuserCaption = "Предупреждение";

// The wall distances are tested for a negative value first, so that the message names the edit at
// fault. The row across the width comes last: with X3 = 3.5, two diffusers and db = 3, the second
// centre lies at 6.5 m and a 6 m wide room refuses it. X3 = 1.5 and X4 = 1 pass with the same db,
// although they add up to 5.5 m only.
std::optional<platform::FailedCheck> DiffuserRangeCheck(const ProjectState& s) {
  // 0 means not given, which DiffuserResultsCheck reports with its own message.
  if (s.Room_AllowedVelocity != 0) {
    if (auto message = AllowedVelocityRangeMessage(s.Room_AllowedVelocity)) {
      return Fails(*message, "Edit13");
    }
  }
  // A wall distance below 0 puts a diffuser outside the room: its edit's message.
  if (auto failed = FirstFailedRow({
          {true, s.Diffuser_X1, Refused::Below, 0, kWallDistanceBlank[0], "Edit17"},
          {true, s.Diffuser_X2, Refused::Below, 0, kWallDistanceBlank[1], "Edit18"},
          {true, s.Diffuser_X3, Refused::Below, 0, kWallDistanceBlank[2], "Edit19"},
          {true, s.Diffuser_X4, Refused::Below, 0, kWallDistanceBlank[3], "Edit20"},
      })) {
    return failed;
  }
  if (auto failed = PlacementRangeCheck({s.Diffuser_X1, s.Diffuser_X2, s.Diffuser_X3, s.Diffuser_X4,
                                         s.Diffuser_dl, s.Diffuser_db})) {
    return failed;
  }
  if (auto message = DiffuserFlowRangeMessage(s.Diffuser_FlowPerDiffuser)) {
    return Fails(message->c_str(), "");
  }
  if (auto message = OccupiedZoneRangeMessage(s.Room_OccupiedZoneHeight, s.Room_Height)) {
    return Fails(message->c_str(), "");
  }
  // The damper's track bar gives 0 … 100 %.
  if (!AtLeast(s.Diffuser_Opening, 0) || !AtMost(s.Diffuser_Opening, 100)) {
    return Fails("Положение регулятора выходит за пределы ( 0% ... 100% ) !", "");
  }
  // A type or size outside the table does not fail here: its outline size is 0.
  // DiffuserChoiceCheck refuses it, so the automatic selection still runs with type 7.
  const auto size = static_cast<float>(DiffuserOutlineSize(s.Diffuser_Type, s.Diffuser_SizeIndex));
  // A count below 1 is "Выберите размещение !" of the results check.
  if (s.Diffuser_nl > 0 && !FitsInRow(s.Diffuser_nl, size, s.Room_Length)) {
    return Fails(kTooManyTerminals, "Edit21");
  }
  if (s.Diffuser_nb > 0 && !FitsInRow(s.Diffuser_nb, size, s.Room_Width)) {
    return Fails(kTooManyTerminals, "Edit22");
  }
  // The diffusers across the width, by their centres, in the room: the placement check adds
  // up only the length.
  return PlacementRangeCheck({}, {{s.Room_Width, s.Diffuser_X3, s.Diffuser_X4, s.Diffuser_nb,
                                   s.Diffuser_db, 0, "Edit20"}});
}

std::optional<platform::FailedCheck> DiffuserResultsCheck(const ProjectState& s,
                                                          const DiffuserPlacementEdits& edits,
                                                          DiffuserCommand command) {
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  const bool results = command == DiffuserCommand::Results;
  const double maxHeight = results ? kMaxResultsHeight : kMaxAutoHeight;
  // A height that is not a number fails too.
  if (!(s.Room_Height >= kMinHeight && s.Room_Height <= maxHeight)) {
    // The bounds are written out in these texts and must be changed together with the constants.
    return Fails(results ? "Высота помещения выходит за пределы ( 2.6м <= Высота <= 5.0м ) !"
                         : "Высота помещения выходит за пределы ( 2.6м <= Высота <= 4.0м ) !",
                 "");
  }
  // A room shorter or narrower than the 2 m its edits refuse (and keep).
  if (auto failed = RoomSizeCheck(s)) return failed;
  // 0 marks a missing value, so a room temperature of exactly 0 °C is refused too.
  if (s.Room_Temperature == 0) {
    return Fails("Определите оптимальную температуру помещения !", "Edit12");
  }
  // Has to precede the comparison below: a supply temperature never entered is 0 K and would pass
  // as colder than the room.
  if (auto failed = SupplyTemperatureMissing(s, "Edit90")) return failed;
  // In the stored floats, as the supply temperature is stored (°C + 273): equal temperatures
  // that no float holds exactly then compare equal.
  if (s.Room_Temperature + 273.0f < s.Supply_TemperatureK) {
    return Fails(
        "Температура приточного воздуха для охлаждения должна быть ниже температуры воздуха !",
        "Edit90");
  }
  // Comes before the minimum test, since 0 is also below 0.1 and would get the wrong message.
  if (s.Room_AllowedVelocity == 0) {
    return Fails("Определите допустимую скорость воздуха в обслуживаемой зоне !", "Edit13");
  }
  if (results && s.Room_AllowedVelocity < kMinVelocity) {
    return Fails("Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,1м/c !",
                 "Edit13");
  }
  if (s.Room_AllowedSoundLevel == 0) {
    return Fails("Определите допустимый уровень звукового давления в обслуживаемой зоне !",
                 "Edit26");
  }
  // Comes before the placement check because impossible distances can still add up: in a 10 m room
  // X1 = −1, X2 = 1 and four spacings of 2.5 m make exactly 10.
  if (auto failed = DiffuserRangeCheck(s)) return failed;
  // Ties the length axis only: 1 + 4 × 2 + 1 fills a 10 m room, while X2 = 1.002 is refused.
  if (Diffuser_PlacementCheck(s) == 0) return InconsistentPlacementMessage();

  struct Given {
    bool given;
    const char* text;
    const char* focus;
  };
  // The row order is the order of the messages: with x2 and x4 both blank, X2 is reported.
  const Given placement[] = {
      {edits.x1, kWallDistanceBlank[0], "Edit17"},
      {edits.x2, kWallDistanceBlank[1], "Edit18"},
      {edits.x3, kWallDistanceBlank[2], "Edit19"},
      {edits.x4, kWallDistanceBlank[3], "Edit20"},
      {edits.nl, "Определите количество диффузоров вдоль длинной стены помещения !", "Edit21"},
      {edits.nb, "Определите количество диффузоров вдоль короткой стены помещения !", "Edit22"},
      {edits.dl, "Определите расстояние по длине помещения !", "Edit23"},
      {edits.db, "Определите расстояние по ширине помещения !", "Edit24"},
  };
  for (const Given& g : placement) {
    if (!g.given) return Fails(g.text, g.focus);
  }
  // Still needed after the placement check: nl = 0 with dl = −8 gives 1 + (−1) × (−8) + 1 = 10,
  // which adds up.
  if (s.Diffuser_nl < 1) return Fails("Выберите размещение !", "Edit21");
  if (s.Diffuser_nb < 1) return Fails("Выберите размещение !", "Edit22");
  // The results window reads the product data by type and size; the automatic selection
  // chooses its own.
  if (results) return DiffuserChoiceCheck(s);
  return std::nullopt;
}

// Blank edits, counts below 1 and an unknown type or size are not tested here; DrawDiffuserPlan
// then leaves out the outlines and keeps the remaining centre lines.
std::optional<platform::FailedCheck> DiffuserPlanCheck(const ProjectState& s) {
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  if (auto failed = DiffuserRangeCheck(s)) return failed;
  if (Diffuser_PlacementCheck(s) == 0) return InconsistentPlacementMessage();
  return std::nullopt;
}

std::optional<platform::FailedCheck> DiffuserChoiceCheck(const ProjectState& s) {
  // The type goes first: the size list of an unknown type is empty, so every size would be blamed
  // instead.
  if (!IsDiffuserType(s.Diffuser_Type)) return Fails("Выберите тип диффузора !", "ComboBox3");
  const auto sizes = static_cast<int>(DiffuserSizeLabels(s.Diffuser_Type).size());
  // Type 0 has six sizes, so index 6 is refused; type 3 has twelve, so 11 passes.
  if (s.Diffuser_SizeIndex < 0 || s.Diffuser_SizeIndex >= sizes) {
    return Fails("Выберите размер диффузора !", "ComboBox4");
  }
  return std::nullopt;
}

}  // namespace mur5::terminal
