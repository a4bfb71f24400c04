#pragma once
// The radial ceiling jet of one diffuser, as the velocity fits, the temperature ratio's callers
// and the section drawings use it: the outlet velocity, the Archimedes number, the decay of the
// jet's velocity along the ceiling and the buoyant increase of a jet that falls.
//
//   v_out = q · 0.001 / A0                                   (q Diffuser_FlowPerDiffuser, l/s)
//   Ar    = (Supply_TemperatureK − T) · 9.79321 · b0 / T / v_out²,  T = Room_Temperature + 273
//   vx(x) = kj · v_out · sqrt(cos 30° · r0 · b0 / x / (x − r0))
//   dv    = vref · sqrt((2.83 · sqrt(y · K / Lr) − 1) · |Ar · τ| / K)
//
// Every value is computed in double; a formula outside its domain gives kCeilingNoJet
// (ceiling_status.h) and no value, never a NaN.

#include "design/ceiling/ceiling_series.h"
#include "design/project/project_state.h"

namespace mur5::ceiling {

// Which of a diffuser's jets: the one that meets its neighbour's (vH1) or the one that runs to
// a wall (vL, the section drawings). The RA-5 has other b0 and Lr for each; the RE-1 and the
// DA-1 have one set.
enum class JetUse { BetweenDiffusers, ToWall };

struct JetConstants {
  double a0 = 0;  // m², the outlet area of the fits
  double r0 = 0;  // m, the radius at which the ceiling jet starts
  double b0 = 0;  // m, the outlet width
  double kj = 0;  // the jet velocity constant
  double k = 0;   // the buoyancy constant K
  double lr = 0;  // m, the reference length Lr of the buoyant term
};

// The constants of the series and size (RA-5 625 has those of 600); false for another size.
bool JetConstantsOf(CeilingSeries series, int sizeIndex, JetUse use, JetConstants& out);

struct CeilingJet {
  JetConstants c;
  double vOut = 0;  // m/s
  double ar = 0;    // negative in cooling
  // The most a velocity of the jet can be, m/s: vOut, and no more than the face velocity the
  // results show (the flow over the free area Aeff), which some sizes' fit areas exceed.
  double vTop = 0;
};

// The jet of the design's diffuser (Diffuser_SizeIndex, Diffuser_FlowPerDiffuser, the room and
// supply temperatures). kCeilingUnknownProduct for a size the series lacks; kCeilingNoJet for
// a flow of 0 or less or a room at or below absolute zero.
int MakeCeilingJet(const ProjectState& s, CeilingSeries series, JetUse use, CeilingJet& jet);

// vx(x), m/s, at x m from the diffuser's centre; kCeilingNoJet for x ≤ r0.
int JetVelocity(const CeilingJet& jet, double x, double& vx);

// dv, m/s, of a jet whose reference velocity is `vref` (m/s), `depth` m below its start, with
// the temperature ratio `tau`: the plane-jet buoyant increase (design/section/plane_jet.h) with
// the series' K and Lr; kCeilingNoJet for a negative depth or a negative root (a depth below
// Lr / (2.83² · K)).
int BuoyantIncrease(const CeilingJet& jet, double depth, double tau, double vref, double& dv);

}  // namespace mur5::ceiling
