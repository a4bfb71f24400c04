#pragma once
// The two quantities the nozzle tab derives while the user types: the air flow through one
// nozzle and the mean velocity in the supply duct with the nearest velocity class; and which
// controls each placement mode offers.

namespace mur5::nozzle {

// The rows of nozzles of a mode: two for opposite walls and for two ducts, else one.
int NozzleRowCount(int mode);

// The flow through one nozzle, l/s: `airFlow` / nb, halved when the mode has two rows, formed
// in double and stored as float. Returns kFlowPerTerminalCurrent (terminal_flow.h: the value is
// to be shown), or kNoTerminalGrid when nb is below 1 (nothing changes). A mode outside 0 .. 4
// leaves the stored flow as it is, to be shown.
int FlowPerNozzle(float airFlow, int mode, int nb, float& flowPerNozzle);

// Statuses of DuctVelocity.
inline constexpr int kDuctVelocityCurrent = 0;
inline constexpr int kNoDuctVelocity = 1;

// The mean velocity in the duct, m/s: airFlow · 0.001 / (π·D²/4) with `ductDiameter` D in m
// and π as the program's single-precision value, halved for two ducts. Only the duct modes 3
// and 4 have one: for another mode, or a diameter that is not above 0, kNoDuctVelocity and
// `vk` is left as it is.
int DuctVelocity(float airFlow, int mode, float ductDiameter, float& vk);

// The velocity class nearest to `vk` (1, 2, 3, 5, 7, 10 m/s as 0 .. 5); a velocity on the
// midpoint between two classes goes to the higher one.
int DuctVelocityClassOf(float vk);

// What the placement mode offers on the tab.
struct NozzleModeControls {
  bool sideDistances = false;  // X1 and X2 (the ceiling and the ducts)
  bool roomHeight = false;     // the mounting height is the room height, read-only (ceiling)
  bool installAngle = false;   // the installation angle on the duct (ducts)
  bool ducts = false;          // the duct page in place of the mounting page; perpendicular
};
// The controls of `mode`; a mode outside 0 .. 4 offers what the walls offer.
NozzleModeControls NozzleModeControlsOf(int mode);

}  // namespace mur5::nozzle
