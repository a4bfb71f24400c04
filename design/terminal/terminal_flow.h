#pragma once
// The air flow through one terminal of a grid of nl × nb terminals, or through one metre of
// linear terminals of a given length, which the terminal tabs refresh after the room's air flow
// or a count changed.

namespace mur5::terminal {

// Statuses of FlowPerTerminal.
inline constexpr int kFlowPerTerminalCurrent = 0;
inline constexpr int kNoTerminalGrid = 1;

// `flowPerTerminal` = airFlow / nl / nb (l/s), formed in double and stored as float. Returns
// kFlowPerTerminalCurrent (the value is to be shown), or kNoTerminalGrid when either count is
// below 1: nothing changes then.
int FlowPerTerminal(float airFlow, int nl, int nb, float& flowPerTerminal);

// `flowPerMetre` = airFlow / nl / nb / length (l/s per m), formed in double and stored as float.
// kNoTerminalGrid, changing nothing, when either count is below 1 or the length is not above 0.
int FlowPerMetre(float airFlow, int nl, int nb, float length, float& flowPerMetre);

}  // namespace mur5::terminal
