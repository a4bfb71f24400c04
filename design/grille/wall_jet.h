#pragma once
// The jet after it meets the ceiling or the far wall: a wall jet with its own decay law and a
// near-wall velocity profile, built from the free jet where it meets the surface (axis
// velocity J, half of the 0.1 m/s half-width b, direction θi). The warm jets use the same laws.
//
// Every quantity that the formulas cannot give (a distance of 0 or less, a negative radicand,
// a profile without length) is "not reached": the velocity is 0, which lies below every limit
// velocity, so a drawing draws nothing there and a velocity routine reports less than 0.1 m/s.

namespace mur5 {

// The three-term series of the error function that the profile uses, 2/√π · e^(−a²) ·
// (a + 2a³/3 + 4a⁵/15): close to erf for small a, below it from about a = 0.5.
double SeriesErf(double a);

// Which way the wall jet runs from the meeting point.
enum class WallBranch {
  Onward,  // along the ceiling, or down the far wall: P = b (0.34 + 0.39 cos φ) / 0.8
  Back,    // up the far wall: P = b (0.34 − 0.39 cos φ) / 0.8
};

class WallJet {
 public:
  // cosPhi: cos θi on the ceiling, cos(π/2 − |θi|) on the far wall; k: 1.5 for the jet that
  // rises to the ceiling (case 1), 1 elsewhere; va: the limit velocity, m/s.
  WallJet(float J, float b, float thetaI, float cosPhi, WallBranch branch, float k, float va);

  // The far-wall form: cos φ = cos(π/2 − |θi|).
  static WallJet FarWall(float J, float b, float thetaI, WallBranch branch, float va);
  // The ceiling form: cos φ = cos θi.
  static WallJet Ceiling(float J, float b, float thetaI, float k, float va);

  float P = 0;   // profile length, m
  float R = 0;   // (1 + cos θi) · 0.8 · b, m
  float Y0 = 0;  // start coordinate on the ceiling, 0.76 · 0.8 · b · cos θi, m

  // Maximum velocity at wall-jet coordinate t, m/s; 0 where not reached.
  float U(float t) const;
  // Edge of the fast region in profile thicknesses, for u ≥ va: √(ln(u / va) / 0.937) + etaAdd
  // (0.14; the case-4 ceiling boundary uses 0.1).
  float Eta(float u, double etaAdd = 0.14) const;
  // Thickness of the fast region at t with the coefficient c (0.068 on the far wall, Z on the
  // ceiling), for u(t) ≥ va.
  float Thickness(float t, float c, double etaAdd = 0.14) const;
  // Z: the ceiling coefficient that makes the thickness at Y0 the gap `gap` (m) between the
  // ceiling and the free jet's lower edge; 0 when u(Y0) < va.
  float CeilingCoefficient(float gap) const;
  // The inner boundary at t: the largest distance n from the surface, searched from 0 in steps
  // of 0.01 m, below which the profile velocity u(t) · 1.48 · w^e · (1 − erf(0.68 w)),
  // w = n / (c · (14 P + t)), stays below va − 0.0005. `u` is the wall jet's velocity at t
  // (U(t), or a velocity with a buoyancy term). The search ends after 10 m.
  float InnerBoundary(float t, float u, float c, double exponent) const;

 private:
  float m_J, m_b, m_k, m_va;
};

}  // namespace mur5
