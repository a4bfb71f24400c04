#pragma once
// The section pictures of the cooling modes 0 to 3: each cold jet drawn as its envelope, the
// line on which its velocity has fallen to Room_AllowedVelocity, with the wall jets that run up
// and down the wall (or the plane where two facing jets meet) it reaches. One routine draws
// every jet; a jet differs from another by its outlet, its duct, its direction and what it
// blows against.

#include <optional>

#include "design/round_slot/round_slot_outlet.h"
#include "design/round_slot/round_slot_section_frame.h"
#include "design/project/project_state.h"
#include "design/section/distance_walk.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::round_slot {

// One cold jet of a duct, m from the left wall and above the floor.
struct RoundSlotCoolingJet {
  RoundSlotOutlet outlet;            // slot width, v0, spread c and Ar
  double axis = 0;                   // the duct axis
  double outletHeight = 0;           // the duct's underside, where the jet starts
  int direction = -1;                // −1 to the left, +1 to the right
  double reach = 0;                  // from the duct axis to the wall or the meeting plane
  bool meetingPlane = false;         // blows against its neighbour's jet, not a wall
  double widthFactor = 0.7;          // of the arrival half-width: 0.7 at a wall, 0.5 at the plane
  double addend = 0.14;              // of the layer thickness: 0.14 at a wall, 0.1 at the plane
  bool stopsOnPlane = false;         // the upper edge stops already on the plane (not only beyond)
  bool floorReachInclusive = false;  // the downward layer runs to its floor bound inclusive
  bool floorNeedsLowerInRoom = false;  // the floor case closes only when the lower edge stayed
                                       // short of the boundary
  double allowed = 0;                  // the isovel's velocity, m/s
  double roomHeight = 0;               // the upward layer ends at the ceiling
};

// Which pictures the jet takes: the wall case when it reaches the boundary above the floor
// (marched to 0.1 m/s) and does not die in the room (marched to the allowed velocity), the floor
// case when it reaches the floor short of the boundary and does not die, the free case when it
// dies in the room. None for a jet that does none of these.
struct RoundSlotJetCases {
  bool wall = false, floor = false, free = false;
};
RoundSlotJetCases ClassifyRoundSlotCoolingJet(const RoundSlotCoolingJet& jet);

// Draws the jet's cases with the canvas's current pen, mapped by `frame`. Each contour marches
// the jet afresh from its outlet, a walk on the drawing's budget `walks`; a piece whose start
// no drawn point has given is left out.
void DrawRoundSlotCoolingJet(platform::Canvas& canvas, const section::SectionFrame& frame,
                             section::WalkBudget& walks, const RoundSlotCoolingJet& jet,
                             const RoundSlotJetCases& cases);

// Mode 0 and 1: the frame, the orientation cross of a single duct (turned by
// DuctDiffuser_Angle, never mirrored) and the jet of that duct to the left or the right wall.
// Each picture leaves the slot geometry of a drawn frame in `cases`.
std::optional<platform::FailedCheck> Calculate_CoolingOneLeft(section::SectionTarget& target,
                                                              const ProjectState& s,
                                                              RoundSlotPictureCases& cases);
std::optional<platform::FailedCheck> Calculate_CoolingOneRight(section::SectionTarget& target,
                                                               const ProjectState& s,
                                                               RoundSlotPictureCases& cases);
// Mode 2 and 3: the frame (the first two ducts only for more than two), the left jet of the
// first duct, the facing pair of the first two ducts meeting half-way between them, and the
// right jet of the last duct when there are one or two.
std::optional<platform::FailedCheck> Calculate_CoolingTwo(section::SectionTarget& target,
                                                          const ProjectState& s,
                                                          RoundSlotPictureCases& cases);
std::optional<platform::FailedCheck> Calculate_CoolingAlternate(section::SectionTarget& target,
                                                                const ProjectState& s,
                                                                RoundSlotPictureCases& cases);

}  // namespace mur5::round_slot
