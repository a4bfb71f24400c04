#include "design/nozzle/nozzle_room_sound.h"

#include "design/nozzle/nozzle_data_status.h"
#include "design/nozzle/nozzle_directivity.h"
#include "design/nozzle/nozzle_sound_power.h"
#include "design/nozzle/nozzle_types.h"
#include "design/sound/design_room_sound.h"
#include "design/sound/wall_directivity.h"

namespace mur5::nozzle {
namespace {

// One row along the room width at (x, z), and with `twins` a second row `gap` further along
// the length.
std::optional<std::vector<sound::SoundPoint>> Rows(const ProjectState& s, float x, float z,
                                                   bool twins, float gap) {
  return sound::GridSources(x, s.Nozzle_X3, gap, s.Nozzle_db, twins ? 2 : 1, s.Nozzle_nb, z);
}

}  // namespace

std::optional<std::vector<sound::SoundPoint>> NozzleSoundSources(NozzleWindow window,
                                                                 const ProjectState& s) {
  switch (window) {
    case NozzleWindow::Wall:
      return Rows(s, 0, s.Nozzle_MountHeight, s.Nozzle_Mode == kNozzleOppositeWalls,
                  s.Room_Length);
    case NozzleWindow::Ceiling:
      return Rows(s, s.Nozzle_X1, s.Room_Height, false, 0);
    case NozzleWindow::Duct:
      break;
  }
  return Rows(s, s.Nozzle_X1, s.Nozzle_MountHeight, s.Nozzle_Mode == kNozzleTwoDucts,
              s.Nozzle_DuctGap);
}

platform::Result<int> LpaSupply(NozzleWindow window, const ProjectState& s, float x, float y,
                                float z, sound::BandValues& lp, float& lpa, int& nr,
                                const lookup::TableSource& tables) {
  sound::BandValues lw{};
  float lwa = 0;
  const bool axial = window != NozzleWindow::Duct && s.Nozzle_Mounting == 0;
  auto status = axial ? Nozzle_Axial_Lw(s, lw, lwa, tables) : Nozzle_Branch_Lw(s, lw, lwa, tables);
  if (!status || *status != kNozzleValueFound) return status;

  const sound::BandValues q = sound::DirectivityFactors(
      window == NozzleWindow::Wall ? sound::smerni_faktor_vogal : smerni_faktor_strop,
      s.Nozzle_OutletArea);
  const auto level = sound::DesignRoomLevel(s, lw, q, NozzleSoundSources(window, s), {x, y, z});
  if (!level) {
    return level.error() == sound::NoRoomLevel::ListenerAtSource ? kNozzleListenerAtSource
                                                                 : kNozzleNoSoundLevel;
  }
  lp = level->lp;
  lpa = level->lpa;
  nr = level->nr;
  return kNozzleValueFound;
}

}  // namespace mur5::nozzle
