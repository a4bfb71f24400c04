#include "design/grille/plain_pass.h"

#include <algorithm>
#include <cmath>

#include "design/section/march_pass.h"

namespace mur5::grille {
namespace {

using section::Envelope;
using section::JetMarch;

// Most points of a long pass lie where no edge can reach past the ceiling, the floor or the far
// wall, or where every contact the edges could make is already found: the edges' reach
// (JetMarch::EdgesUnlessReach) clears them before their direction is found. Whether an edge
// within `b` may set a flag not found yet, the ceiling's or the floor's.
bool MaySetFlags(const section::EdgeBox& b, const CoolingPlainPass& found, float L, float H,
                 float Hm) {
  const bool ceilingOpen = !(found.upperC && found.lowerC);
  const bool floorOpen = !(found.upperF && found.lowerF);
  if (!(b.xMin < L)) return false;
  return (ceilingOpen && Hm + b.yMax > H) || (floorOpen && Hm + b.yMin < 0);
}
// The same for the 0.2 m/s upper edge of the graze test, whose sums are taken in double: first
// with a bound of the half-width (no logarithm), then with the half-width itself.
bool GrazeMayReach(const JetMarch& m, float L, float H, float Hm) {
  return m.UpperEdgeMayReach(m.HalfWidthBound(0.2), L, H, Hm) &&
         m.UpperEdgeMayReach(m.HalfWidth(0.2), L, H, Hm);
}

}  // namespace

CoolingPlainPass CoolingPassOf(const GrilleJet& jet) {
  CoolingPlainPass r;
  const float L = jet.length, H = jet.height, Hm = jet.Hm;
  const double va = jet.allowedVelocity;
  bool contact = false;
  // The velocity is the same at every point of each pass and falls along it, so each pass is a
  // prefix of the one with the lowest limit: a point belongs to a pass while the velocity of the
  // point before it holds that pass's limit.
  float before = jet.March().Velocity();
  section::ForEachPoint(jet.March(), section::AtLeast(std::min(0.1, va)), [&](const JetMarch& m) {
    if (before >= 0.1 && m.Velocity() >= va) {
      if (Hm + m.Y() > H) r.axisC = true;
      const auto settled = [&](const section::EdgeBox& b) { return !MaySetFlags(b, r, L, H, Hm); };
      const bool open = !(r.upperC && r.lowerC && r.upperF && r.lowerF);
      if (const auto e = open ? m.EdgesUnlessReach(va, settled) : std::nullopt) {
        if (e->xUpper < L && Hm + e->yUpper > H) r.upperC = true;
        if (e->xLower < L && Hm + e->yLower > H) r.lowerC = true;
        if (e->xUpper < L && Hm + e->yUpper < 0) r.upperF = true;
        if (e->xLower < L && Hm + e->yLower < 0) r.lowerF = true;
      }
    }
    if (before >= va && (Hm + m.Y() < 0 || m.X() > L)) r.stays = false;
    if (before >= 0.1 && !contact) {
      const double z = static_cast<double>(Hm) + m.Y();
      if (m.X() < L && z > H)
        r.ceiling = true;
      else if (m.X() < L && z < 0)
        r.floor = true;
      else if (m.X() > L && z > 0 && z < H)
        r.wall = true;
      contact = r.ceiling || r.floor || r.wall;
    }
    if (!r.graze && before >= 0.2 && m.Velocity() >= 0.2 && GrazeMayReach(m, L, H, Hm)) {
      const Envelope e = m.EdgesAt(0.2);
      if (m.X() - e.r * std::sin(static_cast<double>(e.theta)) < L &&
          Hm + m.Y() + e.r * std::cos(static_cast<double>(e.theta)) > H) {
        r.graze = true;
      }
    }
    before = m.Velocity();
  });
  return r;
}

HeatingPlainPass HeatingPassOf(const GrilleJet& jet) {
  HeatingPlainPass r;
  const float L = jet.length, H = jet.height, Hm = jet.Hm;
  const double va = jet.allowedVelocity;
  // As for the cold jet: the pass while v ≥ va is a prefix of the one with the lower limit.
  float before = jet.March().Velocity();
  section::ForEachPoint(jet.March(), section::AtLeast(std::min(0.1, va)), [&](const JetMarch& m) {
    const float z = Hm + m.Y();
    if (before >= 0.1) {
      if (m.Velocity() >= va) {
        const Envelope e = m.EdgesAt(va);
        if (z < 0.35) r.picture.AL = true;
        for (HeatingContacts* c : {&r.picture, &r.velocities}) {
          if (e.xUpper < L && Hm + e.yUpper > H) c->UC = true;
          if (e.xLower < L && Hm + e.yLower > H) c->LC = true;
          if (e.xUpper < L && Hm + e.yUpper < 0) c->UF = true;
          if (e.xLower < L && Hm + e.yLower < 0) c->LF = true;
        }
      }
      if (m.Velocity() >= 0.1) {
        if (m.X() < L && z > H) r.velocities.AC = true;
        if (z < 0.35) r.velocities.AL = true;
      }
    }
    if (before >= va && (jet.Hm + m.Y() < 0 || m.X() > jet.length)) r.stays = false;
    before = m.Velocity();
  });
  return r;
}

}  // namespace mur5::grille
