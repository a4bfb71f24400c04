#pragma once
// The supply jet of a terminal in the room section: the common jet quantities and the jet
// march, the step-wise trace of the jet axis in steps of 0.01 m along the room length, with
// its path length, axis velocity and the envelope at a limit velocity. Every jet picture and
// every jet velocity routine runs its own passes of the march from the outlet; nothing is kept
// between passes. All working values are 32-bit floats, each formula evaluated in double.
//
// The terminals differ only in their decay law: how the axis velocity falls with the path
// length, how wide the jet spreads and where the march starts. A grille's jet spreads with
// 0.29 m and slows with √(B / Hg) · veff · Hg; a nozzle's spreads with its nozzle constant K and
// slows with veff · d.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/numbers.h"

namespace mur5::section {

inline constexpr float kSpread = 0.29f;  // a grille jet's spread coefficient, m

// How a terminal's jet holds two of its constants, down to the last bit of every trace: the
// gravity in Ar and the angle in radians, kept in double or rounded to a 32-bit value.
struct JetConstants {
  double gravity = platform::kGravity;
  bool radiansAs32Bit = false;
};
// The grille (and the duct nozzles, whose start values are their own) take the 32-bit gravity
// and keep the radians in double; the wall and ceiling nozzles write the decimal gravity into
// double arithmetic and hold the angle in radians among their 32-bit working values.
inline constexpr JetConstants kGrilleJetConstants{};
inline constexpr JetConstants kNozzleJetConstants{platform::kGravityDecimal, true};

// The outlet of one terminal, m, m², l/s, ° and K.
struct JetOutlet {
  float width = 0;            // B
  float height = 0;           // Hg
  float area = 0;             // A0, the effective (free) area
  float angle = 0;            // α, degrees, positive upwards: the direction the jet leaves in
  float flow = 0;             // V, l/s
  float roomTemperature = 0;  // °C
  float supplyTemperatureK = 0;
  // Where the outlet lies in the room (m from the left wall, m above the floor): a nozzle on a
  // duct sits on the duct's surface (Jet_OutletX, Jet_OutletY, leaving at Jet_StartAngle as
  // its angle). The march's own coordinates start at the outlet.
  float x = 0, y = 0;
  // How far a march runs at most, m from the outlet (see JetMarch::Advance); every caller sets
  // it from the room (RoomReach).
  float reach = 0;
  JetConstants constants = kGrilleJetConstants;
};

// The farthest distance a march in a room of length L and height H runs: a hundred rooms,
// 100 (L + H). A jet that is still faster than 0.1 m/s there comes only from a flow no
// terminal can blow; without the bound such a march would go on until its 32-bit distance
// stops growing at 2^18 m, and a pass that ends only on its velocity would never end.
float RoomReach(float length, float height);

// The common jet quantities; needs area > 0, flow > 0 and a room temperature above −273 °C
// (the caller refuses other designs). For the duct nozzles these are Jet_OutletVelocity,
// Jet_RoomTemperatureK and Jet_Archimedes.
struct JetQuantities {
  float veff = 0;  // outlet velocity in the free area, m/s
  float Tr = 0;    // room air, K
  float Ts = 0;    // supply air, K
  float Ar = 0;    // Archimedes number of the outlet, negative for cooling
};
JetQuantities ComputeJetQuantities(const JetOutlet& outlet);

// The axis formula of a pass: y = x · tan α + factor · 0.04056 · Ar · √A0 · (x / (√A0 cos α))³.
// The plain trajectory has factor 1 and the outlet's Ar; damped passes change either.
struct Trajectory {
  double factor = 1;
  float ar = 0;
};

// The axis formula itself at x for a jet leaving at the angle whose tangent and cosine are
// `tanA` and `cosA`, from an outlet with √A0 = `rootArea`; JetMarch and the ceiling nozzles'
// march, whose x runs either way, share it.
float AxisHeight(double x, double tanA, double cosA, double rootArea, Trajectory trajectory);

// The envelope at a limit velocity: half-width r, direction θ of the last step (radians), and
// the lower and upper edge points in (distance, height above the outlet axis), m.
struct Envelope {
  float r = 0;
  float theta = 0;
  float xLower = 0, yLower = 0;
  float xUpper = 0, yUpper = 0;
};

// Where the edges of an envelope can lie (JetMarch::EdgeBounds): each edge coordinate within
// [min, max], m, as EdgesAt rounds it.
struct EdgeBox {
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
struct EnvelopeBounds {
  EdgeBox lower, upper;
};

// A callable of the caller's frame that a routine asks without owning it (a lambda passed to
// the call): the routine itself is then an ordinary function, defined in its source.
template <class Signature>
class CallRef;
template <class R, class... Args>
class CallRef<R(Args...)> {
 public:
  template <class F>
  CallRef(const F& f)  // not explicit: a lambda argument converts to it
      : m_object(&f),
        m_call([](const void* o, Args... a) -> R { return (*static_cast<const F*>(o))(a...); }) {}
  R operator()(Args... a) const { return m_call(m_object, a...); }

