#pragma once
// The section of the ceiling nozzle window's page "Воздухораспределение": the cooling or the
// heating drawing by dT, on the window's picture or on any other target (the printed report
// redraws the same case on its page).

#include <optional>

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/canvas.h"
#include "platform/core/failed_check.h"

namespace mur5::ceiling_nozzle {

// The drawing of the design: cooling for dT ≤ 0, heating above; nothing for a mode other than
// the ceiling (2).
std::optional<nozzle::NozzleDrawing> CeilingNozzleDrawingOf(const ProjectState& s);

// Runs that drawing on `target`, deciding its case into `cases`; returns the message it has to
// show. Another mode draws nothing and shows nothing.
std::optional<platform::FailedCheck> DrawCeilingNozzleSection(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              nozzle::NozzleJetCases& cases);

// The jets of the case that the last drawing left in `cases`, on `frame` (the frame of the
// drawing, already drawn), without deciding the case again: when cooling the cold jet that
// lands (Nozzle_CeilingJetCase2), when heating the warm jet that turns back (Case1) and the one
// that lands (Case2). The printed report draws the window's case so.
void DrawCeilingNozzleCase(section::SectionTarget& target, const section::SectionFrame& frame,
                           const ProjectState& s, const nozzle::NozzleJetCases& cases);

// The same on the window's picture: the screen frame of the drawing over the whole canvas.
std::optional<platform::FailedCheck> DrawCeilingNozzlePicture(platform::Canvas& canvas,
                                                              const ProjectState& s,
                                                              nozzle::NozzleJetCases& cases);

}  // namespace mur5::ceiling_nozzle
