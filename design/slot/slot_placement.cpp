/*
 * Binds the shared terminal-axis routines to the slot diffuser fields of ProjectState. Each axis
 * has one table of member pointers, used for both reading and storing, so an edited axis returns
 * to the fields it came from. The remaining functions set the rules for choosing a count, check
 * the axis that the discharge mode uses, and derive the flow per metre.
 */
#include "design/slot/slot_placement.h"

#include "design/slot/slot_types.h"
#include "design/terminal/terminal_flow.h"
#include "platform/core/text.h"

namespace mur5::slot {
namespace {

constexpr double kWallTolerance = 0.01;

// Filled by position: the two margins, the count, then the spacing.
constexpr terminal::TerminalAxisFields kSlotLength{
    &ProjectState::SlotDiffuser_X1, &ProjectState::SlotDiffuser_X2, &ProjectState::SlotDiffuser_nl,
    &ProjectState::SlotDiffuser_dl};
constexpr terminal::TerminalAxisFields kSlotWidth{
    &ProjectState::SlotDiffuser_X3, &ProjectState::SlotDiffuser_X4, &ProjectState::SlotDiffuser_nb,
    &ProjectState::SlotDiffuser_db};

}  // namespace

terminal::TerminalAxis SlotLengthAxis(const ProjectState& s) {
  return ReadTerminalAxis(s, kSlotLength);
}

terminal::TerminalAxis SlotWidthAxis(const ProjectState& s) {
  return ReadTerminalAxis(s, kSlotWidth);
}

void StoreSlotLengthAxis(ProjectState& s, const terminal::TerminalAxis& axis) {
  terminal::StoreTerminalAxis(s, kSlotLength, axis);
}

void StoreSlotWidthAxis(ProjectState& s, const terminal::TerminalAxis& axis) {
  terminal::StoreTerminalAxis(s, kSlotWidth, axis);
}

terminal::SpacingChoice SlotLengthChoice() { return terminal::SpacingChoice{}; }

terminal::SpacingChoice SlotCeilingWidthChoice(const ProjectState& s) {
  return terminal::SpacingChoice{.unit = s.SlotDiffuser_Length, .leastSpacing = kMinSlotGap};
}

terminal::SpacingChoice SlotWallWidthChoice(const ProjectState& s) {
  return terminal::SpacingChoice{.unit = s.SlotDiffuser_Length,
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
    // The diffusers' own length counts here: a 6 m width is filled by two 1 m margins, three 1 m
    // diffusers and two 0.5 m gaps.
    return terminal::TerminalAxisCheck(s.Room_Width, SlotWidthAxis(s), s.SlotDiffuser_Length,
                                       kWallTolerance);
  }
  if (IsSlotCeilingMode(s.SlotDiffuser_Mode)) {
    // Rows are spaced between centres, so no diffuser length is passed.
    return terminal::TerminalAxisCheck(s.Room_Length, SlotLengthAxis(s));
  }
  return 0;
}

namespace {

std::optional<float> FlowPerMetreOf(float airFlow, int nl, int nb, float length) {
  float flow = 0;
  // Any other status becomes an empty result, so the initial 0 is never handed on as a flow.
  if (terminal::FlowPerMetre(airFlow, nl, nb, length, flow) != terminal::kFlowPerTerminalCurrent) {
    return std::nullopt;
  }
  return flow;
}

}  // namespace

std::optional<float> SlotCeilingFlowPerMetre(const ProjectState& s) {
  return FlowPerMetreOf(s.Air_Flow, s.SlotDiffuser_nl, s.SlotDiffuser_nb, s.SlotDiffuser_Length);
}

std::optional<float> SlotWallFlowPerMetre(const ProjectState& s) {
  // The wall carries a single row, so 1 stands in for nl whatever the stored field holds.
  return FlowPerMetreOf(s.Air_Flow, 1, s.SlotDiffuser_nb, s.SlotDiffuser_Length);
}

}  // namespace mur5::slot
