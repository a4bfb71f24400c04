#pragma once
// Sound pressure level in the room from the grilles of the design: every grille of the row on
// the supply wall (and its twin on the opposite wall with Grille_SupplyMode 1) radiates the
// sound power of one grille (grille_sound_power.h) with the directivity of a wall outlet.

#include <optional>
#include <vector>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "design/sound/room_sound.h"
#include "platform/core/error.h"

namespace mur5::grille {

// The grille centres, in grille order, each grille's twin on the opposite wall (supply mode 1)
// right after it: (0, X3 + B / 2 + n · (B + db), Hm) and (L, the same y, Hm); nothing for more
// than sound::kMaxGridSources grilles (only a damaged project holds so many).
std::optional<std::vector<sound::SoundPoint>> GrilleSoundSources(const ProjectState& s);

// Lp per band (dB), LpA (dB(A)) and NR at the listener (x, y, z, m) for grilles of free area
// a0 (m²), written only with status 0 (grille_product_status.h). The status of the grille's
// sound power is passed on (1 also for a free area of 0 or less or an unknown regulator);
// 4 for a listener at a grille (nearer than sound::kNearestListener), 3 when no level can be
// formed otherwise (a room without volume). A missing database or table is the error. The result
// text and the report pass x = 0, y = Room_Width / 2, z = Room_OccupiedZoneHeight and a0 =
// Grille_A0.
platform::Result<int> LpaSupply(const ProjectState& s, float x, float y, float z, float a0,
                                sound::BandValues& lp, float& lpa, int& nr,
                                const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::grille
