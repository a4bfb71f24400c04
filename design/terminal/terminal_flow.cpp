#include "design/terminal/terminal_flow.h"

#include "platform/core/text.h"

namespace mur5 {

int FlowPerTerminal(float airFlow, int nl, int nb, float& flowPerTerminal) {
  if (nl < 1 || nb < 1) return kNoTerminalGrid;
  flowPerTerminal = platform::ToStoredFloat(static_cast<double>(airFlow) / nl / nb);
  return kFlowPerTerminalCurrent;
}

}  // namespace mur5
