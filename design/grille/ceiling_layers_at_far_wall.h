#pragma once
// The ceiling layers of the cold jet from one wall that reach the far wall (cases 1 and 4): the
// layer along the ceiling up to the zone of the far wall's layer, then that layer down the far
// wall and back up along its inner boundary. The layers that die out before the far wall are
// drawn with the rest of the cold outlines (cooling_jet_outlines.cpp).

#include "design/grille/jet_outline_picture.h"
#include "design/section/wall_jet.h"

namespace mur5::grille {

// Case 1: the ceiling layer `wall` from the meeting point xi, with the ceiling coefficient Z.
void CeilingLayerDownFarWall(Picture& pic, const section::WallJet& wall, float xi, float Z);

// Case 4: the ceiling layer from the flattened jet's last rising point xr, with the ceiling
// coefficient Z and the gap dc between the ceiling and the jet's last lower edge.
void Case4LayerDownFarWall(Picture& pic, const section::WallJet& wall, float xr, float Z, float dc);

}  // namespace mur5::grille
