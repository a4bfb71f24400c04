#pragma once
// The outlet of a round slot diffuser RTB-13/n (n slot rows, DuctDiffuser_SizeIndex n − 1) as
// its jets start from: the characteristic width b of the merged slot rows, the outlet velocity
// v0 through 0.0092 m² of free area per metre and slot row, the spread constant c and the
// Archimedes number. The constants differ by how the diffuser blows.

#include <optional>

#include "design/project/project_state.h"

namespace mur5::round_slot {

enum class RoundSlotDischarge {
  OneSide,   // modes 0 and 1: b = log10(i + 2) · (0.03 + 0.0075 i), c = 0.2
  TwoSides,  // mode 2: b = log10(i + 2) · k2(i), odd i only, c = 0.2
  Opposite,  // mode 3: b = log10(i + 2) · (0.01725 + 0.003 i), c = 0.25
  Heating,   // mode 4, vertical: b = 0.015 · (i + 1)^e(i), c = 0.15
};

// b of size index i, m; nothing for an index outside 0..13 or an even index blowing to two
// sides (the design tab raises it to the next odd one).
std::optional<float> RoundSlotJetWidth(RoundSlotDischarge jet, int sizeIndex);

// The slot width of the heating jet, 0.015 · (i + 1)^e(i) m (RoundSlotJetWidth of Heating).
std::optional<float> RoundSlotHeatingSlotWidth(int sizeIndex);

struct RoundSlotOutlet {
  float b = 0;   // m
  float v0 = 0;  // m/s, q / (i + 1) · 0.001 / 0.0092
  float c = 0;
  float Ar = 0;  // (Ts − Tr) · g · b / Tr / v0², negative when cooling
};

// The outlet of the design in `s` (DuctDiffuser_Series, _SizeIndex, _FlowPerMetre,
// Room_Temperature, Supply_TemperatureK). kRoundSlotNoData for a series other than 0 or a size
// without constants; kRoundSlotNoJet for no flow or a room at absolute zero; else kRoundSlotFound.
int RoundSlotOutletOf(const ProjectState& s, RoundSlotDischarge jet, RoundSlotOutlet& outlet);

}  // namespace mur5::round_slot
