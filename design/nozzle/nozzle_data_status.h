#pragma once
// Statuses of the nozzle routines that read product data (pressure drop, sound power, room
// sound level). The result texts and the reports show a routine's values only for status 0;
// otherwise one line says why in their place (nozzle_results_text.h). A missing database or
// table is no status:
// it is the error the routine returns, naming the file and the table, and it ends the command.

namespace mur5::nozzle {

inline constexpr int kNozzleValueFound = 0;
// A key outside its grid (the outlet velocity, the flow per nozzle), or a nozzle type, size or
// duct velocity class outside the tables (only an edited project file holds one).
inline constexpr int kNozzleOutOfRange = 1;
// The table ends before a row it needs, or lacks the field it needs.
inline constexpr int kNozzleNoData = 2;
// The room level cannot be formed: a room without volume, levels beyond any rating.
inline constexpr int kNozzleNoSoundLevel = 3;
// The listener stands at a nozzle (nearer than sound::kNearestListener): no room level.
inline constexpr int kNozzleListenerAtSource = 4;

// The first and the last key of a product table's grid (both inside it).
struct NozzleKeyRange {
  double low = 0;
  double high = 0;
};

}  // namespace mur5::nozzle
