#include "design/nozzle/nozzle_rules.h"

#include <cmath>

#include "design/nozzle/nozzle_types.h"
#include "design/terminal/terminal_flow.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace mur5::nozzle {
namespace {

// The upper bounds of the velocity classes 0 .. 4 (the midpoints between the class velocities);
// a velocity at or above the last is class 5.
constexpr double kClassBounds[] = {1.5, 2.5, 4.0, 6.0, 8.5};

bool IsDuctMode(int mode) { return mode == kNozzleOneDuct || mode == kNozzleTwoDucts; }

}  // namespace

int NozzleRowCount(int mode) {
  return mode == kNozzleOppositeWalls || mode == kNozzleTwoDucts ? 2 : 1;
}

int FlowPerNozzle(float airFlow, int mode, int nb, float& flowPerNozzle) {
  if (nb < 1) return terminal::kNoTerminalGrid;
  if (mode < kNozzleOneWall || mode > kNozzleTwoDucts) return terminal::kFlowPerTerminalCurrent;
  return terminal::FlowPerTerminal(airFlow, NozzleRowCount(mode), nb, flowPerNozzle);
}

int DuctVelocity(float airFlow, int mode, float ductDiameter, float& vk) {
  // The quiet comparison: a diameter that is not a number has no velocity either.
  if (!IsDuctMode(mode) || !std::isgreater(ductDiameter, 0.0f)) return kNoDuctVelocity;
  const double d = ductDiameter;
  double velocity =
      static_cast<double>(airFlow) * 0.001 / (static_cast<double>(platform::kPi) * d * d / 4);
  if (mode == kNozzleTwoDucts) velocity *= 0.5;
  vk = platform::ToStoredFloat(velocity);
  return kDuctVelocityCurrent;
}

int DuctVelocityClassOf(float vk) {
  int velocityClass = 0;
  for (const double bound : kClassBounds) {
    if (std::isless(vk, bound)) return velocityClass;
    ++velocityClass;
  }
  return velocityClass;
}

NozzleModeControls NozzleModeControlsOf(int mode) {
  NozzleModeControls c;
  c.sideDistances = mode == kNozzleCeiling || IsDuctMode(mode);
  c.roomHeight = mode == kNozzleCeiling;
  c.installAngle = IsDuctMode(mode);
  c.ducts = IsDuctMode(mode);
  return c;
}

}  // namespace mur5::nozzle
