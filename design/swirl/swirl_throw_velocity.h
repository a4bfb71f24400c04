#pragma once
// vH1, the air velocity between swirl diffusers in the ceiling at the drop H1 below it (H1 the
// distance from the ceiling to the top of the occupied zone), in two stages over UBvh1.sqlite:
//   first stage, the velocity u (m/s) at the flow per diffuser and the spacing: kind 3 for a
//     close field (Diffuser_dl ≤ 4 m, more than one diffuser along both the length and the
//     width), kind 1 otherwise; rows the spacing 1.0 … 5.5 m (steps of 0.3), columns the size's
//     FlowGrid;
//   second stage, kind 2: rows u = 0.10 … 0.70 m/s (steps of 0.02), columns H1 = 0.8 … 2.4 m
//     (steps of 0.2).
// Each key is interpolated linearly; the flow is keyed by exact points (a flow on a grid point
// reads that column alone), the spacing and u by half-open bands.
//
// Inputs (ProjectState): Diffuser_FlowPerDiffuser (l/s, keyed as SwirlFlowKey), Diffuser_dl,
// Diffuser_db (m), Diffuser_nl, Diffuser_nb, Room_Height, Room_OccupiedZoneHeight (m). The
// spacing key is Diffuser_db, or Diffuser_dl with a single row across the width
// (Diffuser_nb = 1); a key above 5.5 m reads as 5.5 m. The callers leave a single diffuser out:
// it has no velocity between diffusers.
//
// Statuses, tested in this order, the first that applies returned; `vH1` (m/s) is written only
// with kSwirlFound, as 0 when u lies below 0.1 m/s:
//   kSwirlFlowOutside   the flow lies outside the size's FlowGrid;
//   kSwirlSpacingBelow  the spacing key lies below 1.0 m;
//   kSwirlThrowNoData   a cell of the first stage is empty or missing (a table that ends
//                       before a row it needs has no data there);
//   kSwirlH1Outside     H1 lies below 0.79999 m or above 2.4 m (asked only for 0.1 ≤ u < 0.7);
//   kSwirlThrowNoData   a cell of the second stage is empty or missing;
//   kSwirlFirstStageAbove  u lies above 0.7 m/s.
// A missing database or table is the error, naming the file and the table; so is a diffuser
// outside the catalogue.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "platform/core/error.h"

namespace mur5::swirl {

inline constexpr int kSwirlFirstStageAbove = 2;
inline constexpr int kSwirlThrowNoData = 3;
inline constexpr int kSwirlSpacingBelow = 4;
inline constexpr int kSwirlH1Outside = 5;

// Legacy names: `Diffuser_vH1` (the results window's diffuser) and `AutoSelect_Diffuser_vH1`
// (the automatic selection's candidate).
platform::Result<int> SwirlThrowVelocity(const ProjectState& s, const SwirlSize& size, float& vH1,
                                         const lookup::TableSource& tables);

}  // namespace mur5::swirl
