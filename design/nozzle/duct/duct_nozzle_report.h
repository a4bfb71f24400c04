#pragma once
// The one-page report ("Расчет воздухораспределения") of the duct nozzle window (one duct,
// opposite ducts): the result layout of the report frame, the room section with the ducts and
// the jets of the case the window's drawing left, the floor plan with the ducts, and the
// legend, room, placement, criteria, nozzle and results blocks (nozzle_report.h). Every value
// is computed again from the project; nothing is written.

#include "design/lookup/table_source.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"

namespace mur5::duct_nozzle {

// Under "Воздухораспределение :", the printed nozzle frame with the duct circles (the second
// only for opposite ducts) and the flow label, then for one duct or opposite ducts the jets of
// the case the flags hold, by the window's own jet drawings with the page's pens (width 3, or 4
// without an occupied zone). No outlet-velocity check, no case decided, no message.
void DrawPrintedDuctNozzleSection(report::ReportPage& page, const ProjectState& s,
                                  const nozzle::NozzleJetCases& cases);

// Draws the body on `page` after the frame (listener at the first duct, the perpendicular
// mounting's values whatever Nozzle_Mounting holds). A product database or table that cannot be
// read is the error, with nothing drawn; a routine whose status is not 0 leaves its lines out.
platform::Result<void> DrawDuctNozzleReport(
    report::ReportPage& page, const ProjectState& s, const nozzle::NozzleJetCases& cases,
    const lookup::TableSource& tables = lookup::KeptTables());

// "Напечатать" of the duct nozzle window: the print dialog, then the frame and the body on one
// page. Cancel begins nothing; a logo that cannot be loaded is shown and nothing is begun; an
// error while the page is drawn aborts the job and is then shown. False when cancelled.
bool PrintDuctNozzleReport(const ProjectState& s, const nozzle::NozzleJetCases& cases);

}  // namespace mur5::duct_nozzle
