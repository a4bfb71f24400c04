#pragma once
// The warm jet of nozzles in the ceiling (supply warmer than the room): buoyancy brakes it and
// bends it back up, so a strong jet reaches the floor and a weak one turns back in mid-air. The
// section drawing of the results window decides which (the flags Nozzle_CeilingJetCase1 and 2)
// and draws the turning jet's outline or the landing jet; the value routines give its
// velocities at the occupied zone and the floor and its vertical throw.

#include <optional>

#include "design/nozzle/ceiling/ceiling_nozzle_jet.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::ceiling_nozzle {

// How far below floor level a centre point must lie to count as reaching the floor, as the
// negative height δ by |α|: up to 1° −0.1 m, up to 10° −0.2 m, up to 20° −0.45 m, beyond −0.59 m.
float FloorTolerance(float alpha);

// The lowest centre point of a warm jet below the ceiling: its x and y and its path length.
// None when no traced point lies below the ceiling.
struct LowestPoint {
  float x = 0, y = 0, s = 0;
};

// A warm trace and what it found: the lowest point, and whether a centre point lay more than
// |δ| below floor level.
struct HeatingTrace {
  std::optional<LowestPoint> lowest;
  bool reachesFloor = false;
};
// Runs `start` while v ≥ `limit`, below the floor as well.
HeatingTrace TraceWarmJet(const CeilingNozzleJet& jet, const MarchStart& start, double limit);

// The lowest point of the jet's trace on α from ±0.1 m while v ≥ 0.1 m/s, which the turning
// jet's outline starts from; none within 1° of the vertical, whose outlines trace their own.
std::optional<LowestPoint> TurningJetLowestPoint(const CeilingNozzleJet& jet);

// The drawing: the frame of the ceiling heating section and its outlet-velocity check (3 and
// 35 m/s), then the reach test into the two flags (exactly one of them 1) and the turning jet's
// outline or the landing jet in the warm pen. Returns the frame's message, if any; a failed
// check leaves the frame drawn and both flags cleared.
std::optional<platform::FailedCheck> Calculate_Heating(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases);

// The velocities, m/s, at the height of the occupied zone (vH1) and at floor level (vH2):
// along the centre line for a jet that reaches the floor, otherwise in the cross profile
// straight below the lowest centre point, or along the centre line where that point lies below
// the height. A jet that never comes below the ceiling, or whose centre velocity at its lowest
// point has no value, gives 0 for both. Always 0; reads no flag.
int Calculate_Heating_vel(const ProjectState& s, float& vH1, float& vH2);

// The vertical throw h1 (the depth below the ceiling down to which the jet is faster than va)
// and the maximum throw h1max (faster than 0.1 m/s), m. 1 when the jet reaches the floor: then
// neither is written; 0 otherwise.
int Calculate_Heating_maxthrow(const ProjectState& s, float& h1, float& h1max);

}  // namespace mur5::ceiling_nozzle
