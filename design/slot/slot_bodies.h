#pragma once
// The bodies and slots of the linear slot diffusers RO-13, ZU-14 and VE-15 (SlotDiffuser_Type
// 0..2) as the section pictures and the formulas need them: the drawing sizes of a diffuser of
// one to four slots, the width of one slot and the free outlet area per metre of one slot.

#include <optional>

namespace mur5::slot {

// Drawing sizes of a diffuser body, m: the face against the ceiling or wall and the plenum box
// behind it.
struct SlotBody {
  float faceWidth = 0, faceHeight = 0, plenumWidth = 0, plenumHeight = 0;
};

// The body of `type` with `slots` slots (1..4; VE-15 has one); nothing outside the table.
std::optional<SlotBody> SlotBodyOf(int type, int slots);

// The slots of a diffuser whose 0-based count index is `index`: index + 1, for an index far
// outside every count list (as a file may hold it) a count no body has, never an overflow.
int SlotsOfIndex(int index);

// The width of one slot, m (RO-13 0.015, ZU-14 0.026, VE-15 0.0075); 0 outside the table.
float SingleSlotWidth(int type);

// 1 / the free outlet area per metre of one slot, in m/m² (RO-13 1/0.0092, ZU-14 1/0.0136,
// VE-15 1/0.004559); 0 outside the table.
double SlotAreaFactor(int type);

// The free outlet area per metre of one slot, m² (RO-13 0.0092, ZU-14 0.0136, VE-15 0.004559),
// as the sound look-ups key and the directivity take it; 0 outside the table.
float SlotArea(int type);

}  // namespace mur5::slot
