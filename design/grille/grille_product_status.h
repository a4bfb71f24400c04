#pragma once
// Statuses of the grille routines that read product data (pressure drop, sound power, room
// sound level). The result text and the report show a routine's values only for status 0.
// A missing database or table is no status: it is the error the routine returns, naming the
// file and the table, and it ends the command.

namespace mur5::grille {

inline constexpr int kGrilleValueFound = 0;
// A key outside the tables: the free-area velocity, the pressure drop, the regulator opening or
// the duct velocity class.
inline constexpr int kGrilleOutOfRange = 1;
// The table ends before a row it needs, or a cell it needs is empty.
inline constexpr int kGrilleNoData = 2;
// The room level cannot be formed: a room without volume.
inline constexpr int kGrilleNoSoundLevel = 3;
// The listener stands at a grille (nearer than sound::kNearestListener): no room level.
inline constexpr int kGrilleListenerAtSource = 4;

}  // namespace mur5::grille
