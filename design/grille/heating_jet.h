#pragma once
// The warm jet from one wall (supply warmer than the room, Grille_SupplyMode 0). Buoyancy lifts
// the axis, so a jet blown downwards dips, passes a lowest point and rises again. The picture
// classifies the jet by the edges of the region faster than Room_AllowedVelocity and records
// its cases in GrilleJetCases; the velocity routine classifies it again by its own tests down
// to 0.1 m/s and gives the velocities at the edge of the occupied zone and at the floor.

#include "design/grille/grille_jet_cases.h"
#include "design/grille/plain_pass.h"
#include "design/project/project_state.h"
#include "design/section/jet_march.h"

namespace mur5::grille {

// Where a jet blown downwards stops descending: the axis height above the grille axis and the
// 0.2 m/s half-width there.
struct LowestPoint {
  bool found = false;
  float y = 0, b = 0;
};
LowestPoint PlainLowestPoint(const GrilleJet& jet);

// The lifted trajectory with exponent p: the cubic term times (z_low / b_low)^p for α < 0 with a
// lowest point above the floor and a half-width; the plain trajectory otherwise.
section::Trajectory Lifted(const GrilleJet& jet, const LowestPoint& low, float p);

// The lift exponent: from 0.15 down in steps of 0.01 while the upper 0.2 m/s edge at the end of
// the lifted march (while v ≥ 0.2) lies below the floor. The search stops at the exponent it
// has when the lifted trajectory does not depend on p, when the next one would not bring that
// edge higher, and after 500 steps.
float LiftExponent(const GrilleJet& jet, const LowestPoint& low);

// The extreme point of a pass run while v > 0.1: the last point whose axis lies farther from the
// grille axis height than the point before it, the pass stopping at the first that comes back
// (for a jet blown downwards, its lowest point). All 0 when no point moves away.
struct Dip {
  float x = 0, y = 0, s = 0;
  float vH1 = 0;  // last axis velocity above the occupied zone (inside the room when `inside`)
  bool above = false;
};
Dip MarchToDip(const GrilleJet& jet, section::Trajectory t, bool inside);

// The velocity of the jet's Gaussian profile at height `z` above the floor below the extreme
// point; 0 without one.
float ProfileBelow(const GrilleJet& jet, const Dip& d, double z);

// The wall point of a case: the axis velocity M, half of the 0.1 m/s half-width K, the height
// J and the direction θw (radians) of the last point with v ≥ 0.1 that is not beyond the far
// wall, and whether the jet passes that wall (W2, W8).
struct WallPoint {
  float M = 0, K = 0, J = 0, theta = 0;
  float xc = 0;  // the spreading jet: where the axis reaches the ceiling
  bool passes = false;
};
enum class WallRule {
  Lifted,   // the lifted jet (flag 2): a pass while v > 0.1, passing with v ≥ va beyond the wall
  Free,     // the free jet (flag 3): a pass while v ≥ 0.1
  Ceiling,  // the jet rising against the ceiling (flag 8): passing with v ≥ 0.1 beyond the wall
  Spread,   // the jet along the ceiling (flag 9): the last point below the ceiling, J left 0
};
WallPoint WallPointOf(const GrilleJet& jet, section::Trajectory t, WallRule rule);

// A jet that lands: the axis velocities where the axis last lies above the occupied zone and
// above `floor`, the plain pass (while v > 0.1) stopping at the first point at or below `floor`.
void LandingVelocities(const GrilleJet& jet, float floor, float& vH1, float& vH2);

// The picture's classification: clears flags 1, 2, 3, 4, 5, 7, 8 and 9 of `cases` and sets them
// by the contacts of the jet; flag 6 is left as it is. Flags 4 and 7 may be set together.
void ClassifyHeatingJet(const GrilleJet& jet, GrilleJetCases& cases);
// The same from the jet's pass made already (HeatingPassOf(jet)).
void ClassifyHeatingJet(const HeatingPlainPass& pass, GrilleJetCases& cases);

// vH1 (at Room_OccupiedZoneHeight) and vH2 (at the floor), m/s. Returns kJetVelocitiesFound with
// both written; 0 where no case applies or the jet gives no value (the callers show "< 0.10").
// A design that JetInputCheck refuses gives kJetVelocitiesRefused with both 0.
int Calculate_Heating_vel(const ProjectState& s, float& vH1, float& vH2);
// The same for the jet of a design that JetInputCheck accepts, with its pass made already
// (HeatingPassOf(jet)); always kJetVelocitiesFound.
int HeatingVelocities(const GrilleJet& jet, const HeatingPlainPass& pass, float& vH1, float& vH2);

}  // namespace mur5::grille
