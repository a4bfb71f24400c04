#pragma once
// The outline of a warm ceiling jet that turns back before the floor: from the outlet down to
// its lowest point and up again towards the ceiling, the part beyond the lowest point dotted.
// A jet within 1° of the vertical is drawn as two outer outlines, one leaning each way; up to
// 3° as one outer outline towards its lean; a steeper jet as an inner and an outer outline
// joined along the wall and the ceiling, the inner one left out where the envelopes of its
// falling and rising branches merge.

#include <optional>

#include "design/nozzle/ceiling/ceiling_nozzle_heating.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"

namespace mur5::ceiling_nozzle {

// The stretch of the centre line, from xA to xB (forward), along which a steep jet's inner
// outline is left out. None when the search finds no gap below the room length, or the jet
// has no lowest point.
struct InnerMerge {
  float xA = 0, xB = 0;
};
std::optional<InnerMerge> FindInnerMerge(const CeilingNozzleJet& jet,
                                         const std::optional<LowestPoint>& lowest);

// The whole turning jet on a frame already drawn; `lowest` is the lowest point of the jet's
// trace on α from ±0.1 m while v ≥ 0.1 m/s. Its sides are the legacy `DrawTurningSide`.
void DrawTurningJet(section::SectionTarget& target, const section::SectionFrame& frame,
                    const CeilingNozzleJet& jet, const std::optional<LowestPoint>& lowest);

}  // namespace mur5::ceiling_nozzle
