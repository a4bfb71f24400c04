#pragma once
// The RA-5's flow fits and depth-decay curves: the value r that a size's fit gives for the
// flow per diffuser and the spacing, and the velocity u(r, y) between two diffusers at the
// depth y below the ceiling that r selects. The velocity between diffusers and the section
// drawing both use them.

#include "design/project/project_state.h"

namespace mur5::ceiling {

// r of the size's fit for q = Diffuser_FlowPerDiffuser (l/s) and the spacings dl, db (m): per
// grid flow q(k), r(k) = K(k) · (1 − 2.71828^(a(k) · dl − 11)) with the constants for
// db ≥ 4 m (also for db = 0, one row) or for db < 4 m, linear in q between the grid flows.
// Status 0, or kCeilingOutOfRange (r untouched) for q outside the grid flows (40 … 110,
// 60 … 175, 70 … 210, 100 … 300 l/s; the bounds are inside).
int Diffuser_300_rval(const ProjectState& s, float& r, float dl, float db);
int Diffuser_400_rval(const ProjectState& s, float& r, float dl, float db);
int Diffuser_500_rval(const ProjectState& s, float& r, float dl, float db);
int Diffuser_600_rval(const ProjectState& s, float& r, float dl, float db);

// The fit of Diffuser_SizeIndex (625 uses that of 600); kCeilingUnknownProduct for another
// size index.
int Ra5FlowFit(const ProjectState& s, float& r, float dl, float db);

// u(r, y), m/s: the curves c(j) · exp(−y / t(j)) + d(j) of r(j) = 0.03 … 0.3, linear in r
// between them; the 0.03 curve below 0.03 and the 0.3 curve from 0.3 on.
float Ra5DepthDecay(float r, double depth);

}  // namespace mur5::ceiling
