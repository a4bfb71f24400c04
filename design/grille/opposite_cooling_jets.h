#pragma once
// Cold jets from two opposite walls (Grille_SupplyMode 1, supply not warmer than the room):
// one grille on each end wall, each jet the mirror image of the other. The picture decides
// which of four cases the pair falls into (meeting in the middle, rising to the ceiling, short
// jets, falling onto the floor) and draws it; the velocity routine repeats the classification
// without the short-jet test and gives vH1 and vH2.

#include "design/grille/grille_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "platform/core/canvas.h"

namespace mur5::grille {

// The picture's classification: clears flags 3, 4, 5 and 9 and sets exactly one of them. It
// also clears flags 1 and 6, which the separation message of the picture reads, so that a
// case left by an earlier one-wall picture never shows that message for this one.
void ClassifyOppositeCoolingJets(const GrilleJet& jet, GrilleJetCases& cases);

// Draws the case that `cases` holds (flags 3, 4, 5, 9) with the target's cold pen, mapped with
// `frame`; the pen's clip is dropped after it. Returns true in the ceiling case (flag 4), which
// draws no jet: the caller then shows CoandaWarning, on the screen and again while printing.
bool DrawOppositeCoolingJetCases(section::SectionTarget& target, const section::SectionFrame& frame,
                                 const GrilleJet& jet, const GrilleJetCases& cases);

// The meeting case of the pair with `pen` (the target's cold or warm pen): the left jet, then
// the right one. An edge pass that draws no point closes at the lip it started from.
void DrawMeetingJets(section::SectionTarget& target, const section::SectionFrame& frame,
                     const platform::Pen& pen, const GrilleJet& jet);

// The warning of the ceiling case, shown with the caption "Предупреждение", the warning icon
// and OK.
inline constexpr const char* kCoandaWarning =
    "Не достигается настилание струй ( эффект Коанда ) на потолок !";
inline constexpr const char* kWarningCaption = "Предупреждение";

// vH1 and vH2, m/s. kJetVelocitiesCeiling when the jets rise to the ceiling before they meet
// (vH1, vH2 then 0 and not shown), kJetVelocitiesRefused for a design that JetInputCheck
// refuses, otherwise kJetVelocitiesFound.
int Calculate_Cooling_OppJets_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::grille
