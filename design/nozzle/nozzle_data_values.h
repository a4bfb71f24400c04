#pragma once
// The values every nozzle window and report shows after the jet: the pressure drop of one
// nozzle, its sound power and the sound level they make in the room, each from the routine of
// the nozzle's mounting (axial or perpendicular). The window texts and the printed pages format
// the same values in their own words.

#include <optional>

#include "design/lookup/table_source.h"
#include "design/nozzle/nozzle_room_sound.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"

namespace mur5::nozzle {

struct NozzleSoundPower {
  sound::BandValues lw{};
  float lwa = 0;
};

struct NozzleRoomSound {
  sound::BandValues lp{};
  float lpa = 0;
  int nr = 0;
};

// Each value is there when its routine's status is 0; the statuses say why one is not.
struct NozzleDataValues {
  bool perpendicular = false;  // the mounting the values are of
  std::optional<float> dpt;    // Pa
  std::optional<NozzleSoundPower> power;
  std::optional<NozzleRoomSound> room;
  int dptStatus = 0;  // nozzle_data_status.h
  int powerStatus = 0;
  bool listenerAtSource = false;  // no room level: the listener stands at a nozzle
};

// Perpendicular by Nozzle_Mounting (not 0) on the walls and the ceiling, always on the ducts.
bool IsPerpendicularMounting(NozzleWindow window, const ProjectState& s);

// The mounting's words in the pressure-drop line and the sound power heading:
// "перпендикулярнaя установка" ("a" Latin, as the texts have always had it) or
// "осевая установка".
const char* NozzleMountingWords(bool perpendicular);

// The pressure drop, the sound power and the room level at the listener (x, Room_Width / 2,
// Room_OccupiedZoneHeight), m; the room level is asked for whatever the sound power gave (it
// forms its own). A product database or table that cannot be read is the error.
platform::Result<NozzleDataValues> NozzleDataOf(
    NozzleWindow window, const ProjectState& s, float listenerX,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::nozzle
