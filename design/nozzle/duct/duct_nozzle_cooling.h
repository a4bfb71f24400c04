#pragma once
// The cold jet from one duct (Nozzle_Mode 3, supply not warmer than the room): the jet axis is
// traced from the nozzle outlet on the duct in 0.01 m steps and the jet falls into one of six
// cases, each with its outline in the section: the axis strikes the ceiling (no attachment,
// flag 1, a message and no jet), the jet attaches to the ceiling (2), a free jet reaching the
// far wall (3), a jet dying out in the room (5), a jet whose lower edge reaches the floor (7)
// or both edges (8). Where the jet strikes the far wall its outline goes on as a wall jet along
// that wall. The velocity routine decides again, without drawing, and gives the velocities at
// the occupied zone and at the floor.

#include <optional>

#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/attached_curve.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

// The routines of the duct nozzle window (TForm40), apart from the other windows' namesakes.
namespace mur5::duct_nozzle {

// What the case determination found along the jet, cold or warm: the edge and axis marks
// start false, and AxisStaysInside true until the axis leaves the room or sinks below the floor
// at va.
struct DuctJetEdges {
  bool AxisAboveCeiling = false;
  bool AxisBelowFloor = false;
  bool UpperEdgeAtCeiling = false;
  bool LowerEdgeAtCeiling = false;
  bool UpperEdgeBelowFloor = false;
  bool LowerEdgeBelowFloor = false;
  bool AxisStaysInside = true;
};
DuctJetEdges TraceDuctJetEdges(const DuctJet& jet);

// Sets flags 1, 2, 3, 5, 7 and 8 from `edges` (at most one; none for a combination the cases
// do not name). The caller has cleared them.
void SetDuctCoolingCase(const DuctJetEdges& edges, nozzle::NozzleJetCases& cases);

// The attached curve of the jet (Jet_Apex, then Jet_CeilingExponent from 0.15 at 0.2 m/s).
section::CeilingCurve DuctCeilingCurve(const DuctJet& jet);

// Where the jet arrives at the far wall (or, in the case of both edges on the floor, where its
// axis last lies above the floor): the impact values of the last point before the wall.
struct DuctJetImpact {
  float vw = 0;      // Jet_WallVelocity, m/s
  float b = 0;       // Jet_WallHalfWidth: half of the 0.1 m/s half-width, m
  float K = 0;       // Jet_WallHeight: the axis height above the floor, m
  float thetaW = 0;  // Jet_WallAngle, radians
  float xFloor = 0;  // the last axis point above the floor, m from the left wall
  bool AxisReachesWall = false;
  bool AxisPassesWall = false;
};

// The impact pass of a case: a march on `t` while v ≥ 0.1 (`strict`: v > 0.1) storing, at the
// points with v ≥ 0.1 that meet `rule`, the velocity, half of the 0.1 m/s half-width, the axis
// height, the direction and the axis position.
enum class ImpactRule {
  BeforeWall,    // points at or before the far wall; AxisReachesWall where v ≥ va beyond it
  PastWall,      // the same points; AxisPassesWall at any point beyond the wall
  AboveFloor,    // axis points above the floor, with xFloor (the height K is not stored)
  PastWallFast,  // as PastWall, AxisPassesWall only at points beyond the wall with v ≥ 0.1
};
DuctJetImpact ImpactPass(const DuctJet& jet, section::Trajectory t, bool strict, ImpactRule rule);

// A drawing's end: `outcome` into `cases`, and the message it shows (none by default).
std::optional<platform::FailedCheck> DrawingEnds(nozzle::NozzleJetCases& cases,
                                                 nozzle::DuctJetOutcome outcome,
                                                 std::optional<platform::FailedCheck> message = {});

// The drawing (Calculate_Cooling): the opening of the section on `target`, the case
// determination into flags 1, 2, 3, 5, 7, 8 (6 cleared, 4 untouched) and the outline of the
// case in the target's cold pen; the outcome goes into `cases`, the message to show is returned.
std::optional<platform::FailedCheck> Calculate_Cooling(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases);

// The jet part alone for the case that `cases` holds (flags 2, 3, 5, 7, 8): the preparation of
// that case and its outline, on a frame already drawn. The window's drawing and the printed
// section both run it.
void DrawDuctCoolingJet(section::SectionTarget& target, const section::SectionFrame& frame,
                        const DuctJet& jet, const nozzle::NozzleJetCases& cases);

// What the jet axis reaches first while the previous point had at least 0.1 m/s: the ceiling
// (before the far wall), the floor (before the far wall), the far wall between floor and
// ceiling, or none of them. A step that passes the far wall and the floor or the ceiling at once
// reaches the one its chord meets first.
enum class DuctAxisEvent { None, Ceiling, Floor, Wall };
DuctAxisEvent FirstDuctAxisEvent(const DuctJet& jet);

// Does the edge at 0.2 m/s that faces the surface (the upper edge above the ceiling, or with
// `floor` the lower edge below the floor) pass it before the far wall on a pass while v ≥ 0.1?
bool EdgeAtSurface(const DuctJet& jet, bool floor);

// vH1 at the edge of the occupied zone and vH2 at the floor, m/s (Calculate_Cooling_vel).
// kDuctJetVelocitiesCeiling when the axis rises above the ceiling before the far wall (the
// outputs untouched), kDuctJetVelocitiesNone without a jet (outputs 0), otherwise
// kDuctJetVelocitiesFound; a jet that reaches neither the ceiling, the floor nor the far wall
// before it slows below 0.1 m/s gives 0 for both.
int Calculate_Cooling_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::duct_nozzle
