/*
 * Draws a jet that lands on the floor: its centre line is marched once to find the impact, then
 * each side's envelope is followed from the outlet until it meets the floor or the layer of air
 * spreading along it. Both sides share that one impact, so their layers part from the same point.
 * Pen points are metres from the left wall and above the floor, while march points count from the
 * outlet, hence the added X1 and height.
 */
#include "design/nozzle/ceiling/ceiling_nozzle_landing.h"

#include <cmath>

#include "design/section/outline_pen.h"
#include "design/section/distance_walk.h"
#include "platform/core/numbers.h"

namespace mur5::ceiling_nozzle {
namespace {

using platform::D;
using platform::F;

double SignOf(Side side) { return side == Side::Right ? 1 : -1; }

// The depth of the band above the floor in which a side computes its layer, m below the floor's
// distance from the ceiling.
double LayerBand(const CeilingNozzleJet& j) { return j.Heating() ? 2.0 : 2.5; }

// The outlines start on the nozzle axis at 0.5 m, cold or warm.
constexpr float kOutlineStart = 0.5f;

// The floor layer of one side: forward along its top from X0 while u ≤ D, back along its
// bottom to X0 and to the point of impact.
void DrawFloorLayer(section::OutlinePen& pen, const CeilingNozzleJet& j, const FloorImpact& f,
                    Side side, const section::WallJet& layer, float X0) {
  const double sign = SignOf(side);
  const double base = D(j.X1) + f.xF;
  // The distance from the impact to the wall on this side: with length 8, X1 4 and xF 0.5 the
  // layer has 3.5 m to the right and 4.5 m to the left.
  const double toWall = side == Side::Right ? D(j.length) - j.X1 - f.xF : D(j.X1) + f.xF;
  std::optional<float> uEnd;
  for (section::DistanceWalk w(X0, 0.01); w.On() && w.t <= toWall; w.Next()) {
    const float vX = layer.U(w.t);
    // Slow points are skipped without ending the walk, so uEnd is the last distance drawn and the
    // bottom line starts back from there.
    if (!(vX >= j.allowedVelocity)) continue;
    pen.LineTo(base + sign * w.t, layer.OuterDepth(w.t, vX));
    uEnd = w.t;
  }
  if (uEnd) {
    section::DistanceWalk w(*uEnd, -0.01);
    for (w.Next(); w.On() && w.t > X0; w.Next()) {
      const float vX = layer.U(w.t);
      if (vX >= j.allowedVelocity) pen.LineTo(base + sign * w.t, LayerBottom(j, layer, w.t, vX));
    }
  }
  pen.LineTo(base, 0);
}

// One side's outline and then its floor layer where one forms.
void DrawSide(section::OutlinePen& pen, const CeilingNozzleJet& j,
              const std::optional<FloorImpact>& f, Side side) {
  const double sign = SignOf(side);
  pen.MoveTo(j.X1, j.height);
  pen.LineTo(D(j.X1) + sign * j.d / 2.0, j.height);
  std::optional<section::WallJet> layer;
  if (f) layer = FloorLayerOf(j, *f, side);
  // An inclined jet striking at 57° or more from the vertical gets no layer. True also implies
  // that f and layer hold values, which the dereferences below rely on.
  const bool layerFromHere =
      f && (!j.Inclined() || std::fabs(D(f->betaF)) * 180 / platform::kPi < 57);
  const double band = D(j.height) - LayerBand(j);
  float P = 0;
  std::optional<float> X, X0;
  CeilingJetMarch m(j, AlongTheJet(j, kOutlineStart));
  while (m.v >= j.allowedVelocity) {
    m.Next();
    if (!(m.v >= j.allowedVelocity)) break;
    const EnvelopePoints e = m.EnvelopeAt(j.allowedVelocity);
    const float xE = side == Side::Right ? e.xR : e.xL;
    const float yE = side == Side::Right ? e.yR : e.yL;
    P = 0;
    const bool nearFloor = j.Inclined() ? std::fabs(D(m.y)) > band : D(m.s) > band;
    if (nearFloor && layerFromHere) {
      // Distance outward from the impact, negative while the envelope point has not yet passed it;
      // the layer is evaluated only for positive distances.
      X = F(side == Side::Right ? D(xE) - f->xF : D(f->xF) - xE);
      if (*X > 0) {
        const float vX = layer->U(*X);
        if (vX >= j.allowedVelocity && D(vX) < 1.5 * f->vF) P = layer->OuterDepth(*X, vX);
      }
    }
    // P is the layer's depth here, or 0 without one: in a 3 m room with P = 0.2 the outline goes
    // on while the envelope is less than 2.8 m below the ceiling.
    if (std::fabs(D(yE)) < D(j.height) - P) {
      pen.LineTo(D(j.X1) + xE, D(j.height) + yE);
      if (X) X0 = X;
      continue;
    }
    if (j.Inclined() && P == 0) {
      pen.LineTo(D(j.X1) + xE, 0);
      if (f) pen.LineTo(D(j.X1) + f->xF, 0);
    }
    break;
  }
  if (P > 0 && X0) DrawFloorLayer(pen, j, *f, side, *layer, *X0);
}

}  // namespace

std::optional<FloorImpact> FloorImpactOf(const CeilingNozzleJet& j) {
  std::optional<FloorImpact> impact;
  // The start length matters only for α = 0; an inclined march starts from x = ±0.1 m.
  CeilingJetMarch m(j, AlongTheJet(j, j.Heating() ? 0.1f : 0.5f));
  while (m.v > 0.1) {
    m.Next();
    if (!(m.v > 0.1)) break;
    if (!(D(j.height) + m.y > 0)) break;
    const float b = m.HalfWidth(0.1);
    // Overwritten at each point, so the last one above the floor with v > 0.1 remains: a vertical
    // march in a room 3.05 m high keeps the point at 3.0 m if still fast enough.
    impact = FloorImpact{m.v, F(0.5 * b), m.x, m.AngleFromVertical()};
  }
  return impact;
}

section::WallJet FloorLayerOf(const CeilingNozzleJet& j, const FloorImpact& f, Side side) {
  const bool leanSide = (side == Side::Right) == (j.alpha > 0);
  // Equals sin|βF|, so 30° from the vertical gives 0.5.
  const double cosPhi =
      j.Inclined() ? D(F(std::cos(platform::kPi / 2.0 - std::fabs(D(f.betaF))))) : 0;
  return section::WallJet(
      f.vF, f.bF, f.betaF, cosPhi,
      leanSide && j.Inclined() ? section::WallBranch::Onward : section::WallBranch::Back, 1,
      j.allowedVelocity);
}

float LayerBottom(const CeilingNozzleJet& j, const section::WallJet& layer, float u, float vX) {
  static const section::WallProfile profile = [] {
    section::WallProfile p;
    p.stop = 0;
    p.depths = section::ProfileDepths::Centimetres;
    p.twoOverRootPi = 2 / std::sqrt(D(platform::kPi));
    return p;
  }();
  return section::ProfileInnerBoundary(vX, 0.068 * (14.0 * layer.P + u), j.allowedVelocity,
                                       profile);
}

void DrawLandingJet(section::SectionTarget& target, const section::SectionFrame& frame,
                    const CeilingNozzleJet& j) {
  const std::optional<FloorImpact> impact = FloorImpactOf(j);
  section::OutlinePen pen(target, frame, j.Heating() ? target.pens.warm : target.pens.cold);
  DrawSide(pen, j, impact, Side::Right);
  DrawSide(pen, j, impact, Side::Left);
}

}  // namespace mur5::ceiling_nozzle
