#pragma once
// Sound power of one nozzle per octave band (63 … 8000 Hz, dB) and its A-weighted value LWA
// (dB(A)), from the table "GY4_lw" of GY4lw.sqlite: eight rows, one spectrum per operating
// point of the nozzle series (the same rows for both types, every size and both mountings),
// eight fields the bands, an empty cell read as 0 dB. The key finds the row on a grid written
// here: the flow per nozzle by type and size for axial mounting, the outlet velocity by duct
// velocity class for perpendicular mounting. Criteria_SoundIncrease (fan and duct noise) is
// added to every band; the bands are not limited below.
//
// lw and lwa are written only with status 0 (nozzle_data_status.h), all or none. Status 1,
// before the table is opened, for a key outside its grid (both ends inside) or a type, size or
// class outside the tables; 2 for a table with fewer rows or fields than it needs. A missing
// database or table is the error.

#include <optional>

#include "design/lookup/table_source.h"
#include "design/nozzle/nozzle_data_status.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"

namespace mur5::nozzle {

// The grid of the mounting's key: the flow per nozzle (l/s) of Nozzle_Type and Nozzle_SizeIndex
// when axial, the outlet velocity (m/s) of Nozzle_DuctVelocityClass when perpendicular; nothing
// for a type, size or class outside the tables.
std::optional<NozzleKeyRange> NozzleLwKeyRange(const ProjectState& s, bool perpendicular);

// Axial mounting: the key Nozzle_FlowPerNozzle (l/s) on the grid of Nozzle_Type and
// Nozzle_SizeIndex (ZU-4 rows 0 … 6, RO-5 rows 0 … 7).
platform::Result<int> Nozzle_Axial_Lw(const ProjectState& s, sound::BandValues& lw, float& lwa,
                                      const lookup::TableSource& tables = lookup::KeptTables());

// Perpendicular mounting: the key veff (nozzle_pressure_drop.h) on the grid of
// Nozzle_DuctVelocityClass (rows 0 … 7). A grid value without an exact binary form (6.3 m/s
// and the like) is never hit exactly, and at the lowest value of a class the 32-bit key can
// lie just below the grid.
platform::Result<int> Nozzle_Branch_Lw(const ProjectState& s, sound::BandValues& lw, float& lwa,
                                       const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::nozzle
