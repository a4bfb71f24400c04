/*
 * Marches the cold jet along its plain or damped trajectory and keeps the states that the case
 * choice, the velocities and the outlines build on. The damped path depends on an order: the plain
 * peak first, then the exponent search, then the trajectory with that exponent. The functions
 * share no state; each march starts afresh from the jet.
 */
#include "design/grille/cooling_jet_model.h"

#include <cmath>
#include <string>

#include "design/section/march_pass.h"
#include "design/section/separation_point.h"
#include "platform/core/numbers.h"

namespace mur5::grille {

using section::JetMarch;
using section::Trajectory;

SurfaceState CeilingMeeting(const GrilleJet& jet) {
  SurfaceState st;
  section::ForEachPoint(jet.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
    // Stops before recording, so the state stays that of the last step below the ceiling.
    if (jet.Hm + m.Y() >= jet.height) return false;
    if (m.Velocity() >= 0.1) {
      const section::Envelope e = m.EdgesAt(0.1);
      st.J = m.Velocity();
      st.b = e.r / 2;
      st.xi = m.X();
      st.theta = e.theta;
    }
    return true;
  });
  return st;
}

Peak PlainPeak(const GrilleJet& jet) {
  Peak peak;
  section::ForEachEnvelope(jet.March(), 0.2, section::AtLeast(0.2),
                           [&](const JetMarch& m, const section::Envelope& e) {
                             // A jet not blown upwards never passes this test, so its march runs
                             // out and `found` stays false.
                             if (!(jet.outlet.angle > 0 && e.theta <= 0)) return true;
                             peak = {true, m.Y(), e.r};
                             return false;
                           });
  return peak;
}

Trajectory CeilingDamped(const GrilleJet& jet, const Peak& peak, float p) {
  Trajectory t{1, jet.q.Ar};
  if (jet.outlet.angle > 0 && peak.found) {
    const double gap = static_cast<double>(jet.height) - jet.Hm - peak.y;
    // The guards keep the power's base positive and finite. A gap of 0.2 over a half-width of 0.4
    // with p = 0.15 gives 0.90; above a ratio of 1 the factor exceeds 1 instead.
    if (gap > 0 && peak.r > 0) t.factor = std::pow(gap / peak.r, static_cast<double>(p));
  }
  return t;
}

Trajectory FixedDamped(const GrilleJet& jet, float p, bool firstPass) {
  Trajectory t{1, jet.q.Ar};
  if (!(jet.outlet.angle > 0)) return t;
  // About 0.50 at p = 0.15 and 0.79 at p = 0.05, so lowering p strengthens the cubic term.
  t.factor = std::pow(0.01, static_cast<double>(p));
  if (!firstPass && static_cast<double>(jet.q.Ts) - jet.q.Tr >= 0) {
    t.ar = static_cast<float>(std::sqrt(static_cast<double>(jet.outlet.area)) *
                              (-0.5 * platform::kGravity) / jet.q.Tr / jet.q.veff / jet.q.veff);
  }
  return t;
}

Trajectory Damped(const GrilleJet& jet, Damping damping, const Peak& peak, float p) {
  return damping == Damping::Ceiling ? CeilingDamped(jet, peak, p) : FixedDamped(jet, p, false);
}

namespace {

// The lower 0.2 m/s edge above the outlet axis at the last step with v ≥ 0.2, 0 without one.
float LowerEdgeEnd(const GrilleJet& jet, Trajectory t) {
  float E = 0;
  section::ForEachEnvelope(
      jet.March(t), 0.2, section::AtLeast(0.2), [&](const JetMarch& m, const section::Envelope& e) {
        // Measured from the outlet axis, so callers add Hm to compare it with the ceiling.
        E = static_cast<float>(m.Y() - e.r * std::cos(static_cast<double>(e.theta)));
      });
  return E;
}

}  // namespace

float DampingExponent(const GrilleJet& jet, Damping damping, const Peak& peak) {
  float p = 0.15f;
  const Trajectory first =
      damping == Damping::Ceiling ? CeilingDamped(jet, peak, p) : FixedDamped(jet, p, true);
  float E = LowerEdgeEnd(jet, first);
  for (int i = 0; i < 500 && jet.Hm + E > jet.height; ++i) {
    const float next = static_cast<float>(p - 0.01);
    const float nextE = LowerEdgeEnd(jet, Damped(jet, damping, peak, next));
    // A step is accepted only if it lowers the edge, so p and E stay a matching pair; a NaN edge
    // also ends the search.
    if (!(nextE < E)) break;
    p = next;
    E = nextE;
  }
  return p;
}

SurfaceState FarWallMeeting(const GrilleJet& jet, Trajectory trajectory, bool strict) {
  SurfaceState st;
  const section::PassLimit limit = strict ? section::Above(0.1) : section::AtLeast(0.1);
  section::ForEachPoint(jet.March(trajectory), limit, [&](const JetMarch& m) {
    // The march is not stopped at the wall: steps up to L overwrite the state, and those beyond it
    // can still set `reach`.
    if (m.Velocity() >= 0.1 && m.X() <= jet.length) {
      const section::Envelope e = m.EdgesAt(0.1);
      st.J = m.Velocity();
      st.b = e.r / 2;
      st.K = jet.Hm + m.Y();
      st.theta = e.theta;
    }
    if (m.Velocity() >= jet.allowedVelocity && m.X() > jet.length) st.reach = true;
  });
  return st;
}

bool NearCeiling(const GrilleJet& jet) {
  // Hm is the outlet's axis, so half its height is taken off. With H = 3, Hm = 2.7 and a 0.4 x 0.2
  // grille, the gap of 0.2 is below 0.28, which counts as near.
  const double gap = static_cast<double>(jet.height) - jet.Hm - jet.outlet.height / 2.0;
  return gap < std::sqrt(static_cast<double>(jet.outlet.width) * jet.outlet.height);
}

float SeparationDistance(float veff, float a0, float dT) {
  return section::SeparationDistance(4.1L, veff, a0, dT);
}

std::string SeparationText(float xs) { return section::SeparationText(xs); }

}  // namespace mur5::grille
