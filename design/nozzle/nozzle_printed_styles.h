#pragma once
// How the nozzle reports draw the section on the page: the printed frame's style and the pens
// the jets are drawn with after it.

#include "design/nozzle/nozzle_grid_bands.h"
#include "design/report/report_page.h"
#include "design/section/section_target.h"

namespace mur5::nozzle {

// The printed nozzle section: origin (0.09 W, 0.2 H), 0.73 W wide, height capped
// at 0.34 W; white room, grey outline and grid (pen 4), the zone's outline in
// maroon (pen 3) without "occ=", no "H="; maroon numbers on `grid` (the nozzle
// grid, or the ceiling nozzles' one), the length axis's "0" 0.005 W before the
// wall; the flow label always red, 0.015 H above the room.
section::SectionFrameStyle PrintedNozzleSectionStyle(const report::ReportPage& page,
                                                     const section::GridPolicy& grid = kNozzleGrid);
// What the nozzle pictures draw after that frame with: the pen width the frame
// left, 3 after the zone's outline and 4 without an occupied zone.
section::SectionPens PrintedNozzleSectionPens(float zoneHeight);

}  // namespace mur5::nozzle
