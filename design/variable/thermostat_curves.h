#pragma once
// The five thermostat characteristics of the ZA-11VA (blade angle over supply
// temperature, one curve per washer count, from table "UB11nx" of
// UB11nx.sqlite) with the initial angle, the blade angle and the supply
// temperature marked, drawn over the whole canvas: 20 … 30 °C across, 25 … 75°
// up. An empty cell reads as 0; a table shorter than its 21 rows ends the
// curves where it ends. A missing database or table is the error (nothing but
// the empty plot is drawn then).

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/canvas.h"
#include "platform/core/error.h"

namespace mur5::variable {

platform::Result<void> Diffuser_CharacteristicCurves(
    const ProjectState& s, platform::Canvas& canvas,
    const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::variable
