/*
 * Draws outlines that several jet pictures share, sending each point to one Picture whose pen
 * carries its position from call to call. Three of the routines begin a new outline with a stroke
 * at the outlet and then replay the jet's march from its start. The wall jet has no such stroke
 * and continues from wherever the pen stands, so the preceding drawing must end where it should
 * join.
 */
#include "design/grille/jet_outline_picture.h"

#include <cmath>

#include "design/section/distance_walk.h"
#include "design/section/march_pass.h"
#include "platform/core/numbers.h"

namespace mur5::grille {

using section::WallJet;

using section::Envelope;
using section::JetMarch;
using section::Trajectory;

void FarWallJet(Picture& pic, const WallJet& wall, float K, float from, double until, double backTo,
                bool up) {
  const float va = pic.j.allowedVelocity;
  auto height = [&](float t) {
    return up ? static_cast<double>(K) + t : static_cast<double>(K) - t;
  };
  float tLast = 0;
  for (section::DistanceWalk w(from, 0.01); w.On() && w.t <= until; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u >= va) {
      pic.ToWallHeight(height(t), wall.ThicknessAt(t, u, static_cast<float>(kWallC)));
      tLast = t;
    }
  }
  // The way back starts at the last t fast enough to be drawn, so both boundaries join there. If
  // none was, tLast is still 0 and a backTo of 0 or more leaves nothing to draw.
  for (section::DistanceWalk w(tLast, -0.01); w.On() && w.t > backTo; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u >= va) {
      pic.ToWallHeight(height(t), wall.InnerBoundary(t, u, static_cast<float>(kWallC), kSeventh));
    }
  }
}

void DyingJet(Picture& pic, bool aboveFloorOnly) {
  const GrilleJet& j = pic.j;
  const double va = j.allowedVelocity;
  pic.StrokeUp();
  JetMarch::Point tip;
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch& m, const Envelope& e) {
                             // Skips the point without ending the march; tip therefore stays at
                             // the last point drawn.
                             if (!(e.xUpper < j.length)) return;
                             pic.ToJet(e.xUpper, e.yUpper);
                             tip = m.Snapshot();
                           });
  pic.ToJet(tip.x, tip.y);
  section::ForEachEnvelopeBack(
      j.March(), tip, va, [](const JetMarch& b) { return b.X() >= b.StartDistance(); },
      [&](const JetMarch&, const Envelope& e) {
        if (!aboveFloorOnly || pic.Z(e.yUpper) > 0) pic.ToJet(e.xUpper, e.yUpper);
      });
  pic.To(0, static_cast<double>(j.Hm) - j.outlet.height / 2.0);
  pic.To(0, j.Hm);
}

float EdgeToFloor(Picture& pic, bool upper, double xLimit, const double* alongTo) {
  const GrilleJet& j = pic.j;
  if (upper)
    pic.StrokeUp();
  else
    pic.StrokeDown();
  float last = 0;
  const double va = j.allowedVelocity;
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch&, const Envelope& e) {
                             const float x = upper ? e.xUpper : e.xLower;
                             const double z = pic.Z(upper ? e.yUpper : e.yLower);
                             // Recorded before the tests, so the result includes the point that
                             // ended the outline, even one past xLimit. It is 0 if the march
                             // yields no point.
                             last = x;
                             if (x < xLimit && z > 0) {
                               pic.To(x, z);
                               return true;
                             }
                             pic.ToFloor(x);
                             if (alongTo) pic.ToFloor(*alongTo);
                             return false;
                           });
  return last;
}

void DottedUpperEdge(Picture& pic, double xLimit) {
  const GrilleJet& j = pic.j;
  pic.StrokeUp();
  float yE = 0;
  const double va = j.allowedVelocity;
  section::ForEachEnvelope(j.March(), va, section::AtLeast(va),
                           [&](const JetMarch& m, const Envelope& e) {
                             const double z = pic.Z(e.yUpper);
                             // A point outside the limits is skipped while the march goes on,
                             // since the edge may come back above the floor.
                             if (e.xUpper < xLimit && z > 0) pic.To(e.xUpper, z);
                             if (std::fabs(m.Y()) > std::fabs(m.PreviousY())) yE = m.Y();
                             if (std::fabs(m.Y()) < std::fabs(m.PreviousY()))
                               pic.Canvas().pen.style = platform::PenStyle::Dot;
                             // Heights count from the outlet axis, so yE holds the deepest point
                             // of a falling jet. With yE = -1.5 the march goes on at -0.9 (0.9 -
                             // 1.5 = -0.6) and stops at -0.75 (-0.75).
                             return !(std::fabs(m.Y()) - std::fabs(yE) < -0.7);
                           });
}

}  // namespace mur5::grille
