#pragma once
// The meeting jets: between two neighbouring ceiling slot diffusers the two cold jets run
// towards each other along the ceiling, meet at the midpoint, turn down together along a
// quarter ellipse and fall as one curtain, sped up by their negative buoyancy, until the
// velocity drops to the allowed velocity or the curtain reaches the room height. Each pair is
// drawn as two mirror-image halves, each the outline of the region in which its jet is at least
// as fast as va.

#include "design/slot/slot_decay.h"
#include "design/slot/slot_jet_blocks.h"

namespace mur5::slot {

// What the discharge mode gives the curtain: its decay curves, and how much deeper than the
// curtain depth its buoyant gain is taken (0.05 m for the opposite sides, else 0).
struct CurtainRule {
  DecayFamily family;
  double buoyancyDepthOffset = 0;
};

// What every pair of a row shares, for the spacing dl > 0.
struct MeetingTurn {
  float half = 0;    // dl / 2, m
  float I = 0;       // um(dl / 2), the velocity where the jets meet
  float extent = 0;  // R', the extent of the turn after the ratio table; never below 0
};

// The factor of R' by um at dl / 2 rounded up to 0.05 m, u0: 1 above 1.25 va, then 0.88, 0.76,
// 0.64, 0.52 and 0.4 above 1.2, 1.15, 1.1, 1.05 and 1 va, and 0 at and below va.
double TurnFactor(float u0, float va);

// I, and R' = (dl / 2 − d') · TurnFactor with d' the straight run of coefficient 0.52 to dl / 2.
// A straight run that reaches the midpoint leaves no turn (R' = 0).
MeetingTurn MeetingTurnOf(const CeilingJet& jet, float dl);

// The two halves of the pair whose left diffuser is `left` m from the left wall: first the
// right-going half of the left diffuser, then the left-going half of the right one, with the
// temperature ratio tq at dl / 2.
void MeetingPair(JetSketch& sketch, const CeilingJet& jet, const MeetingTurn& turn,
                 const CurtainRule& rule, float left, float tq);

}  // namespace mur5::slot