 private:
  const void* m_object;
  R (*m_call)(const void*, Args...);
};

// How the half-width takes its logarithm ln(v / limit).
enum class HalfWidthForm {
  GrilleLimits,  // the limits 0.1 and 0.2 m/s as ln(10 v) and ln(5 v), others as ln(v / limit)
  Ratio,         // always ln(v / limit)
};

// The decay law of a jet: v = velocityScale / s at path length s, and the half-width at a
// limit velocity r = spread · s · √(0.5 ln(v / limit)) (0 where v ≤ limit).
struct DecayLaw {
  double spread = 0;         // m
  double velocityScale = 0;  // m²/s
  float startDistance = 0;   // the first distance of a march, m
  HalfWidthForm form = HalfWidthForm::Ratio;
  // The most the axis velocity can be, m/s: the outlet's veff. Close to the outlet, inside the
  // jet's core, the law gives more than the air leaves with.
  double topVelocity = std::numeric_limits<double>::infinity();

  // The axis velocity at path length s > 0, at most topVelocity.
  float VelocityAt(double s) const {
    return static_cast<float>(std::min(topVelocity, velocityScale / s));
  }
  // The half-width at path length s where the axis velocity is v.
  float HalfWidth(double s, double v, double limit) const;
  // At least HalfWidth(s, v, limit), without its logarithm (a point far from every wall needs
  // no more); infinite where it cannot tell.
  double HalfWidthBound(double s, double v, double limit) const;

 private:
  // v / limit, as HalfWidth takes its logarithm.
  double Ratio(double v, double limit) const;
};

// The grille's law: spread 0.29 m, v · s = √(B / Hg) · veff · factor · Hg / 0.29 (factor 1.35
// for the jet that bends to the ceiling right at the outlet, 1 otherwise) and at most veff, the
// start 0.05 · ⌈Hg / 0.29 · 20/3⌉ m and the half-width with the grille's limits.
DecayLaw GrilleDecay(const JetOutlet& outlet, float veff, double factor = 1);

// The nozzle's law for the outlet diameter d and the nozzle constant K (0.15 or 0.14): spread
// K, v · s = factor · veff · d / K (factor 1.35 for the layer of a nozzle right under the
// ceiling, 1 otherwise) and at most veff, the start 0.05 · ⌈d / K · 6.6666667⌉ m and the plain
// half-width.
// A march with it is the nozzle jet trace (JetTrace, the duct nozzles' Jet_TraceStep; the
// start is Jet_StartDistance) and EdgesAt its envelope (EnvelopeHalfWidth).
DecayLaw NozzleDecay(float d, float K, float veff, double factor = 1);

class JetMarch {
 public:
  JetMarch(const JetOutlet& outlet, const JetQuantities& q, const DecayLaw& law,
           Trajectory trajectory);
  JetMarch(const JetOutlet& outlet, const JetQuantities& q, const DecayLaw& law);  // plain

  // The axis point at the current distance x: y, s (the chord from the previous point added)
  // and v.
  void Step();
  // The previous point becomes the current one and x grows by 0.01 m. When the point just
  // stepped lies beyond the outlet's reach the march ends as well: v becomes 0, below every
  // limit, so a pass "while v ≥ limit" ends after that point (Ended() tells). So does a step
  // that no longer moves x (from 2^18 m on), whatever the reach: the march would stand still.
  void Advance() { Advance(0.01); }
  // The same with a step of `step` m (a pass past its most points, see march_pass.h).
  void Advance(double step);
  bool Ended() const { return m_ended; }
  // Backward passes: the first point 0.01 m before the current one, with s kept; each Back()
  // then computes the axis point there, takes the chord off s and recomputes v; BackAdvance()
  // moves 0.01 m further back. The envelope's lower formula then gives the upper edge.
  // A backward step that no longer moves x ends the march as Advance's does.
  void StartBack();
  void Back();
  void BackAdvance() { BackAdvance(0.01); }
  void BackAdvance(double step);

