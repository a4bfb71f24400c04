#pragma once
// The placement of the round slot diffusers: nl exposed ducts along the room length (X1 from the
// left wall, dl between ducts, X2 to the right wall), each running across the room width with nb
// diffusers (X3, db, X4). The count and spacing rules are those of the ceiling terminals
// (terminal_placement.h), with the least spacings of the ducts and the diffusers.

#include <optional>

#include "design/project/project_state.h"
#include "design/terminal/terminal_placement.h"

namespace mur5::round_slot {

terminal::TerminalAxis RoundSlotLengthAxis(const ProjectState& s);  // X1, X2, nl, dl: the ducts
terminal::TerminalAxis RoundSlotWidthAxis(
    const ProjectState& s);  // X3, X4, nb, db: the diffusers on a duct
void StoreRoundSlotLengthAxis(ProjectState& s, const terminal::TerminalAxis& axis);
void StoreRoundSlotWidthAxis(ProjectState& s, const terminal::TerminalAxis& axis);

// The least spacing a count gives without a message: the duct diameter + 1.0 m between ducts,
// the slotted length + 0.2 m between diffusers.
double RoundSlotMinimumSpacing(const ProjectState& s);
double RoundSlotDiffuserMinimumSpacing(const ProjectState& s);

// "Минимальное расстояние между воздуховодами %1.1fм !" and "Минимальное расстояние между
// диффузорами %1.1fм !" with the least spacing, the focus to `focus`.
platform::FailedCheck RoundSlotMinimumSpacingMessage(double least, const char* focus);
platform::FailedCheck RoundSlotDiffuserMinimumSpacingMessage(double least, const char* focus);

// The question when a count or spacing leaves one duct on the length axis: "В программе Tarvo
// MUR предусмотрено размещение одного воздуховода. Нажмите OK, чобы продолжить." (the
// program's own spelling; caption and icon as the one-diffuser question of
// diffuser_validation.h, which the width axis asks).
extern const char* const kOneDuctQuestion;

// 1 when the ducts fill the room length within 1 mm ((nl − 1)·dl + X1 + X2, both bounds
// strict); the width is not checked. Shows nothing.
int DuctDiffuser_PlacementCheck(const ProjectState& s);

// The flow per metre of diffuser, Air_Flow / nl / nb / DuctDiffuser_Length, for the tab to
// store in DuctDiffuser_FlowPerMetre and show; none without a grid or a length
// (FlowPerMetre's kNoTerminalGrid, terminal_flow.h).
std::optional<float> RoundSlotFlowPerMetre(const ProjectState& s);

}  // namespace mur5::round_slot
