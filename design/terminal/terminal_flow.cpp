#include "design/terminal/terminal_flow.h"

#include <cmath>

#include "platform/core/text.h"

namespace mur5::terminal {

int FlowPerTerminal(float airFlow, int nl, int nb, float& flowPerTerminal) {
  if (nl < 1 || nb < 1) return kNoTerminalGrid;
  flowPerTerminal = platform::ToStoredFloat(static_cast<double>(airFlow) / nl / nb);
  return kFlowPerTerminalCurrent;
}

int FlowPerMetre(float airFlow, int nl, int nb, float length, float& flowPerMetre) {
  // The quiet comparison: a length that is not a number gives no flow.
  if (nl < 1 || nb < 1 || !std::isgreater(length, 0.0f)) return kNoTerminalGrid;
  flowPerMetre = platform::ToStoredFloat(static_cast<double>(airFlow) / nl / nb / length);
  return kFlowPerTerminalCurrent;
}

}  // namespace mur5::terminal
