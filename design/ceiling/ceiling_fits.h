#pragma once
// Air velocities and temperature ratios of the cold jets of the RA-5, RE-1 and DA-1 ceiling
// diffusers, from the curve fits of each series: the velocity between neighbouring diffusers at
// the top of the occupied zone, the velocity of the jet that falls down a wall, and the
// relative temperature difference along a jet. All describe cooling. Each routine reads the
// project when it is called and writes only its out-parameter, and only with status 0
// (ceiling_status.h).

#include "design/ceiling/ceiling_series.h"
#include "design/project/project_state.h"

namespace mur5::ceiling {

// vH1, m/s: the velocity between two diffusers at H1 = Room_Height − Room_OccupiedZoneHeight
// below the ceiling: u + vx(dl / 2) · sqrt((2.83 · sqrt(H1 · K / 0.1) − 1) · |Ar · τ| / K),
// τ = Diffuser_tq(dl / 2) and u the depth-decay value at H1 (RA-5: of the size's flow fit
// with Diffuser_dl and Diffuser_db; RE-1, DA-1: of w = vx(dl / 2)); no more than the outlet
// velocity v_out (ceiling_jet.h), which the fits exceed at small flows.
// Statuses: RA-5 kCeilingOutOfRange for a flow outside the fit's range or dl / 2 below 0.1 m
// (no temperature ratio); kCeilingNoJet for dl / 2 ≤ r0 or H1 too small for the buoyant term
// (ceiling_jet.h); kCeilingUnknownProduct for a size the series lacks; RE-1, DA-1
// kCeilingDecayOutside, with w in vH1, for a w past the last level of RegisterDecayLevels: the
// last curve would give one velocity for every faster jet. (Below the first level the first
// curve gives more than a slower jet has, mostly below 0.1 m/s.)
int Diffuser_Cooling_vH1(const ProjectState& s, CeilingSeries series, float& vH1);

// vL, m/s: the jet that runs X = L − y (m) along the ceiling to a wall and falls y (m) down
// it: vx(L) + vx(X) · sqrt((2.83 · sqrt(y · K / Lr) − 1) · |Ar · τ| / K), τ = Diffuser_tq(X).
// No more than v_out, as vH1. The callers pass X, the distance to the nearer side wall, as
// L = X + y. Statuses as
// Diffuser_Cooling_vH1 (no flow range): kCeilingNoJet for X ≤ r0 or y too small.
int Diffuser_Cooling_vL(const ProjectState& s, CeilingSeries series, float& vL, float L, float y);

// dtL / dtz after a jet path of x m: c · exp(−x / t) + d of the size. RA-5:
// kCeilingOutOfRange for x below 0.1 m; the RE-1 and the DA-1 deliver for every x.
// kCeilingUnknownProduct for a size the series lacks.
int Diffuser_tq(const ProjectState& s, CeilingSeries series, float& ratio, float x);

// u(w, y), m/s, of the RE-1 or the DA-1: the curves c(j) · exp(−y / t(j)) + d(j) of
// w(j) = 0.2, 0.3, … 1.2 m/s, linear in w between them as u(j) + (u(j+1) − u(j)) · (w − w(j)) · 10;
// the 0.2 curve below 0.2 and the 1.2 curve from 1.2 on. (The RA-5's curves are Ra5DepthDecay,
// ra5_flow_fit.h.)
float RegisterDepthDecay(CeilingSeries series, float w, double depth);

// The lowest and the highest w of the RE-1's or the DA-1's depth-decay curves, m/s.
struct DecayLevels {
  double low = 0, high = 0;
};
DecayLevels RegisterDecayLevels(CeilingSeries series);

}  // namespace mur5::ceiling
