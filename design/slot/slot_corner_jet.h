#pragma once
// The corner jet: a slot diffuser's cold jet that runs along the ceiling to a side wall, turns
// down into it along a quarter circle and falls along the wall until its velocity drops to the
// allowed velocity or it reaches the floor, drawn as the outline of the region in which it is
// at least as fast as va: the inner side from the slot along the ceiling and through the
// corner, then from the slot again the outer edge along the ceiling, through the corner and
// down the wall, closed against the wall.

#include "design/slot/slot_ceiling_passes.h"
#include "design/slot/slot_corner.h"

namespace mur5::slot {

// How a jet whose axis velocity has fallen to va by the end of its straight run ends: with a
// line back to the last point of its inner side along the ceiling (the slot when it has none),
// or as an open outline (the two-sided diffusers' corner jets).
enum class SlowEnd { CloseBack, Open };

// The corner jet from the slot `slot` m from the left wall into the corner `corner`, with the
// temperature ratio tq at the corner's end. A straight run that reaches the wall (no corner)
// is drawn up to the wall only, and the jet ends there: with the line back to its inner side
// where it is still faster than va, or as `slowEnd` says where it is not. The points along the
// ceiling lie on `steps`.
void CornerJet(JetSketch& sketch, const CeilingJet& jet, double slot, const Corner& corner,
               SlowEnd slowEnd, float tq, const CeilingSteps& steps = kEveryStep);

}  // namespace mur5::slot
