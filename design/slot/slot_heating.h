#pragma once
// The heating throw of the linear slot diffusers: how deep the warm jet of the four heating
// modes penetrates before its buoyancy and spreading stop it. h1 is the depth below the outlet
// where the jet has slowed to Room_AllowedVelocity, h1max the depth it reaches at all (m).
// The outlet is that of the free wall-jet rule (slot_outlet.h). Statuses (slot_status.h), outputs
// written only with kSlotFound: kSlotNoData for a series or slot count without data, kSlotNoJet for
// an allowed velocity of 0 or less, no buoyancy (supply air at room temperature) or a walk that
// would not end.

#include "design/project/project_state.h"

namespace mur5::slot {

// Mode 4, the vertical jet: h1max = b / |Ar|^0.66666 and h1 the last depth on the 0.025 m
// grid with at least the allowed velocity (design/section/plane_jet.h).
int Diffuser_HeatingVertical_h1(const ProjectState& s, float& h1, float& h1max);

// Modes 5, 6 and 7 follow the jet axis y(x) = x · tan α + 0.09 · √0.2 · Ar · b · (x / b /
// cos α)³ from the first step at or beyond the core b / 0.2 with the axis velocity u = c · veff
// · √(b / 0.2 / s) along the path s; the deepest reach of the lower edge, −y + cos θ · 0.2 · s ·
// √(0.5 · ln(u / vlim)), is h1 for vlim = Room_AllowedVelocity and h1max for vlim = 0.1 m/s.
//   mode 5: α = −60°, steps of 0.025 m, c = 0.7071; RO-13 and ZU-14 with 2 or 4 slots only;
//   mode 6: α = −60°, steps of 0.025 m, c = 0.5;
//   mode 7: α = SlotDiffuser_JetAngle (negative downwards), steps of 0.05 m, c = 1.
int Diffuser_Heating2Sided_h1(const ProjectState& s, float& h1, float& h1max);
int Diffuser_HeatingInclined_h1(const ProjectState& s, float& h1, float& h1max);
int Diffuser_HeatingWallJet_h1(const ProjectState& s, float& h1, float& h1max);

}  // namespace mur5::slot
