#pragma once
// The velocities of the cooling jets of the round slot diffusers where they cross the top of
// the occupied zone (vH1) and at the floor (vH2), and the heating throw. Each routine reads
// the design from `s` (the duct's radius as half of DuctDiffuser_Diameter, whatever a drawing
// left in DuctDiffuser_Radius), sets every output to 0 first and returns a status of
// duct_status.h.
//
// A jet (duct_jet_march.h) has a wall: the left wall at X1, the right wall at L − X1 from the
// duct, or, for the inner jet of several ducts, the middle between two ducts at dl / 2. Marched
// down to 0.1 m/s it reaches the wall (a point beyond it above the floor) or the floor (a point
// before it below the floor); marched down to Room_AllowedVelocity it dies in the room when no
// point lies beyond the wall or below the floor.
//   wall case (reaches the wall, does not die): the last point before the wall with v ≥ 0.1 m/s
//     starts a wall jet (design/section/wall_jet.h, the far-wall form) of the half-width
//     K · c · s · √(0.5 · ln(v / 0.1)), K = 0.7 at a wall and 0.5 between ducts, which falls
//     from the height zw + D, never faster than it meets the wall; vH1 = its velocity at the
//     zone when the jet meets the wall at or above the zone's edge (zw ≥ the edge), else the
//     velocity the jet crossed the edge with on its way to the wall (zone_crossing.h), which
//     near zw = the edge is the velocity it meets the wall with, as the layer's; vH2 = its
//     velocity at the floor.
//   floor or free case: vH1 and vH2 the last velocities (down to 0.1 m/s) at or above the zone
//     and the floor, which replace those of the wall case; a jet that dies above the zone
//     leaves its last velocity, below 0.1 m/s.
//   A jet that dies in the room but reaches the wall (and not the floor) at 0.1 m/s takes the
//     wall case alone: past the wall its free path lies outside the room, where the floor or
//     free values would be read.
// Statuses: kRoundSlotNoData (a series or size without constants), kRoundSlotNoJet (no flow, an
// outlet slower than 0.1 m/s, an allowed velocity of 0 or less, a march that would not end),
// kRoundSlotNoCase, kRoundSlotNoWallPoint, kRoundSlotNoFloorVelocity (vH1 given). A two-jet routine
// computes both jets and returns the first jet's status when it is not kRoundSlotFound, else the
// second's.

#include "design/project/project_state.h"
#include "design/round_slot/round_slot_status.h"

namespace mur5::round_slot {

// Mode 0: the jet to the left wall.
int Diffuser_CoolingOneLeft_vel(const ProjectState& s, float& vH1, float& vH2);
// Mode 1: the jet to the right wall.
int Diffuser_CoolingOneRight_vel(const ProjectState& s, float& vH1, float& vH2);
// Mode 2, one duct: the jets to the left and to the right wall.
int Diffuser_CoolingTwo_vel(const ProjectState& s, float& leftH1, float& leftH2, float& rightH1,
                            float& rightH2);
// Mode 2, several ducts: the jet to the left wall and the inner jet towards the next duct.
int Diffuser_CoolingTwoInt_vel(const ProjectState& s, float& leftH1, float& leftH2, float& innerH1,
                               float& innerH2);
// Mode 3 (to opposite sides), one duct and several ducts, as mode 2 with its own constants.
int Diffuser_CoolingAlternate_vel(const ProjectState& s, float& leftH1, float& leftH2,
                                  float& rightH1, float& rightH2);
int Diffuser_CoolingAlternateInt_vel(const ProjectState& s, float& leftH1, float& leftH2,
                                     float& innerH1, float& innerH2);

// Modes 2 and 3 jet by jet: the left-wall jet and the second jet (the right wall with one duct,
// the middle between two ducts with several) of the two-sided discharge, or of the opposite one
// when `opposite`, each with its own status, so that a jet that cannot be computed does not
// take the other with it (the routines above give one status for both).
struct JetPairStatus {
  int first = kRoundSlotFound;
  int second = kRoundSlotFound;
};
JetPairStatus CoolingJetPair(const ProjectState& s, bool opposite, bool severalDucts,
                             float& firstH1, float& firstH2, float& secondH1, float& secondH2);

// Mode 4: h1, the last depth below the outlet on the 0.025 m grid at which the vertical warm
// jet still has the allowed velocity (0 when the outlet is already slower), and its rest depth
// h1max = b / |Ar|^0.66666 (design/section/plane_jet.h). kRoundSlotNoJet also for supply air at
// room temperature (no rest depth).
int Diffuser_HeatingVertical_h1(const ProjectState& s, float& h1, float& h1max);

}  // namespace mur5::round_slot
