#pragma once
// The section of the duct nozzle window's page "Воздухораспределение": the one drawing that dT
// and Nozzle_Mode choose (one duct or opposite ducts, cooling or heating), on any section
// target or on the window's picture.

#include <optional>

#include "design/nozzle/duct/duct_nozzle_section.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/canvas.h"
#include "platform/core/failed_check.h"

namespace mur5::duct_nozzle {

// The drawing of the design: cooling for dT ≤ 0, heating above; nothing for a mode other than
// one duct (3) and opposite ducts (4).
std::optional<DuctNozzleDrawing> DuctNozzleDrawingOf(const ProjectState& s);

// Runs that drawing on `target`, deciding its case into `cases`; returns the message it has to
// show (the outlet velocity, a jet that cannot attach). Another mode draws nothing.
std::optional<platform::FailedCheck> DrawDuctNozzleSection(section::SectionTarget& target,
                                                           const ProjectState& s,
                                                           nozzle::NozzleJetCases& cases);

// The same on the window's picture: the screen frame of the drawing over the whole canvas.
std::optional<platform::FailedCheck> DrawDuctNozzlePicture(platform::Canvas& canvas,
                                                           const ProjectState& s,
                                                           nozzle::NozzleJetCases& cases);

}  // namespace mur5::duct_nozzle
