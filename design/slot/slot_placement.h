#pragma once
// The placement of the slot diffusers (SlotDiffuserDesign): the diffusers lie with their length
// along the room width. Along the room length nl rows stand dl apart between their centres, X1
// and X2 from the walls; along the width nb diffusers of SlotDiffuser_Length leave gaps of db
// between their ends, X3 and X4 from the plan's boundaries. The ceiling page places both axes,
// the wall page only the width axis (with the mounting height and the wall side).

#include <optional>

#include "design/project/project_state.h"
#include "design/terminal/terminal_placement.h"

namespace mur5::slot {

// The least spacing that a count gives without a message: 1.0 m between rows along the length,
// 0.1 m between the ends of neighbouring diffusers along the width.
inline constexpr double kMinSlotRowSpacing = 1.0;
inline constexpr double kMinSlotGap = 0.1;
// The least distance from a wall, from the plan's boundaries and from the ceiling, m.
inline constexpr double kMinSlotWallDistance = 0.1;

terminal::TerminalAxis SlotLengthAxis(const ProjectState& s);  // X1, X2, nl, dl
terminal::TerminalAxis SlotWidthAxis(const ProjectState& s);   // X3, X4, nb, db
void StoreSlotLengthAxis(ProjectState& s, const terminal::TerminalAxis& axis);
void StoreSlotWidthAxis(ProjectState& s, const terminal::TerminalAxis& axis);

// How the spacing edits choose the count: along the length the plain rule; along the width
// with the diffuser length and the least gap of 0.1 m, the wall page also with one diffuser
// placed at once when none fits between the margins.
terminal::SpacingChoice SlotLengthChoice();
terminal::SpacingChoice SlotCeilingWidthChoice(const ProjectState& s);
terminal::SpacingChoice SlotWallWidthChoice(const ProjectState& s);

// "Минимальное расстояние между диффузорами %1.1fм !" with `least`, the focus to `focus`.
platform::FailedCheck SlotMinimumSpacingMessage(double least, const char* focus);

// 1 when the placement adds up: in a ceiling mode the length axis within 1 mm, in a wall mode
// the width axis with the diffuser lengths within 10 mm; 0 otherwise (and for a mode outside
// the list). Computed from the stored fields; shows nothing.
int SlotDiffuser_PlacementCheck(const ProjectState& s);

// The flow per metre of diffuser, for the tab to store in SlotDiffuser_FlowPerMetre and show:
// the ceiling rule Air_Flow / nl / nb / length, the wall rule Air_Flow / nb / length; none
// without a grid or a length (FlowPerMetre's kNoTerminalGrid, terminal_flow.h).
std::optional<float> SlotCeilingFlowPerMetre(const ProjectState& s);
std::optional<float> SlotWallFlowPerMetre(const ProjectState& s);

}  // namespace mur5::slot
