#include "design/grille/ceiling_layers_at_far_wall.h"

#include "design/section/distance_walk.h"

namespace mur5::grille {

using section::WallJet;

namespace {

// Wf, the depth of the far-wall layer at the end G of the ceiling layer, (14 P + G + d) ·
// Eta(u) · Z for the thickness d and the far-wall velocity u of the last step whose velocity
// there reaches va (0 before any). The ceiling layer stops where Wf reaches it; most steps lie
// so far before that zone that a bound of Wf (no logarithm) decides the test, and Wf itself is
// made only where the bound leaves a doubt.
class FarWallDepth {
 public:
  FarWallDepth(const WallJet& wall, float G, float Z) : m_wall(wall), m_G(G), m_Z(Z) {}
  void Step(float d, float u, float va) {
    if (u >= va) m_last = {d, u, true};
  }
  // Whether `test(Wf)` holds, for a test that holds for a smaller depth wherever it holds for
  // a larger one (the layer is drawn while Wf leaves room for it).
  template <class Test>
  bool Holds(const Test& test) {
    if (m_last.pending) {
      const double length = Length(m_last.d);
      const double bound = length * m_wall.EtaBound(m_last.u) * m_Z * (1 + 1e-6);
      if (length >= 0 && m_Z >= 0 && test(bound)) return true;
      m_depth = static_cast<float>(length * m_wall.Eta(m_last.u) * m_Z);
      m_last.pending = false;
    }
    return test(static_cast<double>(m_depth));
  }

 private:
  double Length(float d) const { return 14.0 * m_wall.P + m_G + d; }

  const WallJet& m_wall;
  float m_G, m_Z;
  float m_depth = 0;
  struct {
    float d = 0, u = 0;
    bool pending = false;
  } m_last;
};

}  // namespace

// The ceiling wall jet of case 1 that reaches the far wall: along the ceiling to the wall zone,
// down the far wall and back up along its inner boundary.
void CeilingLayerDownFarWall(Picture& pic, const WallJet& wall, float xi, float Z) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const float G = static_cast<float>(static_cast<double>(L) + wall.Y0 - xi);
  FarWallDepth Wf(wall, G, Z);
  float dc = 0;
  for (section::DistanceWalk w(wall.Y0, 0.01); w.On() && w.t <= G; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u < j.allowedVelocity) continue;
    const float d = wall.ThicknessAt(t, u, Z);
    Wf.Step(d, wall.U(Add(G, d)), j.allowedVelocity);
    if (Wf.Holds([&](double wf) { return static_cast<double>(G) - wf >= t; })) {
      pic.ToCeilingLayer(static_cast<double>(xi) - wall.Y0 + t, d);
      dc = d;
    }
  }
  float tLast = 0;
  for (section::DistanceWalk w(0.05f, 0.01); w.On() && w.t < H; w.Next()) {
    const float t = w.t;
    const float u = wall.U(Add(G, t));
    if (u >= j.allowedVelocity) {
      const float dw = static_cast<float>((14.0 * wall.P + G + t) * wall.Eta(u) * Z);
      if (t >= dc) pic.ToWallDepth(t, dw);
      tLast = t;
    }
  }
  section::InnerBoundaryWalk inner = wall.InnerWalk(section::WallProfile{1 / 7.2});
  for (section::DistanceWalk w(tLast, -0.01); w.On() && w.t > 0; w.Next()) {
    const float t = w.t;
    const float u = wall.U(Add(G, t));
    if (u >= j.allowedVelocity) pic.ToWallDepth(t, wall.InnerBoundary(Add(G, t), u, Z, inner));
  }
  pic.ToPixel(pic.Right(), static_cast<double>(pic.f.top));
}

// The ceiling wall jet of case 4 that reaches the far wall: along the ceiling from x_r to the
// wall zone, down the far wall and back up along its inner boundary.
void Case4LayerDownFarWall(Picture& pic, const WallJet& wall, float xr, float Z, float dc) {
  const GrilleJet& j = pic.j;
  const float L = j.length, H = j.height;
  const float G = static_cast<float>(static_cast<double>(L) - xr + wall.Y0);
  FarWallDepth Wf(wall, G, Z);
  for (section::DistanceWalk w(wall.Y0, 0.01); w.On() && w.t <= G; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u < j.allowedVelocity) continue;
    const float d = wall.ThicknessAt(t, u, Z);
    Wf.Step(d, wall.U(Add(G, d)), j.allowedVelocity);
    const double at = static_cast<double>(xr) - wall.Y0 + t;
    if (Wf.Holds([&](double wf) { return static_cast<double>(L) - wf > at; })) {
      pic.ToCeilingLayer(at, d);
      dc = d;
    }
  }
  float tLast = 0;
  const double until = static_cast<double>(G) + H + 0.01;
  for (section::DistanceWalk w(Add(G, 0.01), 0.01); w.On() && w.t < until; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u >= j.allowedVelocity && t > static_cast<double>(G) + dc) {
      pic.ToWallDepth(static_cast<double>(t) - G, wall.ThicknessAt(t, u, Z));
      tLast = t;
    }
  }
  section::InnerBoundaryWalk inner = wall.InnerWalk(kSeventh);
  for (section::DistanceWalk w(tLast, -0.01); w.On() && w.t > G; w.Next()) {
    const float t = w.t;
    const float u = wall.U(t);
    if (u >= j.allowedVelocity)
      pic.ToWallDepth(static_cast<double>(t) - G, wall.InnerBoundary(t, u, Z, inner));
  }
  pic.ToPixel(pic.Right(), static_cast<double>(pic.f.top));
}

}  // namespace mur5::grille
