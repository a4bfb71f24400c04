#pragma once
// What the DE-11 / ZA-11VA results page and its printed report share: the type label, the case
// of the design (which throw routine answers it) and one run of that routine with everything it
// found, the throw line, and the pressure drop and sound of the design as it stands.

#include <optional>
#include <string>

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/sound/octave_bands.h"
#include "platform/core/error.h"

namespace mur5::variable {

// "DE-11 125" … "DE-11 800" for VarDiffuser_Type 0, "ZA-11VA 125" … "ZA-11VA 800" for 1; empty
// for another type or a size outside 0 … 8.
std::string De11TypeLabel(int type, int sizeIndex);

// The throw routine that answers the design, chosen by the type, the set-angle, attached-jet,
// set-washer and set-initial-angle flags (any value but 0 counts as set) and heating or
// cooling. An attached jet while heating has none. The blade angle as a function of dtz is the
// results page's own case and is not chosen here.
enum class De11Routine {
  None,
  CoolingCeileff,  // attached jet, cooling (both types)
  CoolingAuto,     // DE-11, angle searched, cooling
  HeatingAuto,     // DE-11, angle searched, heating
  Cooling,         // at VarDiffuser_BladeAngle: DE-11 set angle, ZA-11VA set initial angle
  Heating,         // at VarDiffuser_BladeAngle: DE-11 set angle, ZA-11VA set washers
  StartingAngle,   // ZA-11VA, cooling, start angle searched
  MetalRings,      // ZA-11VA, heating, washer count searched
};
De11Routine De11RoutineOf(const ProjectState& s);

// One run of a routine: its status and, with kVarFound (and the heating search's kHeatNoAngle),
// what it found. The set-angle routines report VarDiffuser_BladeAngle as their angle.
struct De11Throw {
  int status = -1;  // -1: no routine
  float angle = 0;
  float startAngle = 0;
  int washers = 0;
  float h1 = 0;
};
platform::Result<De11Throw> RunDe11Routine(
    const ProjectState& s, De11Routine routine,
    const lookup::TableSource& tables = lookup::KeptTables());

// "Выброс диффузора : h1 > %1.1fм" with the mounting height when h1 exceeds it, else
// "Выброс диффузора : h1 < 1.0м" below 1 m, else "Выброс диффузора : h1 = %1.1fм".
std::string De11ThrowLine(float h1, float mountHeight);

// Pressure drop and sound at the blade angle `bladeAngle` (°; the page passes the angle it
// prints: the one a search found, else the stored one), with the listener at (VarDiffuser_X1,
// VarDiffuser_X3, Room_OccupiedZoneHeight); each with its routine's status.
struct De11Acoustics {
  int dptStatus = -1;
  float dpt = 0;
  int soundStatus = -1;
  sound::BandValues lw{};
  float lwa = 0;
  sound::BandValues lp{};
  float lpa = 0;
  int nr = 0;
};
platform::Result<De11Acoustics> De11DropAndSound(
    const ProjectState& s, float bladeAngle,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable
