/*
 * Connects the duct and diffuser fields of the project state to the shared terminal placement
 * routines. Two tables of member pointers say which fields make up each axis, and the read and
 * store functions pass the matching table on, so one set of rules serves both axes. The spacing
 * limits, their messages and the flow per metre are worked out here.
 */
#include "design/round_slot/round_slot_placement.h"

#include "design/terminal/terminal_flow.h"
#include "platform/core/text.h"

namespace mur5::round_slot {
namespace {

constexpr double kDuctClearance = 1.0;      // between neighbouring ducts, beyond a diameter
constexpr double kDiffuserClearance = 0.2;  // between neighbouring diffusers, beyond a length

// Reading and storing share this table, so an axis that is read, changed and stored goes back to
// the same fields.
constexpr terminal::TerminalAxisFields kDuctLength{
    &ProjectState::DuctDiffuser_X1, &ProjectState::DuctDiffuser_X2, &ProjectState::DuctDiffuser_nl,
    &ProjectState::DuctDiffuser_dl};
constexpr terminal::TerminalAxisFields kDuctWidth{
    &ProjectState::DuctDiffuser_X3, &ProjectState::DuctDiffuser_X4, &ProjectState::DuctDiffuser_nb,
    &ProjectState::DuctDiffuser_db};

}  // namespace

terminal::TerminalAxis RoundSlotLengthAxis(const ProjectState& s) {
  return ReadTerminalAxis(s, kDuctLength);
}

terminal::TerminalAxis RoundSlotWidthAxis(const ProjectState& s) {
  return ReadTerminalAxis(s, kDuctWidth);
}

void StoreRoundSlotLengthAxis(ProjectState& s, const terminal::TerminalAxis& axis) {
  terminal::StoreTerminalAxis(s, kDuctLength, axis);
}

void StoreRoundSlotWidthAxis(ProjectState& s, const terminal::TerminalAxis& axis) {
  terminal::StoreTerminalAxis(s, kDuctWidth, axis);
}

double RoundSlotMinimumSpacing(const ProjectState& s) {
  // A 0.4 m duct gives a least spacing of 1.4 m.
  return static_cast<double>(s.DuctDiffuser_Diameter) + kDuctClearance;
}

double RoundSlotDiffuserMinimumSpacing(const ProjectState& s) {
  return static_cast<double>(s.DuctDiffuser_Length) + kDiffuserClearance;
}

platform::FailedCheck RoundSlotMinimumSpacingMessage(double least, const char* focus) {
  return platform::InputCheckFailed(
      platform::Format("Минимальное расстояние между воздуховодами %1.1fм !", least), focus);
}

platform::FailedCheck RoundSlotDiffuserMinimumSpacingMessage(double least, const char* focus) {
  return platform::InputCheckFailed(
      platform::Format("Минимальное расстояние между диффузорами %1.1fм !", least), focus);
}

// A const at namespace scope is normally local to its source file; the extern declaration in the
// included header is what lets other files link to this one.
const char* const kOneDuctQuestion =
    "В программе Tarvo MUR предусмотрено размещение одного воздуховода. Нажмите OK, чобы "
    "продолжить.";

int DuctDiffuser_PlacementCheck(const ProjectState& s) {
  return terminal::TerminalAxisCheck(s.Room_Length, RoundSlotLengthAxis(s));
}

std::optional<float> RoundSlotFlowPerMetre(const ProjectState& s) {
  float flow = 0;
  // The result arrives through `flow` and counts only with this one status; any other yields no
  // value instead of the initial 0.
  if (terminal::FlowPerMetre(s.Air_Flow, s.DuctDiffuser_nl, s.DuctDiffuser_nb,
                             s.DuctDiffuser_Length, flow) != terminal::kFlowPerTerminalCurrent) {
    return std::nullopt;
  }
  return flow;
}

}  // namespace mur5::round_slot
