#pragma once
// The ceiling nozzle jet that lands on the floor, cold or warm: the point of impact, the outline
// of each side from the outlet down to where the allowed-velocity zone meets the floor layer,
// and the floor layer that runs from there along the floor towards the side's wall and back to
// the point of impact. The cooling and the heating drawing both draw it; the warm jet starts
// its impact march at 0.1 m in place of 0.5 m, computes its layer in a band of 2.0 m above the
// floor in place of 2.5 m and is drawn with the warm pen.

#include <optional>

#include "design/nozzle/ceiling/ceiling_nozzle_jet.h"
#include "design/section/room_section_frame.h"
#include "design/section/section_target.h"
#include "design/section/wall_jet.h"

namespace mur5::ceiling_nozzle {

// The last centre point above the floor of a march while v > 0.1 m/s: its velocity, half of its
// 0.1 m/s half-width, its x (the point of impact on the floor is X1 + xF) and the direction of
// its last step from the vertical (0 on the vertical axis). None when no point of the march lies
// above the floor with v > 0.1 m/s.
struct FloorImpact {
  float vF = 0, bF = 0, xF = 0, betaF = 0;
};
std::optional<FloorImpact> FloorImpactOf(const CeilingNozzleJet& jet);

enum class Side { Right, Left };

// The wall jet along the floor on `side` from the impact (vX, zO and the profile of zI): the
// layer thickness V = (0.34 ± 0.39 sin|βF|) · bF / 0.8, + on the side the jet leans to and
// 0.39 · 0 for the vertical jet, and U = 0.8 · bF · (1 + cos βF).
section::WallJet FloorLayerOf(const CeilingNozzleJet& jet, const FloorImpact& impact, Side side);

// The layer's bottom zI at the distance u along the floor for its velocity vX ≥ va there: the
// last height, in steps of 0.01 m from the floor, at which the near-wall profile is still
// slower than va.
float LayerBottom(const CeilingNozzleJet& jet, const section::WallJet& layer, float u, float vX);

// The whole landing jet on a frame already drawn: the impact, the right side with its floor
// layer, the left side with its own.
void DrawLandingJet(section::SectionTarget& target, const section::SectionFrame& frame,
                    const CeilingNozzleJet& jet);

}  // namespace mur5::ceiling_nozzle
