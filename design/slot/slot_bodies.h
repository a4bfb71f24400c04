#pragma once
// The bodies of the linear slot diffusers, by series and slot count: the slot width and free
// area of one slot, and the drawing sizes of the face and the plenum box above it. The section
// drawings, the printed pages and the plan views read the sizes from here, the jet formulas
// the slot data.

#include <optional>

#include "design/project/project_state.h"

namespace mur5 {

struct SlotBody {
  float slotWidth = 0;     // b of one slot, m
  float area = 0;          // a, free area of one slot per metre of diffuser, m²/m
  double areaFactor = 0;   // 1 / a, 1/m², the factor the outlet velocity is formed with
  float faceWidth = 0;     // m
  float faceHeight = 0;    // m
  float plenumWidth = 0;   // m
  float plenumHeight = 0;  // m
};

// The body of SlotDiffuser_Type `type` with SlotDiffuser_SlotCountIndex `slotCountIndex`
// (slots − 1); nothing for a series or slot count the table lacks (VE-15 has one slot).
std::optional<SlotBody> SlotBodyOf(int type, int slotCountIndex);

// Writes the face and plenum sizes of the design's body into SlotDiffuser_FaceWidth,
// SlotDiffuser_FaceHeight, SlotDiffuser_PlenumWidth and SlotDiffuser_PlenumHeight, as every
// section drawing does before it draws the bodies; false, with the four fields kept, for a
// series or slot count the table lacks.
bool WriteSlotBodySizes(ProjectState& s);

}  // namespace mur5
