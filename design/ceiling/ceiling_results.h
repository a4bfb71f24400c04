#pragma once
// The results of a RA-5, RE-1 or DA-1 design, computed from the project by the series' fits and
// sound routine: what the window's result text and the printed report show, each in its own
// words. A value whose routine refuses is left empty.

#include <optional>
#include <vector>

#include "design/ceiling/ceiling_series.h"
#include "design/ceiling/ceiling_sound.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::ceiling {

// dtL / dtz after the jet path `x` m, named `path` ("L=dl/2+H1", "L=X1+H1", "L=X2+H" …).
struct CeilingRatio {
  const char* path = "";
  float x = 0;
  float ratio = 0;
};

struct CeilingResults {
  float dtz = 0;  // supply minus room temperature, K (the sum room + 273 held as a float)
  float h1 = 0;   // ceiling to the top of the occupied zone, m
  std::optional<float> vH1;  // between the diffusers (more than one along the length), m/s
  // In its place the jet velocity w between the diffusers, m/s, where it lies past the
  // depth-decay curves of the RE-1 or the DA-1.
  std::optional<float> vH1OutsideW;
  // The jet to the nearer side wall: its path to the top of the zone and to the floor, m, and
  // the velocities there, m/s.
  float zonePath = 0, floorPath = 0;
  std::optional<float> vLZone, vLFloor;
  // Half the spacing (more than one along the length), then the wall nearer by X1 ≤ X2 (X1 on
  // a tie), at the zone and at the floor.
  std::vector<CeilingRatio> ratios;
  std::optional<float> dpt;                 // Pa
  std::optional<DiffuserSound> sound;       // at (Diffuser_X1, Diffuser_X3, occupied-zone height)
  std::optional<std::string> soundOutside;  // the line in its place beyond the sound data
};

// Calls each routine once, in the order of the texts. A sound database or table that cannot be
// read is the error.
platform::Result<CeilingResults> ComputeCeilingResults(
    const ProjectState& s, CeilingSeries series,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::ceiling
