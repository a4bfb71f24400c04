#pragma once
// The one-page reports ("Расчет воздухораспределения") of the RA-5, RE-1 and DA-1 result
// windows: the result layout of the report frame, the room section with the cold jets, the
// placement plan from above, the legend, and the room, placement, criteria and results blocks
// (the RA-5 adds its connection box). Everything is computed and drawn again from the project
// at the moment of printing; nothing is written into it.

#include "design/ceiling/ceiling_series.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"

namespace mur5::ceiling {

// Draws the body on `page` after the frame. The results are computed first: a sound database
// or table that cannot be read is the error, with nothing drawn. A routine whose status is not
// 0 leaves its line (the sound, its six lines) out, and the lines after it move up.
platform::Result<void> DrawCeilingReport(report::ReportPage& page, const ProjectState& s,
                                         CeilingSeries series,
                                         const lookup::TableSource& tables = lookup::KeptTables());

// "Напечатать" of the result windows: the print dialog, then the frame and the body on one
// page (PrintReport: cancel begins nothing; an error after the job began aborts it and is
// shown in the error box).
void PrintCeilingReport(const ProjectState& s, CeilingSeries series);

}  // namespace mur5::ceiling
