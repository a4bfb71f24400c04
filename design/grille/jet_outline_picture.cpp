#include "design/grille/jet_outline_picture.h"

#include <cmath>

#include "design/section/distance_walk.h"

namespace mur5::grille {

using section::WallJet;

using section::Envelope;
using section::JetMarch;
using section::Trajectory;

double Degrees(float radians) {
  return std::fabs(static_cast<double>(radians)) * 180 / section::kPi;
}

JetMarch MarchBackFrom(const GrilleJet& jet, Trajectory t, const MarchPoint& p) {
  JetMarch m = jet.March(t);
  m.x = p.x;
  m.y = p.y;
  m.s = p.s;
  m.StartBack();
  return m;
}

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
      pic.ToWallHeight(height(t), wall.Thickness(t, static_cast<float>(kWallC)));
      tLast = t;
    }
  }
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
  pic.StrokeUp();
  MarchPoint tip;
  JetMarch m = j.March();
  while (m.v >= j.allowedVelocity) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      if (e.xUpper < j.length) {
        pic.ToJet(e.xUpper, e.yUpper);
        tip = {m.x, m.y, m.s};
      }
    }
    m.Advance();
  }
  pic.ToJet(tip.x, tip.y);
  JetMarch b = MarchBackFrom(j, Trajectory{1, j.q.Ar}, tip);
  while (b.x >= b.x0) {
    b.Back();
    if (b.v >= j.allowedVelocity) {
      const Envelope e = b.EdgesAt(j.allowedVelocity);
      if (!aboveFloorOnly || pic.Z(e.yUpper) > 0) pic.ToJet(e.xUpper, e.yUpper);
    }
    b.BackAdvance();
  }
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
  JetMarch m = j.March();
  bool stopped = false;
  while (m.v >= j.allowedVelocity && !stopped) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const float x = upper ? e.xUpper : e.xLower;
      const double z = pic.Z(upper ? e.yUpper : e.yLower);
      last = x;
      if (x < xLimit && z > 0) {
        pic.To(x, z);
      } else {
        pic.ToFloor(x);
        if (alongTo) pic.ToFloor(*alongTo);
        stopped = true;
      }
    }
    m.Advance();
  }
  return last;
}

void DottedUpperEdge(Picture& pic, double xLimit) {
  const GrilleJet& j = pic.j;
  pic.StrokeUp();
  JetMarch m = j.March();
  bool stopped = false;
  float yE = 0;
  while (m.v >= j.allowedVelocity && !stopped) {
    m.Step();
    if (m.v >= j.allowedVelocity) {
      const Envelope e = m.EdgesAt(j.allowedVelocity);
      const double z = pic.Z(e.yUpper);
      if (e.xUpper < xLimit && z > 0) pic.To(e.xUpper, z);
      if (std::fabs(m.y) > std::fabs(m.yp)) yE = m.y;
      if (std::fabs(m.y) < std::fabs(m.yp)) pic.c.pen.style = platform::PenStyle::Dot;
      if (std::fabs(m.y) - std::fabs(yE) < -0.7) stopped = true;
    }
    m.Advance();
  }
}

}  // namespace mur5::grille
