#pragma once
// The one-page swirl diffuser report ("Расчет воздухораспределения"): the result layout of the
// report frame, a fixed section sketch of the measuring points, the placement plan of the
// diffusers drawn to scale, the legend, and the room, placement, criteria, results and sound
// blocks. The results window prints the project's diffuser; the automatic selection prints its
// chosen candidate through the same functions.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"
#include "design/swirl/swirl_catalogue.h"
#include "design/swirl/swirl_results.h"

namespace mur5::swirl {

// The diameter, m, each size is drawn with in the plan (not always the size in its label).
double SwirlPlanDiameter(const SwirlSize& size);

// Draws the body on `page` after the frame, for `size` with the results `r` (computed by
// ComputeSwirlResults for the same size and project). A result line whose status is not 0 is
// left out (a temperature-ratio line keeps its label) and the lines below close up; the sound
// columns are printed only with the sound found. The selection's wording differs only in the
// regulator line of the legend.
void DrawSwirlReport(report::ReportPage& page, const ProjectState& s, const SwirlSize& size,
                     const SwirlResults& r, SwirlWording wording = SwirlWording::ResultsWindow);

// "Напечатать": the print dialog, then the frame, the calculations of `size` and the body on
// one page (PrintReport: cancel begins nothing; a product table that cannot be read aborts the
// job and is shown in the error box). False when the dialog was cancelled.
bool PrintSwirlReport(const ProjectState& s, const SwirlSize& size,
                      SwirlWording wording = SwirlWording::ResultsWindow,
                      const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::swirl
