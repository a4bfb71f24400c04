#pragma once
// The outlet of a linear slot diffuser, as each slot calculation forms it from the design
// (SlotDiffuser_Type, SlotDiffuser_SlotCountIndex, SlotDiffuser_FlowPerMetre Vol, l/s per m)
// by one of three rules, n being the slot count:
//   Ceiling        veff = Vol · 0.001 · (1/a) / √n, b = b1
//   FreeWall       veff = Vol / n · 0.001 · (1/a), b = √n · b1 (the slots' jets merge)
//   AttachedWall   veff = Vol / n · 0.001 · (1/a), b = b1 (the jet clings to the ceiling)
// and the Archimedes number Ar = (T0 − Tz) · 9.79321 · b / Tz / veff², Tz = Room_Temperature
// + 273, T0 = Supply_TemperatureK (negative in cooling). Each value is a 32-bit float.

#include "design/project/project_state.h"

namespace mur5::slot {

enum class OutletRule { Ceiling, FreeWall, AttachedWall };

struct SlotOutlet {
  float veff = 0;  // m/s
  float b = 0;     // m
  float ar = 0;
  float tz = 0;  // K
  float t0 = 0;  // K
};

// kSlotFound with the outlet; kSlotNoData for a series or slot count without data; kSlotNoJet
// for a flow of 0 or less or a room at or below absolute zero.
int SlotOutletOf(const ProjectState& s, OutletRule rule, SlotOutlet& out);

// Ar of `outlet` with the velocity `veff` (the two-sided ceiling jets run with veff / √2).
float SlotArchimedes(const SlotOutlet& outlet, double veff);

// The jets of a diffuser that blows to two sides (kSlotCoolTwoSides) carry half the flow each:
// veff / √2, and Ar formed with it.
void HalveForTwoSides(SlotOutlet& outlet);

// The factor of the slot jets' axis velocity cos 60° · Ku · veff · √(b / s), with 60° taken
// from the 32-bit π: 3.5 for the ceiling jets of modes 0 and 1, 1.75 for the opposite sides.
double SlotAxisFactor(double ku);

}  // namespace mur5::slot
