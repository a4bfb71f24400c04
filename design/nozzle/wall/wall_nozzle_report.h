#pragma once
// The one-page report ("Расчет воздухораспределения") of the wall nozzle window (one wall,
// opposite walls): the result layout of the report frame, the room section with the jets of
// the case the window's drawing left, the wall view of the nozzles, and the legend, room,
// placement, criteria, nozzle and results blocks (nozzle_report.h). Every value is computed
// again from the project; nothing is written.

#include "design/lookup/table_source.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"

namespace mur5::wall_nozzle {

// Under "Воздухораспределение :", the window's section on the page: the printed nozzle frame
// (no outlet-velocity check), then for one wall or opposite walls the outlines of the case the
// flags hold, by the window's own routines with the page's pens (width 3, or 4 without an
// occupied zone). The separation text of a cold layer stands 0.04 H above the room. It decides
// no case and shows no message.
void DrawPrintedWallNozzleSection(report::ReportPage& page, const ProjectState& s,
                                  const nozzle::NozzleJetCases& cases);

// Draws the body on `page` after the frame. The jet velocities, pressure drop, sound power and
// room sound (listener at the nozzle wall) are computed first: a product database or table that
// cannot be read is the error, with nothing drawn. A routine whose status is not 0 leaves its
// lines out and the lines after them move up.
platform::Result<void> DrawWallNozzleReport(
    report::ReportPage& page, const ProjectState& s, const nozzle::NozzleJetCases& cases,
    const lookup::TableSource& tables = lookup::KeptTables());

// Whether the page must say first that the cold pair from opposite walls rises to the ceiling
// (flag 4): its case has no outline of its own.
bool HasCeilingStrikeMessage(const ProjectState& s, const nozzle::NozzleJetCases& cases);

// "Напечатать" of the window: the print dialog, then the ceiling message when there is one
// (once the dialog is confirmed, before the job begins), then the frame and the body on one
// page. Cancel begins nothing and shows nothing; a logo that cannot be loaded is shown and
// nothing is begun; an error while the page is drawn aborts the job and is then shown. False
// when cancelled.
bool PrintWallNozzleReport(const ProjectState& s, const nozzle::NozzleJetCases& cases);

}  // namespace mur5::wall_nozzle
