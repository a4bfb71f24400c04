#pragma once
// The two pictures of the variable diffusers' printed reports (DE-11 / ZA-11VA and VA-8): the
// placement plan of the diffusers in the room and the symbol sketch, a section of the room with
// two diffusers, their jets and the heights. Both reports draw the same figures at the same
// places of the page; the settings hold the little they draw differently. Places are fractions
// of the page width W and height H kept as 32-bit floats, truncated to pixels when drawn.

#include "design/report/report_page.h"
#include "design/terminal/diffuser_plan.h"
#include "platform/core/canvas.h"

namespace mur5::variable {

// The font of the plan's axis numbers and of the sketch's labels, of W.
inline constexpr double kVariableReportLabelFont = 0.017;

// The pens of the plan's outline and grid.
struct ReportPlanPens {
  platform::Pen outline;
  platform::Pen grid;
};

// "Размещение диффузоров :" and under it the plan of `layout` from (0.09 W, 0.2 H), 0.88 W wide
// or, for a deep room, 0.33 W high: white area, outline and grid with `pens`, black axis
// numbers in the label font, the diffusers (circles, or squares for a square layout) with a
// black pen of width 3 and a white face, their dotted centre lines. A room without length or
// width, or with more grid lines than the page has pixels (a damaged project), gets the heading
// alone; rows and columns are drawn at most one per pixel of the page, so a print never hangs.
// Leaves a black pen of width 1 and a white brush.
void DrawReportPlan(report::ReportPage& page, const terminal::DiffuserLayout& layout,
                    const ReportPlanPens& pens);

// What the reports label differently in the sketch.
struct ReportSketchLabels {
  double attachedCaptionX;      // "Эффект настилания", of W
  double freeLabelFont;         // the labels of the free-jet sketch, of W
  const char* ceilingDistance;  // the free jet's label of the distance to the ceiling
  double ceilingDistanceX;      // its place in the sketch box
  double ceilingDistanceY;
  bool measuringPoints;  // the marks vH1 and vL on the top of the occupied zone
};

// "Обозначения :" at (0.09 W, 0.47 H) and the sketch in its box, 0.45 W × 0.23 H from
// (0.09 W, 0.5 H): the diffusers in the ceiling when `attached`, else hanging below it;
// `occupiedZone` (m) is the label of the occupied zone's height.
void DrawReportSketch(report::ReportPage& page, bool attached, float occupiedZone,
                      const ReportSketchLabels& labels);

}  // namespace mur5::variable
