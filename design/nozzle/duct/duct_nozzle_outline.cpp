/*
 * Traces jet outlines as pen strokes in room metres, adding the outlet position to coordinates
 * that the march gives from the outlet. A jet that dies out runs by the upper lip, upper edge,
 * tip, lower edge and lower lip back to the outlet. The strokes continue one path, so the outlet
 * stroke must come first and the far-wall strokes join on wherever the pen stands.
 */
#include "design/nozzle/duct/duct_nozzle_outline.h"

#include <cmath>
#include <optional>

#include "design/nozzle/nozzle_jet.h"
#include "design/section/distance_walk.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::duct_nozzle {
namespace {

double Add(float a, float b) { return static_cast<double>(a) + b; }

}  // namespace

void DuctOutline::FromOutletTo(int lip) {
  pen.MoveTo(j.xo(), j.yo());
  pen.LineTo(j.start.Jet_LipPoints[lip].x, j.start.Jet_LipPoints[lip].y);
}

DuctOutline::Edges DuctOutline::RoomEdges(const section::Envelope& e) const {
  return {Add(j.xo(), e.xUpper), Add(j.yo(), e.yUpper), Add(j.xo(), e.xLower),
          Add(j.yo(), e.yLower)};
}

// `fP` is set before the comparison, so the caller gets the velocity even where the thickness is
// 0.
double DuctOutline::Thickness(const section::WallJet& wall, double X, float& fP) const {
  fP = X > 0 ? wall.U(static_cast<float>(X)) : 0;
  return fP >= j.allowedVelocity ? wall.OuterDepth(static_cast<float>(X), fP, kDuctInverse0937) : 0;
}

void DuctOutline::FarWallJet(const section::WallJet& wall, float K, float from, double until,
                             double backTo, bool up) {
  auto height = [&](float w) { return up ? Add(K, w) : static_cast<double>(K) - w; };
  // Holds the last distance fast enough to draw, so the way back starts there and not at `until`;
  // with no such point it stays `from`.
  float wEnd = from;
  for (section::DistanceWalk out(from, 0.01, section::kMostPassPoints); out.On() && out.t <= until;
       out.Next()) {
    const float w = out.t;
    const float u = wall.U(w);
    if (u >= j.allowedVelocity) {
      pen.LineTo(L - wall.OuterDepth(w, u, kDuctInverse0937), height(w));
      wEnd = w;
    }
  }
  for (section::DistanceWalk back(wEnd, -0.01, section::kMostPassPoints);
       back.On() && back.t > backTo; back.Next()) {
    const float w = back.t;
    const float u = wall.U(w);
    if (u >= j.allowedVelocity) pen.LineTo(L - nozzle::InnerEdgeAt(wall, w, u), height(w));
  }
}

void DyingJet(DuctOutline& o) {
  const DuctJet& j = o.j;
  o.FromOutletTo(1);
  std::optional<section::JetMarch::Point> tip;
  o.WalkEdges(o.Free(), [&](const section::JetMarch& m, const DuctOutline::Edges& e) {
    if (e.xu < o.L) {
      o.ToEdge(e.xu, e.yu);
      tip = m.Snapshot();
    }
    // The pass goes on past an edge at or beyond the far wall, so `tip` ends as the last point
    // drawn.
    return true;
  });
  // Without a tip no edge was drawn, and the outline closes through the two lips alone.
  if (tip) {
    o.ToEdge(Add(j.xo(), tip->x), Add(j.yo(), tip->y));
    o.WalkBack(
        o.Free(), *tip, [](const section::JetMarch& m) { return m.X() >= m.StartDistance(); },
        [&](const section::JetMarch&, const DuctOutline::Edges& e) { o.ToEdge(e.xu, e.yu); });
  }
  o.pen.LineTo(j.start.Jet_LipPoints[0].x, j.start.Jet_LipPoints[0].y);
  o.pen.LineTo(j.xo(), j.yo());
}

}  // namespace mur5::duct_nozzle
