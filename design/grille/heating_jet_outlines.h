#pragma once
// The outlines of the warm jet from one wall: for each case flag of the warm one-wall picture
// that is set, the outline of the region in which the air moves faster than
// Room_AllowedVelocity, with the wall jets that rise and fall on the far wall where the jet
// reaches it. The screen picture (Calculate_Heating) and the printed report run the same
// drawings on their own canvas and frame.

#include "design/grille/grille_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "platform/core/canvas.h"

namespace mur5::grille {

// Draws the outline of every flag of 1, 4, 2, 3, 5, 7, 8 and 9 that `cases` holds, in that
// order, in red, mapped with `frame`. Each outline starts with a solid pen; the upper outline
// of flag 4 turns dotted where the axis rises again, with the silver brush in its gaps (the
// brush is left silver). The pen width is left as the target set it: a pen wider than one
// pixel, as on the printed page, draws the dotted stretch solid.
void DrawHeatingJetCases(platform::Canvas& canvas, const section::SectionFrame& frame,
                         const GrilleJet& jet, const GrilleJetCases& cases);

// The screen picture: the frame, the classification (flags 1–5, 7–9, flag 6 left as it is) and
// the outlines. A design that JetInputCheck refuses is not drawn.
void Calculate_Heating(platform::Canvas& canvas, const ProjectState& s, GrilleJetCases& cases);

}  // namespace mur5::grille
