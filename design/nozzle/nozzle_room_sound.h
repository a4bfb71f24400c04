#pragma once
// Sound pressure level in the room from the nozzles of the design, one routine for the three
// nozzle windows: each nozzle radiates the sound power of one nozzle (nozzle_sound_power.h)
// from the centre of its outlet, through the room chain of every terminal (design/sound).
//   wall    (modes 0, 1): the wall outlets' directivity; the row on the left wall (x = 0) at
//           Nozzle_MountHeight, in mode 1 a twin of each nozzle on the opposite wall (x = L);
//   ceiling (mode 2): the nozzles' own directivity (nozzle_directivity.h); the row at
//           x = Nozzle_X1 under the ceiling (z = Room_Height, whatever the mounting height);
//   duct    (modes 3, 4): the nozzles' own directivity; the row on the duct at x = Nozzle_X1,
//           Nozzle_MountHeight, in mode 4 a twin on the second duct at X1 + Nozzle_DuctGap.
// Nozzle i of a row stands at y = Nozzle_X3 + i · Nozzle_db, i = 0 … Nozzle_nb − 1.

#include <optional>
#include <vector>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "design/sound/room_sound.h"
#include "platform/core/error.h"

namespace mur5::nozzle {

enum class NozzleWindow { Wall, Ceiling, Duct };

// The nozzle positions of `window` in double, each nozzle of the first row followed by its twin;
// nothing for more than sound::kMaxGridSources nozzles (only a damaged project holds so many).
// The room level sums them in this order, with the distances in double.
std::optional<std::vector<sound::SoundPoint>> NozzleSoundSources(NozzleWindow window,
                                                                 const ProjectState& s);

// Lp per band (dB), LpA (dB(A)) and NR at the listener (x, y, z, m), written only with status 0
// (nozzle_data_status.h). The sound power is axial for the wall and the ceiling with
// Nozzle_Mounting 0 and perpendicular otherwise (always for the duct); its status is passed on.
// 4 for a listener at a nozzle (nearer than sound::kNearestListener), 3 when no level can be
// formed otherwise (a room without volume, levels beyond any rating). No nozzle gives 0 dB in every
// band, the LpA of that spectrum and NR 8. A missing database or table is the error. The windows
// and their reports pass y = Room_Width / 2, z = Room_OccupiedZoneHeight and x = 0 (wall) or
// Nozzle_X1.
platform::Result<int> LpaSupply(NozzleWindow window, const ProjectState& s, float x, float y,
                                float z, sound::BandValues& lp, float& lpa, int& nr,
                                const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::nozzle
