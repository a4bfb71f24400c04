#pragma once
// The cold jet of nozzles in one wall: the decision of its case (the flags
// Nozzle_WallJetCase1, 2, 3, 5, 6, 7 and 8), the values each case's outline is drawn from, the
// section drawing of the results window (frame | check | decision | outline) and the jet's
// velocities at the occupied zone and the floor. The outline itself is
// wall_nozzle_cooling_outline.h, which the printed wall section runs on its page as well.

#include <optional>

#include "design/nozzle/nozzle_jet_cases.h"
#include "design/nozzle/wall/wall_nozzle_jet.h"
#include "design/project/project_state.h"
#include "design/section/section_target.h"
#include "platform/core/failed_check.h"

namespace mur5::wall_nozzle {

// The cases of the cold jet from one wall, each numbered as its flag.
enum class WallCoolingCase {
  None = 0,       // an edge combination no case names: the frame only
  Strikes = 1,    // the jet strikes the ceiling and does not attach; a message, no outline
  Attached = 2,   // the jet attaches to the ceiling
  FarWall = 3,    // a free jet that strikes the opposite wall
  DiesOut = 5,    // a free jet that dies out in the room
  Ceiling = 6,    // the nozzle right under the ceiling, its jet runs along the ceiling
  LowerPart = 7,  // the lower part of the jet reaches the floor
  Falls = 8,      // the jet falls to the floor
};

inline constexpr const char* kCeilingStrikeMessage =
    "Не достигается настилание струй ( эффект Коанда ) на потолок !";

// The case of the jet: Ceiling for a nozzle under the ceiling, whatever the marks; otherwise
// from the marks. The jet angle plays no part beyond the marks.
WallCoolingCase DecideCooling(const WallNozzleJet& jet);

// What the outline of a case is drawn from, computed before any line is drawn.
struct CoolingModel {
  Apex apex;                 // Attached: the turning point and
  float c = 0.15f;           // the exponent of the corrected axis
  JetArrival arrival;        // Attached, FarWall, Ceiling, LowerPart, Falls (no I)
  bool reachesWall = false;  // Attached, Ceiling, LowerPart
  float xf = 0;              // Falls: the last axis point above the floor, m
  float psiE = 0, xe = 0;    // Ceiling: the end angle of the first arc and the end distance
};
CoolingModel CoolingModelOf(const WallNozzleJet& jet, WallCoolingCase c);

// The ceiling layer of a nozzle under the ceiling: vc(h) = 1.35 · veff · d / (K · h) at the
// distance h (> 0; 0 otherwise), and its half-width at va (0 where vc ≤ va).
float CeilingLayerVelocity(const WallNozzleJet& jet, double h);
float CeilingLayerHalfWidth(const WallNozzleJet& jet, double h);

// The layer of a nozzle under the ceiling where it reaches x = L (or, for the velocities, the
// layer that the velocity 1.35 · veff · d / (K · L) starts): vw, J = 0.5 · K · L · √(0.5 ·
// ln(10 vw)), I = RH, φw = 0; J is 0 (the layer has no value) where vw ≤ 0.1 m/s.
JetArrival CeilingArrival(const WallNozzleJet& jet);
// Its velocity with the buoyancy term of a cold layer along the ceiling; 0 where the term or
// the layer has no value (2.83 · √(t · K / √A) < 1, t ≤ 0).
float CeilingLayerSpeed(const WallNozzleJet& jet, const section::WallJet& layer,
                        const JetArrival& a, double t);

// Sets the cooling flags 1, 2, 3, 5, 6, 7 and 8 to 0 and then the flag of `c`; flag 4 is left.
void SetWallCoolingCase(nozzle::NozzleJetCases& cases, WallCoolingCase c);
// The case the flags hold (the first of 1, 2, 3, 5, 6, 7, 8 that is set), for the print.
WallCoolingCase WallCoolingCaseOf(const nozzle::NozzleJetCases& cases);

// The window's drawing and velocity routines keep their legacy names, which the grille's and
// the other nozzle windows' routines share: each family's namespace keeps them apart.

// The section drawing of the results window's tab "Воздухораспределение" for a cold jet from
// one wall: the frame and its outlet-velocity check (3 and 30 m/s), the decision into `cases`,
// then the outline of the case. Returns the message to show: the frame's (a failed check
// leaves the frame drawn and every cooling flag cleared, so that no later text or print shows
// an earlier design's case) or kCeilingStrikeMessage in case 1, which draws no jet.
std::optional<platform::FailedCheck> Calculate_Cooling(section::SectionTarget& target,
                                                       const ProjectState& s,
                                                       nozzle::NozzleJetCases& cases);

// The jet velocities, m/s, at the upper boundary of the occupied zone (vH1) and at the floor
// (vH2), both set to 0 first. Returns 1 when the jet axis meets the ceiling inside the room
// before the floor or the opposite wall (and the nozzle is not under the ceiling): no
// velocities; 0 otherwise. A velocity the jet never reaches, or that its layer cannot give,
// stays 0. Reads no flag and makes no outlet-velocity check.
int Calculate_Cooling_vel(const ProjectState& s, float& vH1, float& vH2);

}  // namespace mur5::wall_nozzle
