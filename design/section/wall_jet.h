#pragma once
// The jet after it meets the ceiling or a wall: a wall jet with its own decay law and a
// near-wall velocity profile, built from the free jet where it meets the surface (axis
// velocity J, half of the 0.1 m/s half-width b, direction θi): `WallJetModel`. The warm jets use
// the same laws, and so do the ceiling diffusers' jets along the ceiling (their profile search
// alone).
//
// Every quantity that the formulas cannot give (a distance of 0 or less, a negative radicand,
// a profile without length) is "not reached": the velocity is 0, which lies below every limit
// velocity, so a drawing draws nothing there and a velocity routine reports less than 0.1 m/s.

#include <limits>
#include <vector>

namespace mur5::section {

inline constexpr double kTwoOverRootPi = 1.1283791670955126;  // 2 / √π

// The three-term series of the error function that the profile uses, 2/√π · e^(−a²) ·
// (a + 2a³/3 + 4a⁵/15): close to erf for small a, below it from about a = 0.5. Some terminals
// take π as the 32-bit 3.141593 in its factor 2/√π.
double SeriesErf(double a, double twoOverRootPi = kTwoOverRootPi);

// How the depths of the profile search advance from the surface.
enum class ProfileDepths {
  Sum,          // n = float(n + 0.01): a 32-bit sum, each step added in double
  FloatSum,     // n += 0.01f: a 32-bit sum of 32-bit steps
  Centimetres,  // n = k · 0.01 for k = 0, 1, 2, …
};

// The near-wall profile of a wall jet and its search. At the depth n from the surface, with
// w = n · depthFactor / thickness, the profile velocity is u · 1.48 · w^exponent ·
// (1 − SeriesErf(0.68 w)); the search tries the depths from 0 and stops at the first whose
// velocity is not below va + stop, or after depthCount depths.
struct WallProfile {
  double exponent = 1.0 / 7;  // 1/7, as the 32-bit 0.14285715, or a terminal's own
  double stop = -0.0005;
  ProfileDepths depths = ProfileDepths::Sum;
  int depthCount = 1001;  // 10 m
  double twoOverRootPi = kTwoOverRootPi;
  double depthFactor = 1;  // 1/0.068 where the thickness leaves out its 0.068
};

// The inner boundary: the last depth tried before the search stopped (0 when the first
// stopped it), for the wall jet's velocity u and the profile thickness (> 0; 0 otherwise).
float ProfileInnerBoundary(double u, double thickness, double va, const WallProfile& profile);

// The inner boundaries of one wall jet along a walk back toward its start, each exactly
// ProfileInnerBoundary(u, thickness, va, profile). A long layer asks for thousands of them, each
// a search of up to hundreds of depths; going back, the velocity rises and the thickness falls
// from one call to the next, so the search's stop hardly moves, and the walk tries the last stop
// first. Near the surface the profile rises with the depth (as long as BoundaryRises holds), so
// a depth just before the stop whose velocity lies clearly below the limit clears every depth
// before it; and a depth's velocity only grows while the velocity rises and the thickness falls,
// so the last stop, found clearly at or above the limit, stays one. Where either leaves a doubt,
// or the values move the other way, the search runs from the surface as ProfileInnerBoundary
// does.
class InnerBoundaryWalk {
 public:
  InnerBoundaryWalk(double va, const WallProfile& profile);
  float At(double u, double thickness);

 private:
  static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
  struct Stop {
    float found = 0;
    int index = 0;             // the first depth not below the limit; depthCount when none
    double value = 0;          // its velocity
    double before = kUnknown;  // at least the exact velocity of the depth before it
  };
  double Velocity(int i, double u, double thickness) const;
  static double Above(double value);
  Stop Search(double u, double thickness) const;
  bool FromLast(double u, double thickness, Stop& stop) const;

  WallProfile m_p;
  double m_va, m_limit;
  bool m_sound;  // the profile and the limit that the shortcut's argument holds for
  double m_risesUntil = 0;
  std::vector<float> m_depths;
  bool m_known = false;  // the last call's values and stop
  double m_u = 0, m_thickness = 0;
  Stop m_last;
};

// Does the profile velocity, at a fixed velocity u and thickness, rise with the depth on the
// whole way from the surface to where 0.68 w reaches `a` (at most 1)? The profile is u · 1.48 ·
// w^e · (1 − S(0.68 w)) with S = SeriesErf; its slope has the sign of e (1 − S(a)) − a S'(a),
// where S'(a) = c e^(−a²) (1 − 8a⁶/15), c = 2/√π as the profile takes it. For a ≤ 1, e^(−a²) and
// 1 − 8a⁶/15 lie within [0, 1], so S(a) ≤ c (a + 2a³/3 + 4a⁵/15) and a S'(a) ≤ c a, and
// e − c (e (a + 2a³/3 + 4a⁵/15) + a) > 0, which falls with a, is enough (with a margin far above
// its rounding).
bool BoundaryRises(double a, const WallProfile& profile);

// Which way the wall jet runs from the meeting point.
enum class WallBranch {
  Onward,  // along the ceiling, or down the far wall: P = b (0.34 + 0.39 cos φ) / 0.8
  Back,    // up the far wall: P = b (0.34 − 0.39 cos φ) / 0.8
};

class WallJet {
 public:
  // cosPhi: cos θi on the ceiling, cos(π/2 − |θi|) on the far wall; k: 1.5 for the grille jet
  // that rises to the ceiling (its case 1), 1 elsewhere; va: the limit velocity, m/s.
  WallJet(float J, float b, float thetaI, double cosPhi, WallBranch branch, float k, float va);

