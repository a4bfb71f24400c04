#pragma once
// The corner in which a slot diffuser's ceiling jet turns down into its side wall: a quarter
// circle of radius R = X − d whose centre lies R from the wall and R below the ceiling, from
// the end of the straight run d (at R from the wall) down to the wall at the depth R. The jet's
// inner side and outer edge are traced through it.

#include "design/slot/slot_jet_blocks.h"

namespace mur5::slot {

struct Corner {
  SideWall wall;
  float X = 0;  // the free run from the slot to the wall, m
  float d = 0;  // the straight run along the ceiling, m
  float R = 0;  // the radius; 0 or less when the straight run reaches the wall (no corner)

  bool Exists() const { return R > 0; }
  // The path at the end of the corner, d + π/2 · R (π as the 32-bit 3.141593).
  float EndPath() const;
};

// The corner of a jet with the free run X > 0 to `wall` and the straight-run coefficient cd
// (0.47 for one side, 0.52 for two and opposite sides).
Corner CornerOf(const SideWall& wall, double cd, float b, float X);

// The inner side through an existing corner: from the path ceil(40 d) · 0.025 on, in steps of
// 0.025 m of path along the arc, a line to the arc point wherever um ≥ va, each noted in
// `last`, until the angle passes 90°.
void InnerSideThroughCorner(JetSketch& sketch, const CeilingJet& jet, const Corner& corner,
                            Pixel& last);

// The outer edge through an existing corner: from the path ceil(20 d) · 0.05 on, in steps of
// 0.05 m, a line to the point ye inside the arc, until the angle passes 90° or um falls below
// va. Returns the um at which it stopped.
float OuterEdgeThroughCorner(JetSketch& sketch, const CeilingJet& jet, const Corner& corner);

}  // namespace mur5::slot
