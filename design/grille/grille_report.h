#pragma once
// The one-page grille report ("Расчет воздухораспределения") of the grille results window: the
// result layout of the report frame, the room section with the jet picture of the case the
// window's result names, the supply wall with the grilles, the legend, and the room, placement,
// criteria, grille and results blocks. The page shows the window's result (the jet's case and
// velocities, GrilleJetResult) and reads everything else from the project at the moment of
// printing: it never marches the jet again.

#include <optional>

#include "design/grille/grille_jet_result.h"
#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "platform/core/error.h"
#include "platform/core/failed_check.h"

namespace mur5::grille {

// Draws the body on `page` after the frame. The jet picture is redrawn in the case of `jet`
// (ComputeGrilleJetResult of `s`, the result the window shows) with the page's pens of width 3;
// the opposite-wall cold picture in its ceiling case shows the Coanda warning while it draws.
// A product table that cannot be read is the error, with nothing drawn. Needs a design that
// JetInputCheck accepts.
platform::Result<void> DrawGrilleReport(report::ReportPage& page, const ProjectState& s,
                                        const GrilleJetResult& jet,
                                        const lookup::TableSource& tables = lookup::KeptTables());

// "Напечатать" of the results window: the print dialog, then the frame and the body on one
// page (PrintReport: cancel begins nothing; an error after the job began aborts it and is
// shown). A design that JetInputCheck refuses is not printed: the check's message is returned
// for the window to show, and no dialog is opened.
std::optional<platform::FailedCheck> PrintGrilleReport(const ProjectState& s,
                                                       const GrilleJetResult& jet);

}  // namespace mur5::grille
