#include "design/nozzle/nozzle_room_sound.h"

#include "design/nozzle/nozzle_data_status.h"
#include "design/nozzle/nozzle_directivity.h"
#include "design/nozzle/nozzle_sound_power.h"
#include "design/nozzle/nozzle_types.h"
#include "design/sound/design_room_sound.h"
#include "design/sound/wall_directivity.h"

namespace mur5::nozzle {
namespace {

// The nozzles of one row along the room width at (x, z), nozzle i at y = Nozzle_X3 + i ·
// Nozzle_db; with `twins` each followed by its twin `gap` further along the length, so that the
// energies are summed nozzle by nozzle. The positions stay in double: the nozzle windows hold
// no 32-bit source position.
std::optional<std::vector<sound::SoundPoint>> Rows(const ProjectState& s, float x, float z,
                                                   bool twins, float gap) {
  if (static_cast<long long>(s.Nozzle_nb) * (twins ? 2 : 1) > sound::kMaxGridSources) {
    return std::nullopt;
  }
  std::vector<sound::SoundPoint> sources;
  const double twinX = static_cast<double>(x) + gap;
  for (int i = 0; i < s.Nozzle_nb; ++i) {
    const double y = s.Nozzle_X3 + static_cast<double>(i) * s.Nozzle_db;
    sources.push_back({x, y, z});
    if (twins) sources.push_back({twinX, y, z});
  }
  return sources;
}

}  // namespace

std::optional<std::vector<sound::SoundPoint>> NozzleSoundSources(NozzleWindow window,
                                                                 const ProjectState& s) {
  switch (window) {
    case NozzleWindow::Wall:
      return Rows(s, 0, s.Nozzle_MountHeight, s.Nozzle_Mode == kNozzleOppositeWalls, s.Room_Length);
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
  const auto level = sound::DesignRoomLevel(s, lw, q, NozzleSoundSources(window, s), {x, y, z},
                                            sound::SourceDistance::InDouble);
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
