#pragma once
// The one-page reports ("Расчет воздухораспределения") of the wall nozzle window (one wall,
// opposite walls) and the duct nozzle window (one duct, opposite ducts): the result layout of
// the report frame, the section with the jets of the flags, the placement, the legend, the
// room and placement values, the criteria, the nozzle block and the results. The two pages
// differ in their drawings, a few texts, the results' line height and the routines they ask.

#include "design/lookup/table_source.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"

namespace mur5 {

enum class NozzleReportKind { Wall, Duct };

// Draws the body on `page` after the frame. The results are computed first: a product database
// or table that cannot be read is the error, with nothing drawn. A routine whose status is not
// 0 leaves its lines out and the lines after them move up. Writes nothing.
platform::Result<void> DrawNozzleReport(ReportPage& page, const ProjectState& s,
                                        NozzleReportKind kind, const NozzleJetCases& cases,
                                        const lookup::TableSource& tables = lookup::KeptTables());

// The message the wall page has to show before it is printed: the cold pair from opposite
// walls whose flags hold the ceiling case (flag 4), which has no outline of its own.
bool WallReportHasCeilingMessage(const ProjectState& s, const NozzleJetCases& cases);

// "Напечатать" of the results window: the print dialog, then (the wall page) the flag-4
// message once the dialog is confirmed and before the job begins, then the frame and the body
// on one page with the process-wide flags. Cancel begins nothing; a logo that cannot be loaded
// is shown and nothing is begun; an error while the page is drawn aborts the job and is then
// shown. False when cancelled.
bool PrintNozzleReport(const ProjectState& s, NozzleReportKind kind);

}  // namespace mur5
