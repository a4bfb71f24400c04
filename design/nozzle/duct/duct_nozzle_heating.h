#pragma once
// The warm jet from one duct (Nozzle_Mode 3, supply warmer than the room): traced like the cold
// jet, it falls into one of six cases: the jet strikes the floor (no attachment, flag 1, a
// message and no jet), attaches to the floor (2), a free jet reaching the far wall (3), a jet
// dying out in the room (5), a jet whose upper edge reaches the ceiling (7) or both edges (8).
// A warm jet blown downward bends back up before the floor; its floor-corrected curve comes from
// its lowest point (Jet_LowestPoint) and the exponent Jet_FloorExponent. Where the jet strikes
// the far wall its outline goes on as a wall jet along that wall, upward with the plus sign.
// The velocity routine decides again, by the axis, without drawing.

#include "design/nozzle/duct/duct_nozzle_cooling.h"
#include "design/nozzle/duct/duct_nozzle_jet.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/attached_curve.h"
#include "design/section/section_target.h"

namespace mur5::duct_nozzle {

// Sets flags 1, 2, 3, 5, 7 and 8 of the warm jet from `edges` (at most one; none for a
// combination the cases do not name). The caller has cleared them.
void SetDuctHeatingCase(const DuctJetEdges& edges, nozzle::NozzleJetCases& cases);

// The floor-corrected curve of the jet: Jet_LowestPoint, then Jet_FloorExponent from 0.15 at
// 0.2 m/s, lowered until the upper edge ends at or above the floor. The search is capped (see
// section::ExponentSearch); where it cannot end, or the jet does not start downward, the curve
// is the plain one.
section::CeilingCurve DuctFloorCurve(const DuctJet& jet);

// The drawing (Calculate_Heating): the opening of the section on `target` (with its 30 m/s
// check), the case determination into flags 1, 2, 3, 5, 7, 8 (4 and 6 untouched) and the outline
// of the case in the target's warm pen; flag 1 draws no jet and returns the floor message.
std::optional<platform::FailedCheck> Calculate_Heating(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases);

// The jet part alone for the case that `cases` holds (flags 2, 3, 5, 7, 8): the preparation of
// that case and its outline, on a frame already drawn. The window's drawing and the printed
// section both run it.
void DrawDuctHeatingJet(section::SectionTarget& target, const section::SectionFrame& frame,
                        const DuctJet& jet, const nozzle::NozzleJetCases& cases);

// vH1 at the edge of the occupied zone and vH2 at the floor, m/s (Calculate_Heating_vel), by
// the first surface the axis meets: the floor (kDuctJetVelocitiesFloor, outputs untouched); the
// far wall with the 0.2 m/s lower edge on the floor (the floor-corrected axis's velocities), or
// without it (its layer down the far wall at the zone's edge and at the floor: a layer without
// length, from a jet meeting the wall steeper than about 60.7°, gives kDuctJetVelocitiesFloor
// with the outputs untouched, never a value the formulas cannot give); the ceiling (the jet's
// Gaussian profile at its turning point). A jet that meets none of them gives 0 for both;
// without a jet kDuctJetVelocitiesNone and 0.
int Calculate_Heating_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::duct_nozzle
