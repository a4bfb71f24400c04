#pragma once
// The pieces of the results texts that the three nozzle windows share (walls, ceiling, ducts):
// the supply and criteria lines, the outlet lines, the jet velocities, the pressure drop with
// the sound blocks, and the legend. Every piece begins with its own line break, so a window's
// text is its head followed by the pieces it shows; each window keeps its own head and its own
// choice of velocity routine (wall_nozzle_results_text.h for the walls).

#include <optional>
#include <string>

#include "design/lookup/table_source.h"
#include "design/nozzle/nozzle_data_values.h"
#include "design/nozzle/nozzle_room_sound.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::nozzle {

// The working difference dT = Supply_TemperatureK − (Room_Temperature + 273), the sum rounded
// to a 32-bit value first, K. The windows, their drawings and their reports compute for heating
// when it is above 0; equal temperatures count as cooling.
double SupplyDifference(const ProjectState& s);
bool IsHeatingSupply(const ProjectState& s);

// Told in place of the size line, in every nozzle text and report, for a type or size index
// outside the tables (only an edited project file holds one).
inline constexpr const char* kNozzleSizeUnknownLine =
    "Типоразмер сопла не определен : тип или размер сопла вне данных изделия";

// "Типоразмер сопла : %s" and "     Размер : %s" of the type and size (the wall and ceiling
// windows' first line); kNozzleSizeUnknownLine outside the tables.
std::string NozzleSizeLine(const ProjectState& s);

// "\nУгол раскрытия струи : %1.0f°".
std::string JetAngleLine(const ProjectState& s);

// A blank line; the allowed velocity, the room and supply temperatures and dT; a blank line.
std::string SupplyCriteriaLines(const ProjectState& s);

// The flow per nozzle (Vol), the outlet area (Aeff) and, with an outlet area, the outlet
// velocity (veff).
std::string OutletLines(const ProjectState& s);

// vH1 at the occupied zone and vH2 at the floor, each "= %1.2fм/с" from 0.1 m/s on and
// "< 0.10м/с" below (the 32-bit value against the double 0.1).
std::string JetVelocityLines(float vH1, float vH2);

// Why the pressure drop or the sound levels (the nozzle's power and the room level made from
// it) are missing from `data`, in one line without a line break: the key and the range of the
// product data it lies outside ("Потери давления не вычисляются : veff = 5.96м/с вне данных
// изделия ( 7 - 30м/с )"), or that the nozzle has no product data; nothing when the value is
// there. The windows and the pages tell it alike.
std::optional<std::string> NozzleDptMissingLine(const ProjectState& s,
                                                const NozzleDataValues& data);
std::optional<std::string> NozzleSoundMissingLine(const ProjectState& s,
                                                  const NozzleDataValues& data);

// Everything after the velocities: the pressure drop with one decimal below 25 Pa and none
// from 25 Pa on; a blank line; the fan and duct noise and the reverberation time when above 0;
// the sound power of one nozzle (a blank line, its heading and two lines of bands); the room
// level at the listener (x, Room_Width / 2, Room_OccupiedZoneHeight) (a blank line, its
// heading with the zone height and two lines of bands with NR). The mounting says "осевая" or
// "перпендикулярнaя": by Nozzle_Mounting on the walls and the ceiling, always the latter on the
// ducts, which also take the sound power and pressure drop of that mounting. A pressure drop or
// a sound power that is missing is told by its missing line in its place (the sound's after
// the criteria). A product database or table that cannot be read is
// the error, and no text is made.
platform::Result<std::string> NozzleDataLines(
    NozzleWindow window, const ProjectState& s, float listenerX,
    const lookup::TableSource& tables = lookup::KeptTables());

// What a wall or ceiling window's text shows of its own: its supply line ("\nПриток воздуха :
// …"; empty: none), its jet velocities with their status (shown for 0), the lines that follow
// them (the ceiling's vertical throw) and the listener's x for the room sound.
struct NozzleTextParts {
  const char* supplyLine = "";
  int velocityStatus = 1;
  float vH1 = 0, vH2 = 0;
  std::string afterVelocities;
  float listenerX = 0;
};

// The text of "Результаты" of the wall and ceiling windows: the type and size, the supply line,
// the jet angle, the criteria and outlet lines, the velocities and what follows them, then the
// data lines of `window`. A product database or table that cannot be read is the error.
platform::Result<std::string> NozzleResultText(
    NozzleWindow window, const ProjectState& s, const NozzleTextParts& parts,
    const lookup::TableSource& tables = lookup::KeptTables());

// The legend of "Спецификация": the symbols of the results, a blank line and the placement
// symbols. The wall and ceiling windows show the same legend (its X3 and X4 speak of the
// wall); the duct window names the duct's height and the installation angle and lists X1 and
// X2 as well.
std::string NozzleLegendText(NozzleWindow window);

}  // namespace mur5::nozzle
