#pragma once
// The cold jet of nozzles in the ceiling (supply not warmer than the room): whether it lands on
// the floor inside the room (the flag Nozzle_CeilingJetCase2), the section drawing of the
// results window's tab "Воздухораспределение" (frame | check | landing test | landing jet) and
// the jet's centre velocities at the occupied zone and at the floor.

#include <optional>

#include "design/nozzle/ceiling/ceiling_nozzle_jet.h"
#include "design/nozzle/nozzle_jet_cases.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::ceiling_nozzle {

inline constexpr const char* kNoLandingMessage =
    "Настилание струи на противоположную стену не включено для охлаждения !";

// The landing marks of a march while v ≥ 0.1 m/s (on the vertical axis v > 0.1 m/s) and
// s < 40 m, below the floor as well: the centre point below the floor (c1), the right envelope
// point at va below the floor short of the right wall (c2), the left one short of the left wall
// (c3). An envelope point is tested only once the jet has had one (a point with v ≥ va).
struct LandingMarks {
  bool c1 = false, c2 = false, c3 = false;
  bool Lands() const { return c1 && c2 && c3; }
};
LandingMarks LandingMarksOf(const CeilingNozzleJet& jet);

// The drawing: the frame of the ceiling cooling section and its outlet-velocity check (3 and
// 35 m/s), then the landing test into Nozzle_CeilingJetCase2 and, for a jet that lands, its
// outlines and floor layers in the cold pen. Returns the message to show: the frame's (a failed
// check leaves the frame drawn and the flag cleared, so that no later text or print shows an
// earlier design's case) or kNoLandingMessage for a jet that does not land, which draws no jet.
// Nozzle_CeilingJetCase1 is the heating drawing's and is left alone.
std::optional<platform::FailedCheck> Calculate_Cooling(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases);

// The centre velocities, m/s, at the last point of the jet above the occupied zone (vH1) and
// above the floor (vH2), both 0 first, from a march while v > 0.1 m/s that stops at the first
// point at or below the floor. Always 0: it makes no outlet-velocity check and reads no flag.
int Calculate_Cooling_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::ceiling_nozzle
