#pragma once
// The outlines of the cold jet from one wall: for each case flag of the cold one-wall picture
// that is set, the outline of the region in which the air moves at least at
// Room_AllowedVelocity, with the wall jets along the ceiling and down the far wall, and for a
// jet attached to the ceiling the computed separation distance. The screen picture
// (Calculate_Cooling) and the printed report run the same drawings on their own canvas and
// frame; the drawings set the pen colour and the font colour only.

#include "design/grille/grille_jet_cases.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/canvas.h"

namespace mur5::grille {

// Where the separation distance is written (top-left corner of the text), for case 1 (the jet
// rises to the ceiling) and case 6 (the grille close under the ceiling).
struct SeparationTextPlaces {
  double x1 = 0, y1 = 0;
  double x6 = 0, y6 = 0;
};

// Draws the outline of every flag of 1, 2, 3, 4, 5, 6, 8 and 9 that `cases` holds, in that
// order, with the target's cold pen, mapped with `frame`; the pen's clip is dropped after them.
void DrawCoolingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                         const GrilleJet& jet, const GrilleJetCases& cases,
                         const SeparationTextPlaces& places);

}  // namespace mur5::grille
