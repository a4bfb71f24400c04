#pragma once
// The placement view of the grille row: the wall that carries the grilles seen from the middle
// of the room (the room width across, the room height up), on the scaffold of
// design/plan/plan_view_frame.h, and the labels with the placement values.

#include <array>
#include <string>

#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "platform/core/canvas.h"

namespace mur5::grille {

// The picture's hint: "Размещение на левой стене ( если смотреть из центра помещения )".
extern const char* const kGrillePlanHint;

// Draws the view over the whole canvas: the scaffold with the room width and height (top
// margin 0.03 of the height), then each grille of the row at its place along the wall and its
// mounting height, the lower wall of the plan on the left. It draws what the project holds,
// fitting or not; a room not given (or absurd) leaves the picture white. Returns the frame.
// A row longer than the picture is wide in pixels is drawn up to that many grilles: more could
// not be told apart.
plan::PlanFrame DrawGrillePlanView(platform::Canvas& canvas, const ProjectState& s);

// The texts of the five labels under the view: "X3=%1.2fм", "X4=%1.2fм", "nb=%d", "db=%1.2fм",
// "H=%1.2fм".
std::array<std::string, 5> GrillePlanLabels(const ProjectState& s);

}  // namespace mur5::grille
