#pragma once
// The one-page report ("Расчет воздухораспределения") of the round slot diffuser results
// window: the result layout of the report frame, the room section of the discharge mode and
// the plan from above (duct_report_drawings.h), the legend, and the room, placement, criteria,
// diffuser and results blocks. Everything is computed again from the project when printing; the
// page draws from a copy of the design that takes what its drawings leave (the slot geometry),
// as the window's design does, and writes nothing into the project.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"

namespace mur5::round_slot {

// Draws the body on `page` after the frame. The results are computed first: a pressure-drop
// database or table that cannot be read is the error, with nothing drawn. The results block
// reports heating when the supply air is warmer than the room, else cooling; a routine whose
// status is not 0 leaves its lines out, and the lines after them move up.
platform::Result<void> DrawRoundSlotReport(
    report::ReportPage& page, const ProjectState& s,
    const lookup::TableSource& tables = lookup::KeptTables());

// "Напечатать" of the results window: the print dialog, then the frame and the body on one
// page. Cancel prints nothing; a logo that cannot be loaded is shown and nothing is begun; an
// error while the page is drawn aborts the job and is then shown. False when cancelled.
bool PrintRoundSlotReport(const ProjectState& s);

}  // namespace mur5::round_slot
