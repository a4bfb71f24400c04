#pragma once
// The outlines of the warm jet from one wall: for each case flag of the warm one-wall picture
// that is set, the outline of the region in which the air moves faster than
// Room_AllowedVelocity, with the wall jets that rise and fall on the far wall where the jet
// reaches it. The screen picture (Calculate_Heating) and the printed report run the same
// drawings on their own canvas and frame.

#include "design/grille/grille_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/canvas.h"

namespace mur5::grille {

// Draws the outline of every flag of 1, 4, 2, 3, 5, 7, 8 and 9 that `cases` holds, in that
// order, mapped with `frame`. Each outline starts with the target's warm pen; the upper outline
// of flag 4 turns dotted where the axis rises again, with the silver brush in its gaps (the
// brush is left silver). A pen wider than one pixel, as on the printed page, draws the dotted
// stretch solid. The pen's clip is dropped after them.
void DrawHeatingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                         const GrilleJet& jet, const GrilleJetCases& cases);

}  // namespace mur5::grille
