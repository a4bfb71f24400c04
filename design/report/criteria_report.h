#pragma once
// The design criteria report ("Критерии для расчета"): the criteria layout of the report
// frame and up to five sections in a fixed order (thermal comfort with draught, perceived air
// quality, CO2, heat removal, acoustic requirements), each printed only when its result is
// greater than 0 and set on the running position, so that a missing section leaves no gap.
// The values are the stored fields of ProjectState; the report computes nothing.

#include <string>
#include <vector>

#include "design/project/project_state.h"
#include "design/report/report_page.h"

namespace mur5::report {

struct CriteriaReportLine {
  double step = 0;  // advance of the running position before the line, fraction of H
  std::string text;
};

struct CriteriaReportSection {
  std::string heading;
  std::vector<CriteriaReportLine> lines;
};

// The sections whose result is greater than 0, in order, with their texts formatted.
std::vector<CriteriaReportSection> CriteriaReportSections(const ProjectState& state);

// Draws the body on `page`, whose running position stands at the first heading (as the
// criteria layout of the frame leaves it); the acoustics section adds its note at 0.95 H.
void DrawCriteriaReport(ReportPage& page, const ProjectState& state);

// "Напечатать" of the criteria form: the print dialog, then the frame and the body on one
// page (PrintReport). Reads `state` only.
void PrintCriteriaReport(const ProjectState& state);

}  // namespace mur5::report
