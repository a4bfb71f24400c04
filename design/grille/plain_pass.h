#pragma once
// The plain marches of the jet from one wall: the picture's classification and the velocity
// routine march the same trajectory point for point, each for its own contacts, so one pass gives
// both, each exactly as its own pass would. The results command makes the pass of its design once
// (GrilleJetResult) and hands it to the picture and the text.

#include "design/grille/grille_jet_cases.h"

namespace mur5::grille {

// The cold jet (supply not warmer than the room).
struct CoolingPlainPass {
  // The picture's, at the points with v ≥ va of the pass while v ≥ 0.1: the axis above the
  // ceiling; an upper or lower edge before the far wall above the ceiling or below the floor.
  bool axisC = false, upperC = false, lowerC = false, upperF = false, lowerF = false;
  // The pass while v ≥ va keeps its axis above the floor and before the far wall.
  bool stays = true;
  // The velocity routine's first contact of the axis while v ≥ 0.1: above the ceiling or below
  // the floor before the far wall, or in the room's height beyond it (at most one is set).
  bool ceiling = false, floor = false, wall = false;
  // The 0.2 m/s edge above the ceiling before the far wall (the pass while v ≥ 0.2).
  bool graze = false;
};

// The warm jet: the edge contacts at the points with v ≥ va of the pass while v ≥ 0.1 (lower or
// upper edge before the far wall above the ceiling, LC/UC, or below the floor, LF/UF), and the
// axis near the floor (below 0.35 m, AL) or above the ceiling before the far wall (AC).
struct HeatingContacts {
  bool LC = false, UC = false, LF = false, UF = false;
  bool AL = false, AC = false;
};
struct HeatingPlainPass {
  HeatingContacts picture;     // AL at the points with v ≥ va
  HeatingContacts velocities;  // AL and AC at the points with v ≥ 0.1
  // The pass while v ≥ va keeps its axis above the floor and before the far wall.
  bool stays = true;
};

// The pass of `jet`, marched at every call: nothing of an earlier call is kept.
CoolingPlainPass CoolingPassOf(const GrilleJet& jet);
HeatingPlainPass HeatingPassOf(const GrilleJet& jet);

}  // namespace mur5::grille
