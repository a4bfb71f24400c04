#pragma once
// The jet pictures of the grille results window: the room section frame with the jet of the
// design, on the whole of a canvas (the window's image). Each classifies the jet, records its
// case in `cases` and draws it; the printed report draws the recorded case again into its own
// frame. A design that JetInputCheck refuses is not drawn at all (the window shows that
// check's message instead).

#include <optional>
#include <string>

#include "design/grille/grille_jet_cases.h"
#include "design/project/project_state.h"
#include "platform/core/canvas.h"

namespace mur5::grille {

// Is the design a heating case (supply warmer than the room)? Equal temperatures count as
// cooling.
bool IsHeatingDesign(const ProjectState& s);

// The screen frame of the section alone (the warm jets are drawn over it by their own picture).
// Needs a design that JetInputCheck accepts.
section::SectionFrame GrilleSectionFrame(platform::Canvas& canvas, const ProjectState& s,
                                         const section::GridPolicy& grid);

// The cold jet from one wall: frame, classification (flags 1–6, 8, 9) and outlines, with the
// separation text at the place of the flow label.
void Calculate_Cooling(platform::Canvas& canvas, const ProjectState& s, GrilleJetCases& cases);

// The cold jets from opposite walls: frame (two-wall grid), classification (flags 3, 4, 5, 9,
// with 1 and 6 cleared) and the case. True in the ceiling case: the caller shows the Coanda
// warning (kCoandaWarning).
bool Calculate_Cooling_OppJets(platform::Canvas& canvas, const ProjectState& s,
                               GrilleJetCases& cases);

// The picture of the window's tab "Воздухораспределение": the one of the four above that the
// design's heating or cooling and supply mode (0: one wall, 1: opposite walls) select; a
// supply mode of neither draws nothing. True when the caller shows the Coanda warning.
bool DrawGrilleJetPicture(platform::Canvas& canvas, const ProjectState& s, GrilleJetCases& cases);

// The message of "Точка отрыва": the separation distance of the cold jet from the ceiling with
// its explanation, when the last picture recorded a jet attached to the ceiling (flag 1 or 6)
// and the supply is colder than the room; nothing otherwise. Needs A0 > 0.
std::optional<std::string> SeparationMessage(const ProjectState& s, const GrilleJetCases& cases);

}  // namespace mur5::grille
