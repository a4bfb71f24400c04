#pragma once
// The jet of one nozzle as the three nozzle windows start it: the design's values (room, zone,
// nozzle, temperatures) on the shared room jet with the nozzle's decay law, the inner edge of
// the layer such a jet forms on a surface, and the message of a warm jet that strikes the
// floor. The wall nozzles trace the jet (wall/wall_nozzle_jet.h); the duct and ceiling nozzles
// start from its quantities. All values are 32-bit floats, each formula evaluated in double.

#include "design/project/project_state.h"
#include "design/section/room_jet.h"
#include "design/section/wall_jet.h"

namespace mur5::nozzle {

// The room, the outlet, its quantities and the nozzle's decay law of the shared room jet, with
// the nozzle's own values.
struct WallNozzleJet : section::RoomJet {
  float Hn = 0;        // nozzle axis above the floor, m
  float d = 0, A = 0;  // outlet diameter (m) and area (m²)
  float K = 0;         // nozzle constant: 0.15 ZU-4, 0.14 RO-5
  float theta = 0;     // jet angle, degrees, positive upward
  // q holds veff, Tr, Ts and Ar; all 0 but Tr and Ts for an outlet without flow.

  // The first distance of every march, m.
  float Xs() const { return law.startDistance; }
  // The nozzle right under the ceiling: d > height − Hn − d / 2.
  bool UnderCeiling() const;
};

// The jet of the design in `s`. An outlet without flow or area has no outlet velocity: its
// traces end on their first step.
WallNozzleJet WallNozzleJetOf(const ProjectState& s);

// The near-wall profile of the nozzle layers' inner edge.
section::WallProfile NozzleLayerProfile();

// The inner edge of `layer` at t for its velocity u ≥ va there.
float InnerEdgeAt(const section::WallJet& layer, float t, float u);

// A warm jet that strikes the floor without attaching to it: the three windows' message.
inline constexpr const char* kFloorStrikeMessage =
    "Не достигается настилание струй ( эффект Коанда ) на пол !";

}  // namespace mur5::nozzle
