#pragma once
// The supply jet of a terminal in the room section: the common jet quantities and the jet
// march, the step-wise trace of the jet axis in steps of 0.01 m along the room length, with
// its path length, axis velocity and the envelope at a limit velocity. Every jet picture and
// every jet velocity routine runs its own passes of the march from the outlet; nothing is kept
// between passes. All working values are 32-bit floats, each formula evaluated in double.

#include <cmath>

namespace mur5::section {

inline constexpr float kPi = 3.141593f;
inline constexpr float kGravity = 9.79321f;  // m/s²
inline constexpr float kSpread = 0.29f;      // jet spread coefficient m

// The outlet of one terminal, m, m², l/s, ° and K.
struct JetOutlet {
  float width = 0;       // B
  float height = 0;      // Hg
  float area = 0;        // A0, the effective (free) area
  float angle = 0;       // α, degrees, positive upwards
  float flow = 0;        // V, l/s
  float roomTemperature = 0;  // °C
  float supplyTemperatureK = 0;
};

// The common jet quantities; needs area > 0, flow > 0 and a room temperature above −273 °C
// (the caller refuses other designs).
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

// The envelope at a limit velocity: half-width r, direction θ of the last step (radians), and
// the lower and upper edge points in (distance, height above the outlet axis), m.
struct Envelope {
  float r = 0;
  float theta = 0;
  float xLower = 0, yLower = 0;
  float xUpper = 0, yUpper = 0;
};

class JetMarch {
 public:
  JetMarch(const JetOutlet& outlet, const JetQuantities& q, Trajectory trajectory);
  JetMarch(const JetOutlet& outlet, const JetQuantities& q);  // the plain trajectory

  // The first distance of the march, 0.05 · ⌈Hg / m · 20/3⌉ m.
  static float StartDistance(float outletHeight);

  // The axis point at the current distance x: y, s (the chord from the previous point added)
  // and v.
  void Step();
  // The previous point becomes the current one and x grows by 0.01 m.
  void Advance();
  // Backward passes: the first point 0.01 m before the current one, with s kept; each Back()
  // then computes the axis point there, takes the chord off s and recomputes v; BackAdvance()
  // moves 0.01 m further back. The envelope's lower formula then gives the upper edge.
  void StartBack();
  void Back();
  void BackAdvance();

  // The envelope at `limit` m/s, for a point with v ≥ limit. The limits 0.1 and 0.2 m/s take
  // the logarithm as ln(10 v) and ln(5 v).
  Envelope EdgesAt(double limit) const;
  // The half-width alone.
  float HalfWidth(double limit) const;

  // The axis height of the trajectory at distance x, m above the outlet axis.
  float AxisAt(float x) const;
  // The axis velocity at path length s.
  float VelocityAt(float s) const;

  float x = 0, y = 0, s = 0, v = 0;
  float xp = 0, yp = 0;  // previous point (the outlet before the first step)
  float x0 = 0;          // start distance

 private:
  JetOutlet m_outlet;
  JetQuantities m_q;
  Trajectory m_trajectory;
  double m_tan = 0, m_cos = 1, m_rootArea = 0, m_velocityScale = 0;
};

}  // namespace mur5::section
