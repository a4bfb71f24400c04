#pragma once
// Where the slot diffusers sit, drawn on the plan-view scaffold (design/plan/plan_view_frame.h):
// the ceiling seen from above (room length across, width up) for the ceiling modes, and the end
// wall that carries them seen from the middle of the room (room width across, height up) for
// the wall modes. Both draw a diffuser's face width across its slot and its length along it;
// and the texts of the labels under each view.

#include <array>
#include <string>
#include <vector>

#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "platform/core/canvas.h"

namespace mur5::slot {

// Writes SlotDiffuser_FaceWidth and SlotDiffuser_FaceHeight from the body table by type and
// slot count; both 0 for a type or count outside the table.
void StoreSlotFaceSizes(ProjectState& s);

// The ceiling plan over the whole canvas: nl columns X1 + i·dl from the left wall, each of nb
// diffusers lying across the room length from X4 below the upper plan edge, db apart. No
// diffuser for a body outside the table; at most as many columns and rows as the picture has
// pixels along them (more could not be told apart).
plan::PlanFrame DrawSlotCeilingPlan(platform::Canvas& canvas, const ProjectState& s);

// The diffusers of the ceiling plan, at most `maxColumns` × `maxRows` of them; none for a body
// outside the table.
std::vector<plan::PlanTerminal> SlotCeilingTerminals(const ProjectState& s, int maxColumns,
                                                     int maxRows);

// "X1=%1.2fм", "X2=%1.2fм", "X3=%1.2fм", "X4=%1.2fм", "nl=%d", "nb=%d", "dl=%1.2fм",
// "db=%1.2fм"; their hints are kDiffuserPlanHints.
std::array<std::string, 8> SlotCeilingPlanLabels(const ProjectState& s);

// The wall elevation over the whole canvas: nb diffusers along the wall, db apart, starting at
// X3 on the left wall (SlotDiffuser_WallSide 0) or X4 on the right one (1), centred on the
// mounting height. Another wall side draws the scaffold alone. A row longer than the wall is
// drawn past the area's right edge.
plan::PlanFrame DrawSlotWallView(platform::Canvas& canvas, const ProjectState& s);

// The row of the wall elevation, at most `maxCount` diffusers from `start` m right of the left
// edge; none for a body outside the table.
std::vector<plan::PlanTerminal> SlotWallTerminals(const ProjectState& s, double start,
                                                  int maxCount);

// The picture's hint by wall side; null for a side other than 0 and 1.
const char* SlotWallViewHint(int wallSide);

// "X3=%1.2fм", "X4=%1.2fм", "nb=%d", "db=%1.2fм", "высота установки=%1.2fм", the same for
// both walls.
std::array<std::string, 5> SlotWallViewLabels(const ProjectState& s);

}  // namespace mur5::slot
