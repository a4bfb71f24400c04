#pragma once
// The two-stage throw look-up of the DE-11 and ZA-11VA that the cooling and the heating throw
// run on their own tables and grids: stage 1 turns two keys into a value s, stage 2 turns s
// and the blade angle into the throw h1; each stage a two-key look-up (de11_tables.h). And the
// angle search over it: whole degrees downwards from the top angle until the throw h ≤ H1 =
// VarDiffuser_MountHeight − Room_OccupiedZoneHeight.

#include <optional>
#include <span>

#include "design/lookup/band.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::variable {

// The tables and stage-2 grids of one throw.
struct ThrowStages {
  const char* base;  // database
  int stageOneKind;
  int stageTwoKind;
  std::span<const double> sGrid;  // stage-2 rows
  int sOutside;                   // status for an s in no row
  std::span<const double> angleGrid;
  int angleOutside;  // status for an angle in no field
};

// The bands of the two stage-1 keys, found by the throw's own checks.
struct StageOneKeys {
  lookup::Band rows;
  float rowKey = 0;
  lookup::Band fields;
  float fieldKey = 0;
};

// dtz = Supply_TemperatureK − (Room_Temperature + 273), K.
float DesignDtz(const ProjectState& s);

// Stage 1 of the design's size: s, and the band of s in the stage-2 rows (the throw's sOutside
// when it has none).
platform::Result<int> ThrowStageOne(const ThrowStages& stages, const ProjectState& s,
                                    const StageOneKeys& keys, const lookup::TableSource& tables,
                                    float& value, lookup::Band& band);

// Stage 2 at `angle` (the throw's angleOutside for an angle in no field).
platform::Result<int> ThrowStageTwo(const ThrowStages& stages, const ProjectState& s,
                                    const lookup::Band& sBand, float sValue, float angle,
                                    const lookup::TableSource& tables, float& h);

// The throw at `angle`: `status` of the stage-1 keys' checks, overwritten by the angle's own
// check (the throw's angleOutside); with neither, stage 1 and then stage 2 at `angle`, h1
// written only with kVarFound.
platform::Result<int> ThrowAt(const ThrowStages& stages, const ProjectState& s,
                              const std::optional<StageOneKeys>& keys, int status, float angle,
                              const lookup::TableSource& tables, float& h1);

struct AngleSearch {
  bool found = false;  // an angle with h ≤ H1
  float angle = 0;     // that angle, else the last one tried
  float h = 0;         // its throw
};

// Stage 1, then stage 2 at `first`, first − 1°, … down to `last` until h ≤ H1.
platform::Result<int> SearchAngle(const ThrowStages& stages, const ProjectState& s,
                                  const StageOneKeys& keys, float first, float last,
                                  const lookup::TableSource& tables, AngleSearch& result);

}  // namespace mur5::variable