  // The current point of the trace, to come back to: Restore puts the march on it again (a
  // march on the same trajectory), StartBackFrom then turns it back, so that its first Back()
  // is 0.01 m before the point.
  struct Point {
    float x = 0, y = 0, s = 0, v = 0;
    float xp = 0, yp = 0;
  };
  Point Snapshot() const { return {m_x, m_y, m_s, m_v, m_xp, m_yp}; }
  void Restore(const Point& p);
  void StartBackFrom(const Point& p) {
    Restore(p);
    StartBack();
  }
  // How far the march runs at most, m from the outlet (the outlet's reach).
  float Reach() const { return m_outlet.reach; }

  // The envelope at `limit` m/s, for a point with v ≥ limit, with the law's half-width; and the
  // envelope with the half-width r already at hand (HalfWidth(limit)).
  Envelope EdgesAt(double limit) const { return EdgesWith(HalfWidth(limit)); }
  Envelope EdgesWith(float r) const;
  // Bounds of the edges that EdgesWith(r) gives for any r within [rLow, rHigh] (r itself, or 0
  // and HalfWidthBound), without the direction's arc tangent, sine and cosine; boxes without
  // limits where they cannot tell (a half-width bound that is infinite or not a number).
  EnvelopeBounds EdgeBounds(double rLow, double rHigh) const;
  // A looser box that holds both edges for any half-width up to |r|, without even the step's
  // quotients: the axis point ± |r| in each coordinate, each rounded to a float as EdgesWith
  // rounds its sums. Not a number where r is not.
  EdgeBox EdgeReach(double r) const;
  // The double-sum reach of the upper edge, for a pass that tests the upper edge's point
  // (X − r·sin θ, outletY + Y + r·cos θ) with its sums in double rather than through EdgesWith's
  // floats (the grille's graze test; outletY + Y is a float sum, as there): false only where no
  // upper edge of half-width up to r ≥ 0, in any direction, lies before x = `beforeX` and above
  // y = `aboveY` (m, room coordinates with the outlet at height `outletY`).
  bool UpperEdgeMayReach(double r, float beforeX, float aboveY, float outletY) const;
  // The envelope at `limit`, or nothing where `settled(bounds)` finds from the bounds alone that
  // the point needs no edge: first with a bound of the half-width (no logarithm), then with the
  // half-width itself (one logarithm); the direction is found only where both leave a doubt.
  // `settled` must answer false for bounds that are not numbers.
  std::optional<Envelope> EdgesUnless(double limit,
                                      CallRef<bool(const EnvelopeBounds&)> settled) const;
  // The same with the boxes of EdgeReach, for a pass whose tests need no more than the axis
  // point and the half-width; `settled` gets a box that is not a number where the half-width
  // (or its bound) is not one.
  std::optional<Envelope> EdgesUnlessReach(double limit,
                                           CallRef<bool(const EdgeBox&)> settled) const;
  // The velocity of the jet's profile `g` m from the axis at the current point:
  // v · exp(−2 (g / (spread · s))²), the profile whose edge at a limit EdgesAt gives.
  float ProfileVelocity(double g) const;
  // The half-width alone, and a bound of it (DecayLaw::HalfWidthBound).
  float HalfWidth(double limit) const;
  double HalfWidthBound(double limit) const { return m_law.HalfWidthBound(m_s, m_v, limit); }

  // The axis height of the trajectory at distance x, m above the outlet axis.
  float AxisAt(float x) const;
  // The axis velocity at path length s.
  float VelocityAt(float s) const;
  // The current point in room coordinates: the outlet point added.
  float RoomX() const { return static_cast<float>(static_cast<double>(m_outlet.x) + m_x); }
  float RoomY() const { return static_cast<float>(static_cast<double>(m_outlet.y) + m_y); }
  // The outlet's own trajectory (factor 1, the outlet's Ar), and a fresh march from the outlet
  // on another trajectory.
  Trajectory PlainTrajectory() const { return Trajectory{1, m_q.Ar}; }
  JetMarch Restarted(Trajectory trajectory) const {
    return JetMarch(m_outlet, m_q, m_law, trajectory);
  }

  // The current point: distance from the outlet, height above the outlet axis, path length and
  // axis velocity; the previous point (the outlet before the first step); the start distance.
  float X() const { return m_x; }
  float Y() const { return m_y; }
  float Path() const { return m_s; }
  float Velocity() const { return m_v; }
  float PreviousX() const { return m_xp; }
  float PreviousY() const { return m_yp; }
  float StartDistance() const { return m_x0; }

 private:
  float m_x = 0, m_y = 0, m_s = 0, m_v = 0;
  float m_xp = 0, m_yp = 0;
  float m_x0 = 0;
  JetOutlet m_outlet;
  JetQuantities m_q;
  DecayLaw m_law;
  Trajectory m_trajectory;
  double m_tan = 0, m_cos = 1, m_rootArea = 0;
  bool m_ended = false;
};

}  // namespace mur5::section
