/*
 * Marches a warm grille jet through the room point by point and derives its turning point, its
 * meeting with the far wall and its velocities. The march callbacks overwrite captured values, so
 * what remains after a pass belongs to the last accepted point. For a lifted jet, PlainLowestPoint
 * feeds LiftExponent, Lifted turns the exponent into a trajectory, and MarchToDip and ProfileBelow
 * turn that into velocities. HeatingVelocities chooses among these routines by one set of contacts
 * in a HeatingPlainPass; ClassifyHeatingJet sets the case flags from the other.
 */
#include "design/grille/heating_jet.h"

#include <algorithm>
#include <cmath>

#include "design/grille/plain_pass.h"
#include "design/section/march_pass.h"

namespace mur5::grille {

using section::Envelope;
using section::JetMarch;
using section::Trajectory;

LowestPoint PlainLowestPoint(const GrilleJet& jet) {
  LowestPoint low;
  section::ForEachEnvelope(jet.March(), 0.2, section::AtLeast(0.2),
                           [&](const JetMarch& m, const Envelope& e) {
                             // The first point whose direction is level or rising ends the
                             // descent, so the march stops there. A jet not blown downwards runs
                             // the whole pass and leaves `found` false.
                             if (jet.outlet.angle < 0 && e.theta >= 0) low = {true, m.Y(), e.r};
                             return !low.found;
                           });
  return low;
}

namespace {

// Both heights must be positive because Lifted raises their quotient to a fractional power: a zero
// b would divide by zero, and a negative base would give NaN.
bool Lifts(const GrilleJet& jet, const LowestPoint& low) {
  return jet.outlet.angle < 0 && low.found && jet.Hm + low.y > 0 && low.b > 0;
}

// The height of the upper 0.2 m/s edge above the grille axis at the end of the lifted march.
float UpperEdgeAtEnd(const GrilleJet& jet, const LowestPoint& low, float p) {
  float E = 0;
  section::ForEachEnvelope(
      jet.March(Lifted(jet, low, p)), 0.2, section::AtLeast(0.2),
      [&](const JetMarch& m, const Envelope& e) {
        // The edge lies e.r from the axis at right angles to it, so cos(theta) gives its vertical
        // share. Each point overwrites E, leaving the last one.
        E = static_cast<float>(m.Y() + static_cast<double>(e.r) * std::cos(e.theta));
      });
  return E;
}

}  // namespace

Trajectory Lifted(const GrilleJet& jet, const LowestPoint& low, float p) {
  if (!Lifts(jet, low)) return Trajectory{1, jet.q.Ar};
  const double zLow = static_cast<double>(jet.Hm) + low.y;
  // With zLow 0.2 and b 0.4 the base is 0.5: p = 0.15 gives a factor of about 0.90, p = -0.05
  // about 1.04. Above a base of 1 the factor moves the other way with p.
  return Trajectory{std::pow(zLow / low.b, static_cast<double>(p)), jet.q.Ar};
}

float LiftExponent(const GrilleJet& jet, const LowestPoint& low) {
  float p = 0.15f;
  float E = UpperEdgeAtEnd(jet, low, p);
  if (!Lifts(jet, low)) return p;
  for (int i = 0; i < 500 && jet.Hm + E < 0; ++i) {
    const float next = static_cast<float>(p - 0.01);
    const float nextE = UpperEdgeAtEnd(jet, low, next);
    // A step is accepted only if it strictly raises the edge, so an equal or NaN result keeps the
    // previous p. Nothing stops p from going below zero.
    if (!(nextE > E)) break;
    p = next;
    E = nextE;
  }
  return p;
}

Dip MarchToDip(const GrilleJet& jet, Trajectory t, bool inside) {
  Dip d;
  section::ForEachPoint(jet.March(t), section::Above(0.1), [&](const JetMarch& m) {
    const float z = jet.Hm + m.Y();
    if ((!inside || m.X() < jet.length) && z > jet.occupiedHeight) {
      d.vH1 = m.Velocity();
      d.above = true;
    }
    // For Y of 0, -0.2, -0.3, -0.25 the point at -0.3 is kept and the march stops at -0.25. That
    // last point has already passed the test above, so vH1 may come from it rather than from the
    // dip.
    if (std::fabs(m.Y()) > std::fabs(m.PreviousY())) {
      d.x = m.X();
      d.y = m.Y();
      d.s = m.Path();
    }
    return !(std::fabs(m.Y()) < std::fabs(m.PreviousY()));
  });
  return d;
}

float ProfileBelow(const GrilleJet& jet, const Dip& d, double z) {
  // A zero path means no dip was recorded, and it would also make the divisor ms zero.
  if (!(d.s > 0)) return 0;
  const double B = jet.outlet.width, Hg = jet.outlet.height;
  const double ms = static_cast<double>(section::kSpread) * d.s;
  // The profile's centre is the axis, which is never faster than the air leaves the grille.
  const double vm =
      std::min(static_cast<double>(jet.q.veff), std::sqrt(B / Hg) * jet.q.veff * Hg / ms);
  // The distance is measured in units of ms: at half of ms the factor is exp(-0.5), about 0.61,
  // and at a full ms exp(-2), about 0.14.
  const double g = std::fabs(static_cast<double>(jet.Hm) + d.y - z) / ms;
  return static_cast<float>(vm * std::exp(-2 * g * g));
}

WallPoint WallPointOf(const GrilleJet& jet, Trajectory t, WallRule rule) {
  WallPoint w;
  const section::PassLimit limit =
      rule == WallRule::Free ? section::AtLeast(0.1) : section::Above(0.1);
  section::ForEachPoint(jet.March(t), limit, [&](const JetMarch& m) {
    const float z = jet.Hm + m.Y();
    if (m.Velocity() >= 0.1) {
      const bool spread = rule == WallRule::Spread;
      // Later points replace earlier ones, so the last qualifying point stays; with none, the
      // fields keep their zeros.
      if (spread ? z < jet.height : m.X() <= jet.length) {
        const Envelope e = m.EdgesAt(0.1);
        w.M = m.Velocity();
        w.K = e.r / 2;
        w.theta = e.theta;
        if (spread)
          w.xc = m.X();
        else
          w.J = z;
      }
      if (rule == WallRule::Ceiling && m.X() > jet.length) w.passes = true;
    }
    if (rule == WallRule::Lifted && m.Velocity() >= jet.allowedVelocity && m.X() > jet.length)
      w.passes = true;
  });
  return w;
}

void LandingVelocities(const GrilleJet& jet, float floor, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  section::ForEachPoint(jet.March(), section::Above(0.1), [&](const JetMarch& m) {
    const float z = jet.Hm + m.Y();
    if (z > jet.occupiedHeight) vH1 = m.Velocity();
    if (z > floor) vH2 = m.Velocity();
    // Stopping at the first point at or below `floor` keeps a jet that rises again from
    // overwriting the velocities of its descent.
    return z > floor;
  });
}

namespace {

// Case D: the axis velocity in the room above the occupied zone, and the falling wall jet on the
// far wall below the last point before it.
void FreeJetVelocities(const GrilleJet& jet, float& vH1, float& vH2) {
  float M = 0, K = 0, J = 0, thw = 0;
  section::ForEachPoint(jet.March(), section::AtLeast(0.1), [&](const JetMarch& m) {
    const float z = jet.Hm + m.Y();
    if (m.X() < jet.length && z > jet.occupiedHeight) vH1 = m.Velocity();
    if (m.Velocity() >= 0.1 && m.X() < jet.length) {
      const Envelope e = m.EdgesAt(0.1);
      M = m.Velocity();
      K = e.r / 2;
      J = z;
      thw = e.theta;
    }
  });
  vH2 = 0;
  // Without a wall point vH2 is 0 and vH1 keeps the axis velocity found by the march.
  if (!(K > 0)) return;
  const double k = (0.34 - 0.39 * std::sin(std::fabs(thw))) * K / 0.8;
  const double X = (1 + std::cos(thw)) * 0.8 * K;
  // k reaches zero where sin|thw| is 0.34/0.39, near 60.7 degrees, and q divides by it. Steeper
  // angles make k negative, so q falls with distance and needs the positive tests below before its
  // root is taken.
  if (k == 0) return;
  // At d = X, q is 1 and u equals M. For a level jet at d = 4X, q is about 2.55 and u about 0.31
  // M. Closer than X the formula can exceed M, hence the caps below.
  const auto q = [&](double d) { return 0.22 * K / k * (d / X - 1) + 1; };
  const auto u = [&](double d) {
    return static_cast<float>(M * std::sqrt(X / d) / std::sqrt(q(d)));
  };
  const double above = static_cast<double>(J) - jet.occupiedHeight;
  // If J is not above the occupied zone, the march's vH1 stands.
  if (above > 0 && q(above) > 0) vH1 = std::min(u(above), M);
  if (J > 0 && q(J) > 0) vH2 = std::min(u(J), M);
}

}  // namespace

void ClassifyHeatingJet(const GrilleJet& jet, GrilleJetCases& f) {
  ClassifyHeatingJet(HeatingPassOf(jet), f);
}

void ClassifyHeatingJet(const HeatingPlainPass& pass, GrilleJetCases& f) {
  f.Grille_JetCase1 = f.Grille_JetCase2 = f.Grille_JetCase3 = f.Grille_JetCase4 = 0;
  f.Grille_JetCase5 = f.Grille_JetCase7 = f.Grille_JetCase8 = f.Grille_JetCase9 = 0;
  const HeatingContacts& c = pass.picture;
  const bool in = pass.stays;
  const bool noEdge = !c.LC && !c.UC && !c.LF && !c.UF;
  f.Grille_JetCase1 = c.LF && c.UF && c.AL;
  f.Grille_JetCase4 = c.LF && !c.UF && c.AL;
  // Must be set before cases 8 and 9, which are held back when this flag is set. Some contacts set
  // no flag at all, for example LC alone.
  f.Grille_JetCase2 = c.LF && !c.UF && !c.AL && !in;
  f.Grille_JetCase3 = noEdge && !in;
  f.Grille_JetCase5 = noEdge && in;
  f.Grille_JetCase7 = c.LF && !c.UF && !c.LC && !c.UC && in;
  f.Grille_JetCase8 = c.UC && !c.LC && !c.AL && f.Grille_JetCase2 == 0;
  f.Grille_JetCase9 = c.LC && c.UC && !c.AL && f.Grille_JetCase2 == 0;
}

int Calculate_Heating_vel(const ProjectState& s, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  if (JetInputCheck(s)) return kJetVelocitiesRefused;
  const GrilleJet jet = MakeGrilleJet(s);
  return HeatingVelocities(jet, HeatingPassOf(jet), vH1, vH2);
}

// `pass` must belong to the same `jet`; nothing here checks that.
int HeatingVelocities(const GrilleJet& jet, const HeatingPlainPass& pass, float& vH1, float& vH2) {
  vH1 = vH2 = 0;
  const HeatingContacts& c = pass.velocities;
  const bool A = c.LF && c.UF && c.AL;
  const bool B = c.LF && !c.UF && c.AL;
  const bool C = c.LF && !c.UF && !c.AC && !c.AL;
  const bool D = (!c.LC && !c.UC && !c.LF && !c.UF) || (!c.LC && c.UC && !c.AL && !C);
  const bool E = c.AC && !c.AL;
  if (A) LandingVelocities(jet, 0, vH1, vH2);
  if (B) LandingVelocities(jet, 0.35f, vH1, vH2);
  if (C) {
    const LowestPoint low = PlainLowestPoint(jet);
    const float p = LiftExponent(jet, low);
    // Only this case marches the lifted trajectory and ignores axis points beyond the far wall for
    // vH1.
    const Dip d = MarchToDip(jet, Lifted(jet, low, p), true);
    if (d.above) vH1 = d.vH1;
    vH2 = ProfileBelow(jet, d, 0);
  }
  if (D) {
    FreeJetVelocities(jet, vH1, vH2);
    // Below its dip the jet's profile reaches the floor whether the jet then rises to the
    // ceiling before the far wall (E) or strikes the wall and falls down it: at least as fast.
    const Dip d = MarchToDip(jet, Trajectory{1, jet.q.Ar}, false);
    vH2 = std::max(vH2, ProfileBelow(jet, d, 0));
  }
  // D and E can both hold. E runs later, so its values replace those of D.
  if (E) {
    const Dip d = MarchToDip(jet, Trajectory{1, jet.q.Ar}, false);
    vH1 = d.vH1;
    // A dip that stays above the occupied zone never brings the axis to its edge, so the profile
    // below the dip supplies vH1 instead of the last axis velocity.
    if (jet.Hm + d.y > jet.occupiedHeight) vH1 = ProfileBelow(jet, d, jet.occupiedHeight);
    vH2 = ProfileBelow(jet, d, 0);
  }
  return kJetVelocitiesFound;
}

}  // namespace mur5::grille
