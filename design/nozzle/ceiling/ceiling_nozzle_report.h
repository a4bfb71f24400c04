#pragma once
// The one-page report ("Расчет воздухораспределения") of the ceiling nozzle window: the result
// layout of the report frame with the logo band at 0.77 W .. 0.97 W, the room section with the
// jets of the case the window's drawing left, the plan of the nozzle row, and the legend, room,
// placement, criteria, nozzle and results blocks (nozzle_report.h). Every value is computed
// again from the project; nothing is written.

#include "design/lookup/table_source.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"

namespace mur5::ceiling_nozzle {

// Under "Воздухораспределение :", the window's section on the page: the printed nozzle frame
// on the ceiling nozzles' grid, the flow label above the first nozzle row, and, only for an
// outlet velocity above 3 and below 35 m/s, the jets of the case in `cases`, drawn by the
// window's own routines with the page's pens (width 3, or 4 without an occupied zone). It
// decides no case and shows no message. Nothing for a mode other than the ceiling.
void DrawPrintedCeilingNozzleSection(report::ReportPage& page, const ProjectState& s,
                                     const nozzle::NozzleJetCases& cases);

// Draws the body on `page` after the frame. The pressure drop, sound power and room sound are
// computed first: a product database or table that cannot be read is the error, with nothing
// drawn. Heating when the supply air is warmer than the room, else cooling; the jet velocities
// are printed where their routine gives them (a cold jet only where the drawing found it
// landing), the warm jet's throw where it stays above the floor.
platform::Result<void> DrawCeilingNozzleReport(
    report::ReportPage& page, const ProjectState& s, const nozzle::NozzleJetCases& cases,
    const lookup::TableSource& tables = lookup::KeptTables());

// "Напечатать" of the window: the print dialog, then the frame and the body on one page.
// Cancel prints nothing; a logo that cannot be loaded is shown and nothing is begun; an error
// while the page is drawn aborts the job and is then shown. False when cancelled.
bool PrintCeilingNozzleReport(const ProjectState& s, const nozzle::NozzleJetCases& cases);

}  // namespace mur5::ceiling_nozzle
