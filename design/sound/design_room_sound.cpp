#include "design/sound/design_room_sound.h"

#include "design/sound/sound_rating.h"

namespace mur5::sound {

std::expected<RoomSound, NoRoomLevel> DesignRoomLevel(
    const ProjectState& s, const BandValues& lw, const BandValues& q,
    const std::optional<std::vector<SoundPoint>>& sources, const SoundPoint& listener,
    SourceDistance distance) {
  if (!sources) return std::unexpected(NoRoomLevel::NotFormed);
  if (ListenerAtSource(*sources, listener)) return std::unexpected(NoRoomLevel::ListenerAtSource);
  const RoomAcoustics room{s.Room_Length, s.Room_Width, s.Room_Height,
                           s.Criteria_ReverberationTime};
  RoomSound level;
  if (!RoomSoundLevel(lw, q, *sources, listener, room, level, distance)) {
    return std::unexpected(NoRoomLevel::NotFormed);
  }
  return level;
}

void HandOutPower(const BandValues& lw, BandValues& lwOut, float& lwa) {
  lwOut = lw;
  lwa = AWeightedPower(lw);
}

void HandOutSound(const BandValues& lw, const RoomSound& level, BandValues& lwOut, float& lwa,
                  BandValues& lp, float& lpa, int& nr) {
  lwOut = lw;
  lwa = AWeightedPower(lw);
  lp = level.lp;
  lpa = level.lpa;
  nr = level.nr;
}

}  // namespace mur5::sound
