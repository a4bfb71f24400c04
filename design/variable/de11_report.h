#pragma once
// The one-page report ("Расчет воздухораспределения") of the DE-11 / ZA-11VA results window:
// the result layout of the report frame, the placement plan, the symbol sketch with or without
// the attached jet and the symbol list, and the room, placement, criteria and results blocks
// with the pressure drop and the sound. The results are computed afresh from the project as it
// stands (after what the results page wrote back); nothing is shown in a message box and
// nothing is written into the project.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"

namespace mur5::variable {

// Draws the body on `page` after the frame. A routine whose status is not 0 leaves out the
// lines that depend on it and the lines below move up. An attached jet while heating has no
// results block: the pressure-drop and sound lines then stand where its lines would. A product
// table that cannot be read is the error, with nothing drawn.
platform::Result<void> DrawDe11Report(report::ReportPage& page, const ProjectState& s,
                                      const lookup::TableSource& tables = lookup::KeptTables());

// "Напечатать": the print dialog, then the frame and the body on one page (PrintReport: cancel
// begins nothing and computes nothing; an error after the job began aborts it and is shown).
void PrintDe11Report(const ProjectState& s);

}  // namespace mur5::variable
