#pragma once
// The cooling jets of the linear slot diffusers where they reach the occupied zone or the
// floor: the velocity between two neighbouring ceiling diffusers (vH1), the velocity of a
// ceiling jet that has run along the ceiling and down a wall (vL), and the jet of a
// wall-mounted diffuser as a free jet or attached to the ceiling. The plane-jet formulas are
// those of design/section/plane_jet.h:
//   v(x) = K · veff · √(b / x)  (the spread constant 1), the outlet by the rules of slot_outlet.h,
//   Δ = v(x_h) · √((2.83 · √(0.2 · y / b) − 1) · |Ar · TQ(x_h)| / 0.2) after the horizontal run
//   x_h and the drop y, 0 where the root is negative (a drop too short for the jet to fall).
// Lengths in m, velocities in m/s. Each routine writes its outputs only with kSlotFound
// (slot_status.h); a missing table is the error.

#include "design/lookup/table_source.h"
#include "design/project/project_state.h"
#include "platform/core/error.h"

namespace mur5::slot {

// vH1 between neighbouring diffusers at H1 = Room_Height − Room_OccupiedZoneHeight below the
// ceiling (modes 0 and 1, the jets meeting at SlotDiffuser_dl / 2, K = 3.5 · cos 60°, veff /
// √2 in mode 1; Coolalt3: mode 2, K = 1.75 · cos 60°): the meeting velocity vm decayed to the
// depth H1 by the series' family of curves vi · exp(−ki · H1), plus Δ. kSlotNoJet for dl ≤ 0;
// kSlotMeetingOutside, with vm in vH1, for a vm past the family's last level: there the curves
// tell nothing, and the last one would give one velocity for every faster jet. (Below the first
// level the first curve gives more than a slower jet has.)
platform::Result<int> Diffuser_Cooling_vH1(
    const ProjectState& s, float& vH1, const lookup::TableSource& tables = lookup::KeptTables());
platform::Result<int> Diffuser_Coolalt3_vH1(
    const ProjectState& s, float& vH1, const lookup::TableSource& tables = lookup::KeptTables());

// vL after the whole path L (the run along the ceiling plus the drop y, so L − y is the
// horizontal run): K · veff · √(b / L) + Δ. Cooling: modes 0 and 1 (K = 3.5 · cos 60°, veff /
// √2 in mode 1); Coolalt: mode 2 (1.75 · cos 60°); CoolLeft and CoolRight: mode 8, the shares
// 0.66666 and 0.33333 of 3.5 · cos 60° (Ar with the whole veff). kSlotNoJet for L ≤ y or y < 0;
// kSlotNoData for the VE-15 in mode 8.
platform::Result<int> Diffuser_Cooling_vL(const ProjectState& s, float& vL, float L, float y,
                                          const lookup::TableSource& tables = lookup::KeptTables());
platform::Result<int> Diffuser_Coolalt_vL(const ProjectState& s, float& vL, float L, float y,
                                          const lookup::TableSource& tables = lookup::KeptTables());
platform::Result<int> Diffuser_CoolLeft_vL(
    const ProjectState& s, float& vL, float L, float y,
    const lookup::TableSource& tables = lookup::KeptTables());
platform::Result<int> Diffuser_CoolRight_vL(
    const ProjectState& s, float& vL, float L, float y,
    const lookup::TableSource& tables = lookup::KeptTables());

// Mode 3, the free jet of a wall-mounted diffuser at SlotDiffuser_JetAngle (°, positive
// upwards) by the free wall-jet rule (its slot width b given in `b` once the outlet is known,
// whatever the status after it): walks its axis
// y(x) = x · tan α + 0.09 · √0.2 · Ar · b · (x / b / cos α)³ in steps of 0.05 m from the first
// step at or beyond the core b / 0.15, and gives at the last point within H' =
// SlotDiffuser_MountHeight − Room_OccupiedZoneHeight of the outlet the path L, vH1 = veff ·
// √(b / 0.2 / L) and dtL = (T0 − Tz) · √(3 · b · 0.25 / 0.2 / L), neither beyond its outlet
// value: a zone just below the outlet lies in the jet's core. Returns 1 (kSlotFlowOutside's
// value, here the room-length flag) when the walk passed Room_Length, else kSlotFound; with
// nothing written when the first point already lies beyond H'. kSlotNoJet for a jet angle of
// ±90° or more or a walk that would not end.
inline constexpr int kSlotPassedRoom = 1;
// dtL / dtz of a mode 3 jet of slot width b after the path L: √(3 · b · k / 0.2 / L) with k =
// 0.25 for the free jet and 0.5 for the attached one, at most 1. The wall routines give dtL as
// (T0 − Tz) times it.
double SlotWallTemperatureRatio(float b, float L, bool attached);
int Diffuser_Wall_vH1(const ProjectState& s, float& vH1, float& dtL, float& L, float& b);

// Mode 3, the jet attached to the ceiling, by the attached wall-jet rule (its slot width b given
// in `b` once the outlet is known): vL = 3.5 · veff · √(b / L) + Δ and dtL = (T0 − Tz) · √(3 · b ·
// 0.5 / 0.2 / L), neither beyond its outlet value (veff, T0 − Tz). kSlotNoJet for L ≤ y or y < 0.
platform::Result<int> Diffuser_Wall_vL(const ProjectState& s, float& vL, float& dtL, float& b,
                                       float L, float y,
                                       const lookup::TableSource& tables = lookup::KeptTables());

}  // namespace mur5::slot
