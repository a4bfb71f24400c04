#pragma once
// The jet of one wall nozzle as every wall-nozzle drawing and velocity routine follows it: from
// the nozzle's jet of the design (design/nozzle/nozzle_jet.h), the trace along the jet axis from
// the outlet (the shared jet march with the nozzle's decay law), the arrival record where the
// jet meets a surface and the layer it forms there, and the corrected axis of a jet bent onto
// the ceiling. All values are 32-bit floats, each formula evaluated in double.

#include "design/nozzle/nozzle_jet.h"
#include "design/project/project_state.h"
#include "design/section/attached_curve.h"
#include "design/section/jet_march.h"
#include "design/section/room_jet.h"
#include "design/section/wall_jet.h"

namespace mur5::wall_nozzle {

// The nozzle's jet (design/nozzle/nozzle_jet.h), which the three nozzle windows share.
using nozzle::WallNozzleJet;

// The surface a jet bends onto: a cold jet blown upward onto the ceiling, a warm jet blown
// downward onto the floor.
using BendSurface = section::BendSurface;

// Where a jet meets a surface, from one step of a trace: the axis velocity vw (m/s), J the half
// of the 0.1 m/s half-width (m), I the axis height above the floor (m) and φw the local
// direction (radians).
struct JetArrival {
  float vw = 0, J = 0, I = 0, phiW = 0;
};

// The record of the current step of `m`.
JetArrival ArrivalAt(const WallNozzleJet& jet, const section::JetMarch& m);

// The marks that decide a jet's case. The edge marks come from a trace while v ≥ 0.1 m/s, on
// steps with v ≥ va, with the edges at va; each stays set once set, and the edge marks count
// inside the room length only (x < L). `staysInRoom` is cleared by any step of a trace while
// v ≥ va that lies beyond the opposite wall or below the floor.
struct EdgeMarks {
  bool centreAboveCeiling = false;  // Hn + y > RH anywhere
  bool centreBelowFloor = false;    // Hn + y < 0 anywhere
  bool upperAboveCeiling = false;
  bool lowerAboveCeiling = false;
  bool upperBelowFloor = false;
  bool lowerBelowFloor = false;
  bool staysInRoom = true;
  bool AnyEdge() const {
    return upperAboveCeiling || lowerAboveCeiling || upperBelowFloor || lowerBelowFloor;
  }
};
EdgeMarks EdgeMarksOf(const WallNozzleJet& jet);

// Where a jet traced along `axis` meets the opposite wall: the record of the last step with
// v ≥ 0.1 and x ≤ L, traced while v > 0.1 (`strict`) or v ≥ 0.1, and whether a step with
// v ≥ `passLevel` lay beyond the wall.
struct RoomArrival {
  JetArrival arrival;
  bool passesWall = false;
};
RoomArrival ArrivalInRoom(const WallNozzleJet& jet, section::Trajectory axis, bool strict,
                          float passLevel);

// What the jet axis meets first, traced while v ≥ 0.1: the ceiling (x < L, Hn + y > RH), the
// floor (x < L, Hn + y < 0), the opposite wall (x > L, 0 < Hn + y < RH), tested in this order
// on each step and strictly, or nothing; a step past the opposite wall and the floor or the
// ceiling at once meets the one its chord reaches first.
enum class AxisEvent { None, Ceiling, Floor, Wall };
AxisEvent FirstAxisEvent(const WallNozzleJet& jet);

// Does the edge at 0.2 m/s that faces `surface` (the upper edge for the ceiling, the lower for
// the floor) pass it inside the room length on some step of a trace while v ≥ 0.1?
bool EdgeTouches(const WallNozzleJet& jet, BendSurface surface);

// The layer the jet forms from `a` (WallJetLayer): Onward for a layer that runs down a wall or
// along the ceiling (P = S + T), Back for the branch that runs up the opposite wall (P = S − T).
// Where the formulas give nothing (P ≤ 0, a negative radicand, t ≤ 0) its velocity is 0: no
// value, below every level.
section::WallJet LayerOf(const JetArrival& a, section::WallBranch branch, float va);

// u(t) of a nozzle layer, 0 (no value) where the layer has none: besides the shared layer's own
// limits, a layer whose P is not positive (the branch P = S − T of a jet that meets the wall
// steeper than about 60.7°) gives none.
float LayerSpeed(const section::WallJet& layer, double t);

// The layer of a jet that strikes the ceiling (CeilingLayer), from the impingement: vI, hI (the
// half of the 0.1 m/s half-width) and φI of `a`; P = (0.34 + 0.39 cos φI) · hI / 0.8 and R =
// (cos φI + 1) · 0.8 · hI. At the distance t > 0 along the ceiling beyond the impingement: the
// velocity um(t), the depth G(t) of its outer edge below the ceiling and the inner depth, both
// for um(t) ≥ va.
class CeilingLayer {
 public:
  CeilingLayer(const JetArrival& a, float va);
  float Speed(double t) const;
  float Depth(float t, float um) const;
  float InnerDepth(float t, float um) const;

 private:
  section::WallJet m_layer;
  float m_va;
};

// The outer depth δ(t) of `layer` at t for its velocity u ≥ va there; its inner edge is
// nozzle::InnerEdgeAt.
float OuterDepthAt(const section::WallJet& layer, float t, float u);

// The turning point of such a jet: the first step, traced while v ≥ 0.2 m/s, whose direction
// turns back (Ceiling: θ > 0 and φ ≤ 0, the apex; Floor: θ < 0 and φ ≥ 0, the lowest point);
// its axis height y above the nozzle axis and its half-width b (r) at 0.2 m/s.
using Apex = section::JetApex;
Apex FindApex(const WallNozzleJet& jet, BendSurface surface = BendSurface::Ceiling);

// The corrected axis of the jet with the exponent c: the buoyancy term scaled by (gap / b)^c,
// where the gap is RH − Hn − y (Ceiling) or Hn + y (Floor) at the turning point, when the point
// exists, the angle points at the surface and gap and b are positive; the plain axis otherwise.
section::Trajectory AttachedAxis(const WallNozzleJet& jet, const Apex& apex, float c,
                                 BendSurface surface = BendSurface::Ceiling);

// The exponent of the corrected axis: from 0.15 down in steps of 0.01 while the far edge at
// 0.2 m/s (the lower edge for the ceiling, the upper for the floor), at the last step that has
// one, ends beyond the surface. The search runs wherever the exponent changes the axis, and
// stops at kLowestExponent, keeping the last exponent tried (the shared search of
// section::CeilingExponent with that end).
inline constexpr float kLowestExponent = -1.0f;
float AttachedExponent(const WallNozzleJet& jet, const Apex& apex,
                       BendSurface surface = BendSurface::Ceiling);

}  // namespace mur5::wall_nozzle
