#pragma once
// The section of the wall nozzle window's page "Воздухораспределение": the one drawing that
// dT and Nozzle_Mode choose (one wall or opposite walls, cooling or heating), on the window's
// picture or on any other target (the printed report redraws the same case on its page).

#include <optional>

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/nozzle_section_frame.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/canvas.h"
#include "platform/core/failed_check.h"

namespace mur5::wall_nozzle {

// The drawing of the design: cooling for dT ≤ 0, heating above; nothing for a mode other than
// one wall (0) and opposite walls (1).
std::optional<nozzle::NozzleDrawing> WallNozzleDrawingOf(const ProjectState& s);

// Runs that drawing on `target`, deciding its case into `cases`; returns the message it has to
// show. Another mode draws nothing and shows nothing.
std::optional<platform::FailedCheck> DrawWallNozzleSection(section::SectionTarget& target,
                                                           const ProjectState& s,
                                                           nozzle::NozzleJetCases& cases);

// The same on the window's picture: the screen frame of the drawing over the whole canvas.
std::optional<platform::FailedCheck> DrawWallNozzlePicture(platform::Canvas& canvas,
                                                           const ProjectState& s,
                                                           nozzle::NozzleJetCases& cases);

}  // namespace mur5::wall_nozzle
