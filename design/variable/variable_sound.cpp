#include "design/variable/variable_sound.h"

#include "design/sound/ceiling_directivity.h"
#include "design/sound/room_sound.h"
#include "design/sound/sound_rating.h"

namespace mur5::variable {

bool DiffuserInstallationSound(const ProjectState& s, float base,
                               const sound::BandValues& relative, float area, float x, float y,
                               float z, InstallationSound& out) {
  sound::BandValues power{};
  for (int b = 0; b < sound::kBandCount; ++b) {
    const double level = static_cast<double>(base) + relative[b] + s.Criteria_SoundIncrease;
    power[b] = level < 0 ? 0.0f : static_cast<float>(level);
  }
  const sound::BandValues q = sound::DirectivityFactors(sound::smerni_faktor_strop, area);
  const sound::RoomAcoustics room{s.Room_Length, s.Room_Width, s.Room_Height,
                                  s.Criteria_ReverberationTime};
  sound::RoomSound level;
  if (!sound::RoomSoundLevel(
          power, q,
          sound::GridSources(s.VarDiffuser_X1, s.VarDiffuser_X3, s.VarDiffuser_dl, s.VarDiffuser_db,
                             s.VarDiffuser_nl, s.VarDiffuser_nb, s.Room_Height),
          {x, y, z}, room, level)) {
    return false;
  }
  out.lw = power;
  out.lwa = sound::AWeightedPower(power);
  out.lp = level.lp;
  out.lpa = level.lpa;
  out.nr = level.nr;
  return true;
}

}  // namespace mur5::variable
