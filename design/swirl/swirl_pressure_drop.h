#pragma once
// Pressure drop of a swirl diffuser at its air flow, from the size's kind-9 table in
// UBdpt.sqlite: one row per flow of SwirlRowFlowGrid (m³/h), columns 0, 1 and 2 in Pa. Column 0
// is the drop with the regulator open (A = 0°), shown as "dpt"; columns 1 and 2 are two further
// values at the same flow that no window shows, but an empty cell in them fails the call too.
//
// Input (ProjectState): Diffuser_FlowPerDiffuser, l/s, keyed as SwirlFlowKey. A flow on a grid
// point reads that row alone; between two points, both rows, interpolated linearly in the
// flow. Outputs dpt0, dpt1, dpt2 (Pa, columns 0, 1, 2). Status kSwirlFound writes all three;
// kSwirlFlowOutside (below the first or above the last grid flow, a flow of 0 included) writes
// none and opens nothing; kSwirlDropNoData writes each output whose cells were all there. A
// table that ends before a row it needs has no data there. A missing database or table is the
// error, naming the file and the table; so is a diffuser outside the catalogue.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/swirl/swirl_catalogue.h"
#include "platform/core/error.h"

namespace mur5::swirl {

inline constexpr int kSwirlDropNoData = 2;  // a cell needed for at least one column is missing

// Legacy name on the automatic selection's candidate: `AutoSelect_Diffuser_dpt`.
platform::Result<int> SwirlPressureDrop(const ProjectState& s, const SwirlSize& size, float& dpt0,
                                        float& dpt1, float& dpt2,
                                        const lookup::TableSource& tables);

// The results window's diffuser (Diffuser_Type, Diffuser_SizeIndex).
platform::Result<int> Diffuser_dpt(const ProjectState& s, float& dpt0, float& dpt1, float& dpt2,
                                   const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::swirl
