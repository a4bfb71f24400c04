#pragma once
// The plain march of the cold jet from one wall, run once for the results window: the picture's
// classification reads the contacts of the region faster than Room_AllowedVelocity with the
// walls, the velocity routine its own first contact of the axis and whether the 0.2 m/s region
// grazes the ceiling. Both march the same trajectory point for point, so one pass gives both,
// each exactly as its own pass would; the window's picture and its result text of one design
// then share it.

#include "design/grille/grille_jet_cases.h"

namespace mur5::grille {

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

// The pass of `jet`. The last jet's pass is kept: a second call for the same jet (the picture
// and the text of one window) gives it again without marching.
const CoolingPlainPass& PlainPassOf(const GrilleJet& jet);

// Drops the kept pass, as a window opened afresh finds it (the commands benchmark times that).
void ForgetPlainPass();

}  // namespace mur5::grille
