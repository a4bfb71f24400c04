#pragma once
// The room level of a terminal installation in the design's room, as every terminal's sound
// routine forms it: the room's size (Room_Length, Room_Width, Room_Height) and the
// reverberation time of the criteria (Criteria_ReverberationTime) around the shared chain.

#include <expected>
#include <optional>
#include <vector>

#include "design/project/project_state.h"
#include "design/sound/room_sound.h"

namespace mur5::sound {

// Why a room level is missing: the listener stands at a terminal (closer than
// kNearestListener), or no level can be formed at all (no sources, a room without volume).
enum class NoRoomLevel { ListenerAtSource, NotFormed };

// The level at `listener` of `sources`, each radiating `lw` with the factors `q`, in the
// design's room; NotFormed without sources (a grid too large to form) or where RoomSoundLevel
// forms no level for another reason than the listener's place. `distance` as the family holds it.
std::expected<RoomSound, NoRoomLevel> DesignRoomLevel(
    const ProjectState& s, const BandValues& lw, const BandValues& q,
    const std::optional<std::vector<SoundPoint>>& sources, const SoundPoint& listener,
    SourceDistance distance = SourceDistance::As32Bit);

// Hands the terminal's sound power `lw` and the `level` at the listener out as the sound
// routines' outputs: LW per band, LWA, Lp per band, LpA and NR.
void HandOutSound(const BandValues& lw, const RoomSound& level, BandValues& lwOut, float& lwa,
                  BandValues& lp, float& lpa, int& nr);
// The sound power alone (LW per band and LWA), for a listener at a terminal.
void HandOutPower(const BandValues& lw, BandValues& lwOut, float& lwa);

}  // namespace mur5::sound
