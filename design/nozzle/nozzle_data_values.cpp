/*
 * Gathers pressure drop, sound power and room sound level for one results window. The mounting is
 * settled first and picks the branch or axial routine for the first two; the room level follows.
 * Each routine returns either an error, which ends the whole call, or a status, which decides
 * whether its values are copied into the result.
 */
#include "design/nozzle/nozzle_data_values.h"

#include "design/nozzle/nozzle_data_status.h"
#include "design/nozzle/nozzle_pressure_drop.h"
#include "design/nozzle/nozzle_sound_power.h"

namespace mur5::nozzle {
namespace {

platform::Result<int> PressureDrop(bool perpendicular, const ProjectState& s, float& dpt,
                                   const lookup::TableSource& tables) {
  if (perpendicular) return Nozzle_Branch_dpt(s, dpt, tables);
  return Nozzle_Axial_dpt(s, dpt);
}

platform::Result<int> SoundPower(bool perpendicular, const ProjectState& s, sound::BandValues& lw,
                                 float& lwa, const lookup::TableSource& tables) {
  if (perpendicular) return Nozzle_Branch_Lw(s, lw, lwa, tables);
  return Nozzle_Axial_Lw(s, lw, lwa, tables);
}

}  // namespace

const char* NozzleMountingWords(bool perpendicular) {
  return perpendicular ? "перпендикулярнaя установка" : "осевая установка";
}

// The duct window counts as perpendicular whatever mounting is stored, so a leftover
// Nozzle_Mounting of 0 cannot select the axial routines there.
bool IsPerpendicularMounting(NozzleWindow window, const ProjectState& s) {
  return window == NozzleWindow::Duct || s.Nozzle_Mounting != 0;
}

platform::Result<NozzleDataValues> NozzleDataOf(NozzleWindow window, const ProjectState& s,
                                                float listenerX,
                                                const lookup::TableSource& tables) {
  NozzleDataValues v;
  v.perpendicular = IsPerpendicularMounting(window, s);

  float dpt = 0;
  auto dptStatus = PressureDrop(v.perpendicular, s, dpt, tables);
  if (!dptStatus) return std::unexpected(dptStatus.error());
  v.dptStatus = *dptStatus;
  // A nonzero status leaves v.dpt as constructed and the later values are still computed.
  if (*dptStatus == 0) v.dpt = dpt;

  NozzleSoundPower power;
  auto lwStatus = SoundPower(v.perpendicular, s, power.lw, power.lwa, tables);
  if (!lwStatus) return std::unexpected(lwStatus.error());
  v.powerStatus = *lwStatus;
  if (*lwStatus == 0) v.power = power;

  NozzleRoomSound room;
  // The listener stands at mid-width, at the height of the occupied zone: 3 m across in a 6 m wide
  // room.
  auto lpStatus = LpaSupply(window, s, listenerX, static_cast<float>(0.5 * s.Room_Width),
                            s.Room_OccupiedZoneHeight, room.lp, room.lpa, room.nr, tables);
  if (!lpStatus) return std::unexpected(lpStatus.error());
  if (*lpStatus == 0) v.room = room;
  // Of the nonzero statuses only this one is passed on; the others just leave v.room unset.
  v.listenerAtSource = *lpStatus == kNozzleListenerAtSource;
  return v;
}

}  // namespace mur5::nozzle
