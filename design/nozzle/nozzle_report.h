#pragma once
// The blocks of the one-page nozzle reports ("Расчет воздухораспределения"): every nozzle
// results window prints its design on a page of the same blocks at the same places, with its
// own section drawing, legend, placement values, supply lines and jet lines. The section at
// (0.09 W, 0.2 H) is the report's own; the placement view, the legend, the room, placement,
// criteria, nozzle and results blocks are drawn here.

#include <string>
#include <vector>

#include "design/nozzle/nozzle_data_values.h"
#include "design/nozzle/nozzle_room_sound.h"
#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "design/report/report_blocks.h"
#include "design/report/report_page.h"

namespace mur5::nozzle {

// The legend's symbols and its placement symbols under "Размещение :". The walls list X3, X4,
// nb and db; the ceiling X1 and X2 before them; the ducts name the duct's height and the
// installation angle as well, and their own X1 to X4 of the walls.
struct NozzleReportLegend {
  std::vector<std::string> symbols;
  std::vector<std::string> placement;
};
NozzleReportLegend NozzleReportLegendOf(NozzleWindow window);

// The placement values: "X1 = %1.2fм" and "X2 = %1.2fм" when `withX1X2`, then X3, X4,
// "nb = %d", "db = %1.2fм" and "H = %1.1fм" of the mounting height.
report::ReportLines NozzleReportPlacementLines(const ProjectState& s, bool withX1X2);

// The supply of the wall and ceiling modes ("Приток : из одной стены", "… из противоположных
// стен", "… Потолок"; none for another mode) and "Угол выпуска струи = %1.0f°".
report::ReportLines NozzleReportSupplyLines(const ProjectState& s);

// The ducts' supply ("Приток : Один воздуховод", "… Противоположные воздуховоды"; none for
// another mode), "Угол установки : %1.0f°" and "Угол выпуска струи : %1.0f°".
report::ReportLines NozzleReportDuctSupplyLines(const ProjectState& s);

// vH1 and vH2 as the window's text writes them ("= %1.2fм/с" from 0.1 m/s, "< 0.10м/с" below).
report::ReportLines NozzleReportVelocityLines(float vH1, float vH2);

// The results: the size ("Типоразмер сопла : %s %s", kNozzleSizeUnknownLine outside the
// tables), the flow per nozzle with its m³/h, the
// outlet area and (with an area) the outlet velocity; `jetLines`; the pressure drop of the
// mounting, one decimal below 25 Pa and none from 25 Pa on; the fan and duct noise when above
// 0; the sound power group and the room sound group at the zone height, each two steps below
// the line before. A value that `data` does not hold leaves its lines out.
report::ReportLines NozzleReportResultLines(const ProjectState& s,
                                            const report::ReportLines& jetLines,
                                            const NozzleDataValues& data);

// The printed placement view: the grid steps 0.5, 1, 2, 5 and 10 m by 5, 10, 35 and 70 m of
// each axis (the wall's height 5 m beyond 35 m), a number at every grid line ("%1.1f" on a
// 0.5 m step), the step across taken from the axis up when the view is narrower than tall;
// black numbers of 0.015 W, the upward ones 0.025 W left of the view and 0.01 W above their
// lines, those across 0.005 H below it.
plan::PlanFrameStyle PrintedNozzlePlanStyle(bool floorPlan);

// "Размещение сопел :" at (0.09 W, 0.47 H) and the layout of Nozzle_Mode (the wall, or the
// floor plan with the ceiling row or the ducts) from (0.09 W, 0.5 H), 0.45 W wide, its height
// capped at 0.27 W: white, grey outline (pen 4) and grid (pen 3), the nozzles outlined black
// with the grid's width, the duct strips and stubs filled and outlined by lines. The wall view
// has rings of 2.8 and discs of 1.4 outlet diameters and its values in red (0.017 W) 1.8 outlet
// diameters below the nozzles: "X3=%1.1f" and "X4=%1.1f" above 0.1 m, "db=%1.1f" at the second
// nozzle above 0. Leaves a black pen of the grid's width and a white brush.
plan::PlanFrame DrawPrintedNozzlePlacement(report::ReportPage& page, const ProjectState& s);

// What a nozzle report prints in its blocks.
struct NozzleReportBlocks {
  NozzleReportLegend legend;
  report::ReportLines placement;  // "Размещение :" at (0.86 W, 0.27 H)
  report::ReportLines nozzle;     // "Сопла :" at (0.09 W, 0.9 H)
  bool heating = false;           // the results heading
  report::ReportLines results;    // at (0.43 W, 0.73 H)
  double resultsLineFont = 0.014;
};

// The blocks after the two drawings, every line 0.011 H below the one before (on the running
// position) in 0.014 W: the legend at (0.61 W, 0.47 H) in 0.012 W, 0.01 H apart; the room at
// (0.86 W, 0.16 H); the placement values; the criteria at (0.09 W, 0.73 H) from 0.751 H; the
// nozzle lines from 0.921 H; the results from 0.75 H in their own line height.
void DrawNozzleReportBlocks(report::ReportPage& page, const ProjectState& s,
                            const NozzleReportBlocks& blocks);

}  // namespace mur5::nozzle
