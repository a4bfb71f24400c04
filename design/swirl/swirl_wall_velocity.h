#pragma once
// vL, the air velocity near the wall at the end of the jet path L = X + H1 (X the distance from
// a diffuser centre to the nearest wall, H1 the drop from the ceiling to the top of the
// occupied zone), in two stages over UBvl.sqlite:
//   kind 5: the first-stage velocity vL1 (m/s), rows L on the series' SwirlWallDistanceRows
//     (1.6 … 6.0 m in steps of 0.2, ZA-8 0.5 … 6.0 m in steps of 0.5), columns the size's
//     FlowGrid;
//   kind 7: vL, rows vL1 = 0.10 m/s in steps of 0.05 up to the series' limit (VA-7 0.70, the
//     others 0.50 m/s), columns the spacing s = 1.0 … 5.5 m in steps of 0.5.
// Every key is banded by half-open intervals, the last band closed, so a key on a grid point
// reads the next column or row too (with weight 0), and four cells are read in each stage.
//
// Inputs (ProjectState): Diffuser_FlowPerDiffuser (l/s, keyed as SwirlFlowKey), Room_Height,
// Room_OccupiedZoneHeight, Diffuser_X1 … Diffuser_X4, Diffuser_dl, Diffuser_db (m),
// Diffuser_nl, Diffuser_nb. The spacing s is Diffuser_db, or Diffuser_dl with a single row
// across the width (Diffuser_nb = 1), read inside 1.0 … 5.5 m; a single diffuser reads 5.5 m.
//
// Statuses and outputs (an output not written keeps the caller's value):
//   kSwirlFound             vL and L written; vL = 0 when vL1 lies below 0.10 m/s;
//   kSwirlFlowOutside       the flow lies outside the FlowGrid: nothing written;
//   kSwirlWallNoData        a cell read is empty or missing: L written;
//   kSwirlWallPathOutside   L lies outside the series' rows: L written, out of range as it is;
//   kSwirlWallVelocityAbove vL1 lies above the series' limit: L written.
// A missing database or table is the error, naming the file and the table; so is a diffuser
// outside the catalogue.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "platform/core/error.h"

namespace mur5::swirl {

inline constexpr int kSwirlWallNoData = 2;
inline constexpr int kSwirlWallPathOutside = 3;
inline constexpr int kSwirlWallVelocityAbove = 4;

// vL (m/s) and L (m). Legacy names: `Diffuser_vL` (the results window's diffuser) and
// `AutoSelect_Diffuser_vL` (the automatic selection's candidate).
platform::Result<int> SwirlWallVelocity(const ProjectState& s, const SwirlSize& size, float& vL,
                                        float& pathLength, const lookup::TableSource& tables);

}  // namespace mur5::swirl
