#pragma once
// The jet pictures of the grille results window: the room section frame with the jet of the
// design, on a section target (the window's image). Each classifies the jet, records its case
// in `cases` and draws it; the printed report draws the recorded case again into its own
// frame. A design that JetInputCheck refuses is not drawn at all (the window shows that
// check's message instead).

#include <optional>
#include <string>

#include "design/grille/grille_jet_cases.h"
#include "design/grille/grille_jet_result.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/canvas.h"
#include "platform/core/failed_check.h"

namespace mur5::grille {

// Is the design a heating case (supply warmer than the room)? Equal temperatures count as
// cooling.
bool IsHeatingDesign(const ProjectState& s);

// The window's target: the whole canvas in the screen style, with the one-wall grid for supply
// mode 0 and the two-wall grid otherwise, and one-pixel pens.
section::SectionTarget ScreenGrilleTarget(platform::Canvas& canvas, const ProjectState& s);

// The frame of the section on `target` in its style; from then on the target's jet pens keep
// inside the room. A design that JetInputCheck refuses draws nothing and gives that check.
section::DrawnSection GrilleSectionFrame(section::SectionTarget& target, const ProjectState& s);

// The results pictures of the four drawings, each on its target: the frame, the classification
// into `cases` and the outlines of the cases. Each gives the message the window shows after the
// picture: that of JetInputCheck for a design it refuses (nothing drawn, no flag changed), the
// Coanda warning for cold jets from opposite walls that rise to the ceiling, nothing otherwise.
//
// The cold jet from one wall (flags 1–6, 8, 9), with the separation text at the place of the
// flow label.
std::optional<platform::FailedCheck> Calculate_Cooling(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       GrilleJetCases& cases);
// The cold jets from opposite walls (flags 3, 4, 5, 9, with 1 and 6 cleared); the ceiling case
// draws no jet and gives the Coanda warning.
std::optional<platform::FailedCheck> Calculate_Cooling_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               GrilleJetCases& cases);
// The warm jet from one wall (flags 1–5, 7–9, flag 6 left as it is).
std::optional<platform::FailedCheck> Calculate_Heating(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       GrilleJetCases& cases);
// The warm jets from opposite walls (flags 1, 3, 4).
std::optional<platform::FailedCheck> Calculate_Heating_OppJets(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               GrilleJetCases& cases);

// The warning of the cold jets from opposite walls that rise to the ceiling: "Предупреждение",
// the warning icon and OK.
platform::FailedCheck CoandaWarning();

// The picture of the window's tab "Воздухораспределение": the one of the four above that the
// design's heating or cooling and supply mode (0: one wall, 1: opposite walls) select, on
// `target`; a supply mode of neither draws nothing.
std::optional<platform::FailedCheck> DrawGrilleJetSection(section::SectionTarget& target,
                                                          const ProjectState& s,
                                                          GrilleJetCases& cases);
// The same over the whole canvas (ScreenGrilleTarget).
std::optional<platform::FailedCheck> DrawGrilleJetPicture(platform::Canvas& canvas,
                                                          const ProjectState& s,
                                                          GrilleJetCases& cases);
// Both with the jet's result of `s` made already (ComputeGrilleJetResult), as the results
// window shares it with its text: the one-wall picture classifies from its pass instead of
// marching one (and marches one only when the result holds none of its kind).
std::optional<platform::FailedCheck> DrawGrilleJetSection(section::SectionTarget& target,
                                                          const ProjectState& s,
                                                          const GrilleJetResult& jet,
                                                          GrilleJetCases& cases);
std::optional<platform::FailedCheck> DrawGrilleJetPicture(platform::Canvas& canvas,
                                                          const ProjectState& s,
                                                          const GrilleJetResult& jet,
                                                          GrilleJetCases& cases);

// The message of "Точка отрыва": the separation distance of the cold jet from the ceiling with
// its explanation, when the last picture recorded a jet attached to the ceiling (flag 1 or 6)
// and the supply is colder than the room; nothing otherwise. Needs A0 > 0.
std::optional<std::string> SeparationMessage(const ProjectState& s, const GrilleJetCases& cases);

}  // namespace mur5::grille
