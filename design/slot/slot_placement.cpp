#include "design/slot/slot_placement.h"

#include "design/slot/slot_types.h"
#include "design/terminal/terminal_flow.h"
#include "platform/core/text.h"

namespace mur5 {
namespace {

constexpr double kWallTolerance = 0.01;

}  // namespace

TerminalAxis SlotLengthAxis(const ProjectState& s) {
  return TerminalAxis{s.SlotDiffuser_X1, s.SlotDiffuser_X2, s.SlotDiffuser_nl, s.SlotDiffuser_dl};
}

TerminalAxis SlotWidthAxis(const ProjectState& s) {
  return TerminalAxis{s.SlotDiffuser_X3, s.SlotDiffuser_X4, s.SlotDiffuser_nb, s.SlotDiffuser_db};
}

void StoreSlotLengthAxis(ProjectState& s, const TerminalAxis& axis) {
  s.SlotDiffuser_X1 = axis.start;
  s.SlotDiffuser_X2 = axis.end;
  s.SlotDiffuser_nl = axis.count;
  s.SlotDiffuser_dl = axis.spacing;
}

void StoreSlotWidthAxis(ProjectState& s, const TerminalAxis& axis) {
  s.SlotDiffuser_X3 = axis.start;
  s.SlotDiffuser_X4 = axis.end;
  s.SlotDiffuser_nb = axis.count;
  s.SlotDiffuser_db = axis.spacing;
}

SpacingChoice SlotLengthChoice() { return SpacingChoice{}; }

SpacingChoice SlotCeilingWidthChoice(const ProjectState& s) {
  return SpacingChoice{.unit = s.SlotDiffuser_Length, .leastSpacing = kMinSlotGap};
}

SpacingChoice SlotWallWidthChoice(const ProjectState& s) {
  return SpacingChoice{.unit = s.SlotDiffuser_Length,
                       .leastSpacing = kMinSlotGap,
                       .oneWhenNoRoom = true,
                       .askBeforeOne = false};
}

platform::FailedCheck SlotMinimumSpacingMessage(double least, const char* focus) {
  return platform::InputCheckFailed(
      platform::Format("Минимальное расстояние между диффузорами %1.1fм !", least), focus);
}

int SlotDiffuser_PlacementCheck(const ProjectState& s) {
  if (IsSlotWallMode(s.SlotDiffuser_Mode)) {
    return TerminalAxisCheck(s.Room_Width, SlotWidthAxis(s), s.SlotDiffuser_Length,
                             kWallTolerance);
  }
  if (IsSlotCeilingMode(s.SlotDiffuser_Mode)) {
    return TerminalAxisCheck(s.Room_Length, SlotLengthAxis(s));
  }
  return 0;
}

int SlotCeilingFlowPerMetre(ProjectState& s) {
  return FlowPerMetre(s.Air_Flow, s.SlotDiffuser_nl, s.SlotDiffuser_nb, s.SlotDiffuser_Length,
                      s.SlotDiffuser_FlowPerMetre);
}

int SlotWallFlowPerMetre(ProjectState& s) {
  return FlowPerMetre(s.Air_Flow, 1, s.SlotDiffuser_nb, s.SlotDiffuser_Length,
                      s.SlotDiffuser_FlowPerMetre);
}

}  // namespace mur5
