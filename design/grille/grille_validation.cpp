#include "design/grille/grille_validation.h"

#include <cmath>

#include "design/grille/grille_catalogue.h"
#include "design/grille/grille_placement.h"
#include "design/project/plausible_ranges.h"
#include "design/terminal/supply_temperature_check.h"

namespace mur5::grille {
namespace {

// The fastest outlet velocity (m/s, flow per grille over its effective area) that the results
// take. Grilles blow a few metres a second; the program's fastest terminals, its nozzles, are
// refused above 35 m/s. Nothing a grille can blow comes near 50 m/s (its pressure drop alone
// would be several kilopascals), while a flow typed or stored beyond it sends the jets' marches
// kilometres out before their velocity falls to the room's.
constexpr double kFastestGrilleOutlet = 50;

// The blade angles of the thermostatic characteristic (Grille_AngleBlades), °.
constexpr float kFlattestBlades = -10;
constexpr float kSteepestBlades = -53;

using platform::Fails;  // the results' checks move no focus
using platform::FirstFailedRow;
using platform::Refused;

// The wall distances at least the 0.1 m their edits take (they keep a refused distance), with
// the edits' messages and focus.
std::optional<platform::FailedCheck> GrilleWallMargins(const ProjectState& s) {
  if (auto failed = LowerWallDistanceCheck(s)) return failed;
  return UpperWallDistanceCheck(s);
}

// Every distance and the height within 1000 m (the placement check, with the wall distances
// at least 0.1 m, keeps the row in the room).
std::optional<platform::FailedCheck> GrillePlacementRange(const ProjectState& s) {
  return PlacementRangeCheck({s.Grille_X3, s.Grille_X4, s.Grille_db, s.Grille_MountHeight});
}

}  // namespace

std::optional<platform::FailedCheck> GrillePlanCheck(const ProjectState& s) {
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  if (auto failed = GrilleWallMargins(s)) return failed;
  if (auto failed = GrillePlacementRange(s)) return failed;
  if (Grille_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  return std::nullopt;
}

std::optional<platform::FailedCheck> GrilleChoiceCheck(const ProjectState& s) {
  if (!IsGrilleType(s.Grille_Type)) return Fails("Выберите тип решетки !");
  const auto sizes = static_cast<int>(GrilleSizeLabels(s.Grille_Type).size());
  if (s.Grille_SizeIndex < 0 || s.Grille_SizeIndex >= sizes) {
    return Fails("Выберите размер решетки !");
  }
  if (s.Grille_SupplyMode != 0 && s.Grille_SupplyMode != 1) {
    return Fails("Выберите способ раздачи воздуха !");
  }
  return std::nullopt;
}

std::optional<platform::FailedCheck> GrilleResultsCheck(const ProjectState& s) {
  if (auto failed = PlausibleRoomCheck(s)) return failed;
  // A room below the 2 m its edits refuse (and keep).
  if (auto failed = RoomSizeCheck(s)) return failed;
  if (s.Room_Temperature == 0) return Fails("Определите оптимальную температуру помещения !");
  if (auto failed = terminal::SupplyTemperatureMissing(s, "")) return failed;
  const double dT = static_cast<double>(s.Supply_TemperatureK) - 273.0 - s.Room_Temperature;
  if (auto failed = FirstFailedRow({
          {true, dT, Refused::Below, -15,
           "Максимальная рабочая разность температур для охлаждения -15°C !", ""},
          {true, dT, Refused::Above, 15,
           "Максимальная рабочая разность температур для отопления +15°C !", ""},
          {true, s.Room_AllowedVelocity, Refused::Equal, 0,
           "Определите допустимую скорость воздуха в обслуживаемой зоне !", ""},
          {true, s.Room_AllowedVelocity, Refused::Below, 0.1,
           "Минимальное значение допустимой скорости воздуха в обслуживаемой зоне - 0,1м/c !", ""},
      })) {
    return failed;
  }
  if (auto message = AllowedVelocityRangeMessage(s.Room_AllowedVelocity)) {
    return Fails(*message);  // above 10 m/s: no jet is traced down to it
  }
  if (s.Room_AllowedSoundLevel == 0) {
    return Fails("Определите допустимый уровень звукового давления в обслуживаемой зоне !");
  }
  const bool thermostatic = IsThermostaticGrille(s.Grille_Type);
  const float angle = s.Grille_JetAngle;
  // An angle that is no number (a damaged file) is no angle of any type, nor of isothermal air.
  if (!std::isfinite(angle)) {
    return Fails(dT > 0
                     ? "Угол выпуска струи для отопления должен быть в пределах от  0° дo -30° !"
                     : "Угол выпуска струи для охлаждения должен быть в пределах от  0° дo 30° !");
  }
  // The thermostatic blades turn only as far as their characteristic goes (the tab sets the
  // angle from it before "Вычислить"); a stored angle beyond it is no setting of theirs.
  if (thermostatic && (angle < kSteepestBlades || angle > kFlattestBlades)) {
    return Fails(
        "Угол выпуска струи термостатической решетки должен быть в пределах от -10° до -53° !");
  }
  // No grille blows backwards, isothermal air neither.
  if (std::fabs(angle) > 90) {
    return Fails(dT > 0
                     ? "Угол выпуска струи для отопления должен быть в пределах от  0° дo -30° !"
                     : "Угол выпуска струи для охлаждения должен быть в пределах от  0° дo 30° !");
  }
  if (dT < 0 && !thermostatic && (angle < 0 || angle > 30)) {
    return Fails("Угол выпуска струи для охлаждения должен быть в пределах от  0° дo 30° !");
  }
  if (dT > 0 && !thermostatic && (angle > 0 || angle < -30)) {
    return Fails("Угол выпуска струи для отопления должен быть в пределах от  0° дo -30° !");
  }
  // The results read the grille's product data by its type and its size: neither may be
  // missing.
  if (!IsGrilleType(s.Grille_Type)) return Fails("Выберите тип решетки !");
  if (!(s.Grille_A0 > 0) || !(s.Grille_H > 0)) return Fails("Выберите размер решетки !");
  // A mounting height below the floor (which a file may hold) is no placement either: the jet
  // outlines would be walked from under the room.
  constexpr const char* kNoPlacement = "Выберите размещение !";
  if (auto failed = FirstFailedRow({
          {true, s.Grille_X3, Refused::Equal, 0, kNoPlacement, ""},
          {true, s.Grille_X4, Refused::Equal, 0, kNoPlacement, ""},
          {true, static_cast<double>(s.Grille_nb), Refused::Equal, 0, kNoPlacement, ""},
          {true, s.Grille_MountHeight, Refused::NotAbove, 0, kNoPlacement, ""},
      })) {
    return failed;
  }
  if (auto failed = GrilleWallMargins(s)) return failed;
  if (auto failed = GrillePlacementRange(s)) return failed;
  if (Grille_PlacementCheck(s) == 0) return terminal::InconsistentPlacementMessage();
  // The regulator's track bar gives 0 … 100 %; a file may hold anything.
  if (!AtLeast(s.Grille_Opening, 0) || !AtMost(s.Grille_Opening, 100)) {
    return Fails("Положение регулятора выходит за пределы ( 0% ... 100% ) !");
  }
  // A flow below 0 (a file may hold any) blows no jet: every page of the window refuses it.
  if (std::isless(s.Grille_FlowPerGrille, 0.0f)) {
    return Fails("Определите расход воздуха через решетку !");
  }
  // Not a number fails too (quietly compared): it is no velocity at all.
  const double veff = 0.001 * static_cast<double>(s.Grille_FlowPerGrille) / s.Grille_A0;
  if (!std::islessequal(veff, kFastestGrilleOutlet)) {
    return Fails("Скорость воздуха в живом сечении решетки превышает 50м/с !");
  }
  const double ceilingGap = static_cast<double>(s.Room_Height) - s.Grille_MountHeight -
                            0.5 * static_cast<double>(s.Grille_H);
  if (ceilingGap < 0.1) return Fails("Минимальное расстояние от решетки до потолка - 0,1м !");
  return std::nullopt;
}

}  // namespace mur5::grille
