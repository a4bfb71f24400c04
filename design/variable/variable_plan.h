#pragma once
// The placement plan of the variable diffusers (DE-11, ZA-11VA round, VA-8 square) on the
// diffuser plans of design/terminal/diffuser_plan.h: their layout from VarDiffuser_*, the
// window's picture and its labels. The printed reports draw the same layout
// (variable_report_drawings.h).

#include <array>
#include <string>

#include "design/plan/plan_view_frame.h"
#include "design/project/project_state.h"
#include "design/terminal/diffuser_plan.h"
#include "platform/core/canvas.h"

namespace mur5::variable {

// The face size drawn, m: the diameter of a DE-11 / ZA-11VA of size index 0 … 8, the side of a
// VA-8 of 0 … 3; 0 for another type or size.
double VarDiffuserFaceSize(int type, int sizeIndex);

terminal::DiffuserLayout VarDiffuserLayout(const ProjectState& s);

// The window's plan over the whole canvas; a room without length or width leaves it white.
plan::PlanFrame DrawVariablePlan(platform::Canvas& canvas, const ProjectState& s);

// "X1=%1.2fм" … "db=%1.2fм" of the eight labels under the plan.
std::array<std::string, 8> VariablePlanLabels(const ProjectState& s);

}  // namespace mur5::variable
