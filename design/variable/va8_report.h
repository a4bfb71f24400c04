#pragma once
// The printed report of the VA-8 results window: one page in the result frame
// (design/report/report_page_frame.h) with the placement plan (square faces), the symbol sketch
// with its measuring points vH1 and vL, the symbol list, the room, placement and criteria
// blocks, the results of the window's case, the pressure drop and the sound. The results are
// computed afresh from the project as the results tab left it (the tab stores its write-backs,
// Va8WriteBacks); the report shows no message and writes nothing. Statuses other than found
// leave their lines out.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"

namespace mur5::variable::va8 {

// The body of the report on `page`, after the frame. A database or table that cannot be read
// is the error.
platform::Result<void> DrawVa8Report(report::ReportPage& page, const ProjectState& s,
                                     const lookup::TableSource& tables = lookup::KeptTables());

// The print dialog, then the page (PrintReport): false when the dialog is cancelled, and then
// nothing is computed.
bool PrintVa8Report(const ProjectState& s);

}  // namespace mur5::variable::va8
