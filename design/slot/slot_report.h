#pragma once
// The one-page report of a linear slot diffuser design ("Расчет воздухораспределения") that
// "Напечатать" of the results window prints: the room section of the stored discharge mode with
// its jets, the placement plan (the ceiling seen from above, or the diffusers' wall for the
// wall modes), the legend, and the room, placement, criteria, diffuser and results blocks. The
// section is the window's drawing on the page with the page's pens and options; every result
// is computed again while printing.

#include "design/lookup/table_source.h"
#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "design/slot/slot_section_frame.h"
#include "platform/core/error.h"

namespace mur5::slot {

// What the page's slot drawings draw otherwise than the window's: the ceiling bodies with
// their connection boxes and the red distance labels (longer than 0.07 W on paper, 0.015 W
// left of their middle, 0.02 H above the ceiling), the bodies also where a drawing has no jet,
// no "h=" beside a wall drawing, "hmax=" set smaller where it would reach the room block at
// 0.86 W, the attached wall jet without its start lines and with its fall
// at 0.05 m points, mode 8's points along the ceiling at 0.05 · k.
SlotDrawingOptions PageSlotDrawingOptions(const report::ReportPage& page);

// Under "Воздухораспределение :" the section of SlotDiffuser_Mode, whatever the temperatures
// (the results window opens only on a matching case): modes 0, 1, 2 the ceiling jets, 3 the
// wall jet of its clearance, 4 … 7 the heating jets, 8 the unequal sides. Gives the slot width
// and the drawing sizes the drawing leaves, for the page to apply as the window does. A table
// that cannot be read, or a room the frame refuses, is the error (in the program's words).
platform::Result<SlotDrawingSizes> DrawSlotReportSection(
    report::ReportPage& page, const ProjectState& s,
    const lookup::TableSource& tables = lookup::KeptTables());

// Under "Размещение диффузоров :" the plan from (0.09 W, 0.5 H), 0.45 W wide and at most
// 0.27 W tall: for the ceiling modes the ceiling (length across, width up) with the nl × nb
// diffusers and in red "X3=", "db=" and "X4=" right of the first column; for the wall modes 3
// and 7 the wall (width across, height up) with the row of nb diffusers from X3 at the left
// edge, "h=" of the mounting height right of the plan and "X3=", "db=", "X4=" below the row.
// A distance of 0.1 m or less (X3, X4) or of 0 (db) gets no label. The diffusers have the face
// sizes of their series and slot count (StoreSlotFaceSizes), as in the placement view.
plan::PlanFrame DrawSlotReportPlan(report::ReportPage& page, const ProjectState& s);

// Draws the body on `page` after the frame, from a copy of `s` that takes the sizes the
// section leaves, as the window's design does. A product table that cannot be read is the error.
platform::Result<void> DrawSlotReport(report::ReportPage& page, const ProjectState& s,
                                      const lookup::TableSource& tables = lookup::KeptTables());

// "Напечатать" of the results window: the print dialog, then the frame and the body on one page
// (PrintReport: cancel begins nothing and changes nothing; a logo that cannot be loaded begins
// no job and is shown; an error after the job began aborts it and is shown).
void PrintSlotReport(const ProjectState& s);

}  // namespace mur5::slot
