#pragma once
// The drawings of the nozzle report pages: the room section with the jets and the placement of
// the nozzles. The sections run the frame of the printed page, then the jet drawing of the
// window's routine for the case the flags hold, as the last screen drawing left them: the page
// decides no case, checks nothing, writes no flag and shows no message.

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/report/report_page.h"

namespace mur5 {

// "Воздухораспределение :" is the caller's. The wall section: the printed nozzle frame (white
// room, grey outline and grid of pen 4, the zone's maroon outline of pen 3, maroon numbers, the
// red flow label 0.015 H above the room), then, for one wall or opposite walls, the cooling or
// heating outlines of the flags in pens of the width the frame left (3 with a zone, else 4).
// The separation text of a cold layer stands 0.04 H above the room.
void DrawPrintedWallNozzleSection(ReportPage& page, const ProjectState& s,
                                  const NozzleJetCases& cases);

// The duct section: the same frame with the duct circles (the second only for opposite ducts)
// and the flow label, then for one duct or opposite ducts the jets of the flags.
void DrawPrintedDuctNozzleSection(ReportPage& page, const ProjectState& s,
                                  const NozzleJetCases& cases);

// "Размещение сопел :" at (0.09 W, 0.47 H) and the layout of Nozzle_Mode from (0.09 W, 0.5 H)
// in the printed nozzle plan style: the wall view with rings of 2.8 and discs of 1.4 outlet
// diameters and the red labels "X3=", "db=", "X4=" (0.017 W) 1.8 outlet diameters below the
// nozzles, each only when its value is above 0.1 m (db above 0); or the floor plan with the
// silver duct strips and white nozzle stubs, filled and outlined by lines with pen 3. Another
// mode or a room that cannot be drawn: the heading alone. Leaves a black pen of 3 and a white
// brush.
void DrawPrintedNozzlePlacement(ReportPage& page, const ProjectState& s);

}  // namespace mur5
