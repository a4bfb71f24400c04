#pragma once
// Statuses of the DE-11 and ZA-11VA results routines. 0 writes the outputs; every other status
// writes nothing. The key statuses 1 … 5 mean what each routine's header says (the same number
// means a different key in the cooling and the heating throw); the ones below are common to all.
// A missing database or table is no status: it is the error, naming the file and the table, and
// it ends the command.

namespace mur5::variable {

inline constexpr int kVarFound = 0;
// The start-angle search accepts not even 30°: the cooling throw there already reaches the
// occupied zone.
inline constexpr int kVarNoStartAngle = 6;
// A table ends before a row or field of its grid.
inline constexpr int kVarNoData = 7;
// A size index outside 0 … 8 (only an edited project file holds one).
inline constexpr int kVarUnknownSize = 8;
// The sound routines of both series: the listener stands at a diffuser (nearer than
// sound::kNearestListener); the sound power alone is written, no room level.
inline constexpr int kVarListenerAtSource = 9;

}  // namespace mur5::variable
