#pragma once
// The room level of a terminal installation in the design's room, as every terminal's sound
// routine forms it: the room's size (Room_Length, Room_Width, Room_Height) and the
// reverberation time of the criteria (Criteria_ReverberationTime) around the shared chain.

#include <optional>
#include <vector>

#include "design/project/project_state.h"
#include "design/sound/room_sound.h"

namespace mur5::sound {

// The level at `listener` of `sources`, each radiating `lw` with the factors `q`, in the
// design's room; none without sources (a grid too large to form) or where RoomSoundLevel
// forms no level.
std::optional<RoomSound> DesignRoomLevel(const ProjectState& s, const BandValues& lw,
                                         const BandValues& q,
                                         const std::optional<std::vector<SoundPoint>>& sources,
                                         const SoundPoint& listener);

// Hands the terminal's sound power `lw` and the `level` at the listener out as the sound
// routines' outputs: LW per band, LWA, Lp per band, LpA and NR.
void HandOutSound(const BandValues& lw, const RoomSound& level, BandValues& lwOut, float& lwa,
                  BandValues& lp, float& lpa, int& nr);

}  // namespace mur5::sound