  // The far-wall form: cos φ = cos(π/2 − |θi|) held as a 32-bit float.
  static WallJet FarWall(float J, float b, float thetaI, WallBranch branch, float va);
  // The ceiling form: cos φ = cos θi held as a 32-bit float.
  static WallJet Ceiling(float J, float b, float thetaI, float k, float va);
  // The layer of a nozzle jet, from its arrival (velocity vw, J the half of its 0.1 m/s
  // half-width, direction φw): cos(π/2 − |φw|) in double, k = 1. This is WallJetLayer of the
  // wall nozzles and the duct nozzles' wall jet: P is their S ± T (S ± F), R their W, U(t)
  // their u(t) (Jet_WallJetVelocity), OuterDepth their δ(t) (Jet_WallJetOffset, with the ten
  // decimals 1.0672358591) and InnerBoundary with c = 1 and the profile {0.14285715, depth
  // factor 1/0.068, π as 3.141593} their inner edge (Jet_WallJetInnerOffset).
  static WallJet NozzleLayer(float vw, float J, float phiW, WallBranch branch, float va);

  float P = 0;   // profile length, m
  float R = 0;   // (1 + cos θi) · 0.8 · b, m
  float Y0 = 0;  // start coordinate on the ceiling, 0.76 · 0.8 · b · cos θi, m

  // Maximum velocity at wall-jet coordinate t, m/s; 0 where not reached.
  float U(float t) const { return static_cast<float>(Speed(t)); }
  // The same in double, before it is held as a 32-bit value.
  double Speed(double t) const;
  // Whether U(t') < va at every t' ≥ t, for a walk that may stop there: the speed at t lies
  // clearly below va, and it falls from t on (P has the sign of b, so the root in Speed grows
  // with t). False where that is not certain.
  bool StaysBelow(float t, float va) const;
  // U(t) as a velocity result reports it: at most J, the velocity the free jet meets the
  // surface with. A wall jet only slows down along the surface, while the formula grows without
  // bound as t nears 0 (√(R / t)). The outlines keep U(t): their tests against 1.5 J read the
  // formula itself.
  float HeldU(float t) const;
  // Edge of the fast region in profile thicknesses, for u ≥ va: √(ln(u / va) / 0.937) + etaAdd
  // (0.14; the grille's case-4 ceiling boundary uses 0.1).
  float Eta(float u, double etaAdd = 0.14) const;
  // At least Eta(u, etaAdd), without its logarithm.
  double EtaBound(float u, double etaAdd = 0.14) const;
  // Thickness of the fast region at t with the coefficient c (0.068 on the far wall, Z on the
  // ceiling), for u(t) ≥ va.
  float Thickness(float t, float c, double etaAdd = 0.14) const;
  // The same for the velocity u = U(t) already at hand.
  float ThicknessAt(float t, float u, float c, double etaAdd = 0.14) const;
  // The outer depth of a nozzle's layer at level va for its velocity u ≥ va at t:
  // (14 P + t) · 0.068 · (√(inverse0937 · ln(u / va)) + 0.14), in double throughout;
  // inverse0937 is 1/0.937 as the terminal's own tables write it.
  float OuterDepth(float t, float u, double inverse0937 = 1.0672358591248665) const;
  // Z: the ceiling coefficient that makes the thickness at Y0 the gap `gap` (m) between the
  // ceiling and the free jet's lower edge; 0 when u(Y0) < va.
  float CeilingCoefficient(float gap) const;
  // The inner boundary at t for the profile thickness c · (14 P + t) and the wall jet's
  // velocity `u` at t (U(t), or a velocity with a buoyancy term).
  float InnerBoundary(float t, float u, float c, const WallProfile& profile) const;
  // The same along a walk back toward the start (InnerWalk, with the same profile each call).
  float InnerBoundary(float t, float u, float c, InnerBoundaryWalk& walk) const;
  InnerBoundaryWalk InnerWalk(const WallProfile& profile) const;

 private:
  float m_J, m_b, m_k, m_va;
};

// The outer depth of a layer at level va, for its velocity u ≥ va after the length `length`
// (14 P + t of a wall jet, 14 b + s of a slot's ceiling jet): length · 0.068 · (√(inverse0937 ·
// ln(u / va)) + 0.14), in double throughout; 0.14 · 0.068 · length for u below va.
float LayerOuterDepth(double length, float u, double va, double inverse0937 = 1.0672358591248665);

// The buoyancy term of a cold jet that runs along the ceiling right from its outlet (an outlet
// right under the ceiling): at the distance t along the surface
// 0.25 · J · √(|Ar · D| / m · (2.83 · √(t · m / √A0) − 1)), with J the layer's velocity scale,
// D = 0.75 · (outlet size) / (m · L) and m the jet's spread. For a grille the outlet size is
// √(B / Hg) · Hg and m 0.29 m; for a wall nozzle right under the ceiling the outlet diameter
// and m its nozzle constant.
struct CeilingBuoyancy {
  float J = 0, Ar = 0, D = 0;
  double spread = 0, rootArea = 0;

  // The term at t; false where its root is negative (the layer then has no value).
  bool Term(double t, double& term) const;
};

// u(t) + the buoyancy term, both in double, as a 32-bit velocity; 0 where either has no value.
float BuoyantSpeed(const WallJet& wall, double t, const CeilingBuoyancy& buoyancy);

}  // namespace mur5::section
