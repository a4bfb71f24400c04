#pragma once
// A supply jet in the room section: the room it blows into (span, height, occupied zone and the
// allowed velocity, the limit of every drawn outline), the outlet with its jet quantities and
// the decay law of its terminal. Each family's jet is this, or a thin struct holding it with the
// family's own start values; the room is read from the project state in one place.

#include "design/project/project_state.h"
#include "design/section/jet_march.h"

namespace mur5::section {

struct RoomJet {
  float length = 0;           // the room's span in the section, m
  float height = 0;           // the room's height, m
  float occupiedHeight = 0;   // the top of the occupied zone, m above the floor
  float allowedVelocity = 0;  // m/s in the occupied zone
  JetOutlet outlet;
  JetQuantities q;
  DecayLaw law;

  // A fresh march from the outlet, on the outlet's own trajectory or on `t`.
  JetMarch March() const { return JetMarch(outlet, q, law); }
  JetMarch March(Trajectory t) const { return JetMarch(outlet, q, law, t); }
};

// The room of the design in `s` (Room_Length, Room_Height, Room_OccupiedZoneHeight,
// Room_AllowedVelocity) with the outlet's room and supply temperatures and its reach in that
// room; the family sets the rest of the outlet, the quantities and the law.
RoomJet RoomJetOf(const ProjectState& s);

// A step of the axis from (xp, yp) to (x, y), m in the room, across the room's far corner: past
// the far wall (x > length) and at or past the floor (y ≤ 0) or the ceiling (y ≥ height) at
// once. True when its chord meets the floor or the ceiling before the far wall: a pass that
// counts only a point inside the wall's span as reaching the floor, and only one between floor
// and ceiling as reaching the wall, would count neither.
bool ChordMeetsFloorOrCeilingFirst(double xp, double yp, double x, double y, double length,
                                   double height);

}  // namespace mur5::section
